// Voices playing one clip share one OpenAL buffer: it must outlive every voice still playing it,
// go when the last lets it go, and a clip that switches keeps the other voices' sound intact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/OpenALBackend.h"

namespace {
float MixRms(engine::OpenALBackend& backend, float seconds) {
    std::vector<float> warm(2048 * 2);
    backend.Render(warm);  // OpenAL's gain ramps settle
    std::vector<float> mix(static_cast<size_t>(seconds * 44100) * 2);
    backend.Render(mix);
    return audiotest::Rms(mix);
}
}  // namespace

TEST(OpenALClipBuffers, VoicesShareAClipsBufferUntilTheLastLetsGo) {
    audiotest::UseNullSoundDriver();
    std::string whyNot;
    auto backend = engine::OpenALBackend::OpenLoopback(true, whyNot);
    if (!backend) GTEST_SKIP() << "no OpenAL loopback: " << whyNot;

    auto tone = audiotest::Sine(1.0f);
    auto other = audiotest::Sine(1.0f, 220);
    auto first = backend->CreateVoice();
    auto second = backend->CreateVoice();
    for (auto* voice : {first.get(), second.get()}) {
        voice->SetClip(tone);
        voice->SetLooping(true);
    }
    EXPECT_EQ(backend->ClipBufferCount(), 1u) << "one clip, one buffer";

    second->Play();
    const float alone = MixRms(*backend, 0.1f);
    ASSERT_GT(alone, 0.1f);
    first->SetClip(other);
    EXPECT_EQ(backend->ClipBufferCount(), 2u);
    EXPECT_NEAR(MixRms(*backend, 0.1f), alone, alone * 0.05f) << "the other voice still plays the tone";

    first.reset();
    EXPECT_EQ(backend->ClipBufferCount(), 1u) << "the switched clip's buffer went with its voice";
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_NEAR(MixRms(*backend, 0.1f), alone, alone * 0.05f);

    second->SetClip(nullptr);
    EXPECT_EQ(backend->ClipBufferCount(), 0u);
    EXPECT_EQ(MixRms(*backend, 0.1f), 0.0f);

    // A clip made after its buffer went is uploaded afresh.
    second->SetClip(tone);
    second->Play();
    EXPECT_EQ(backend->ClipBufferCount(), 1u);
    EXPECT_NEAR(MixRms(*backend, 0.1f), alone, alone * 0.05f);
}
