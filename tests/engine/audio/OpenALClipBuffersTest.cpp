// Voices playing one clip share one OpenAL buffer: it must outlive every voice still playing it,
// go when the last lets it go, and a clip that switches keeps the other voices' sound intact. A
// voice takes the buffer when it starts and gives it up once it has stopped.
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
    EXPECT_EQ(backend->ClipBufferCount(), 0u) << "a clip only ready to play is not uploaded";

    second->Play();
    EXPECT_EQ(backend->ClipBufferCount(), 1u);
    const float alone = MixRms(*backend, 0.1f);
    ASSERT_GT(alone, 0.1f);
    first->Play();
    EXPECT_EQ(backend->ClipBufferCount(), 1u) << "one clip, one buffer";
    first->SetClip(other);
    EXPECT_EQ(backend->ClipBufferCount(), 1u);
    EXPECT_NEAR(MixRms(*backend, 0.1f), alone, alone * 0.05f) << "the other voice still plays the tone";
    first->Play();
    EXPECT_EQ(backend->ClipBufferCount(), 2u);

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

TEST(OpenALClipBuffers, AVoiceThatHasStoppedGivesItsBufferUpAndPlaysAgain) {
    audiotest::UseNullSoundDriver();
    std::string whyNot;
    auto backend = engine::OpenALBackend::OpenLoopback(true, whyNot);
    if (!backend) GTEST_SKIP() << "no OpenAL loopback: " << whyNot;

    auto blip = audiotest::Sine(0.05f);
    auto loop = audiotest::Sine(1.0f, 220);
    auto hum = audiotest::Sine(1.0f, 330);
    auto once = backend->CreateVoice();
    auto looping = backend->CreateVoice();
    auto stopped = backend->CreateVoice();
    once->SetClip(blip);
    looping->SetClip(loop);
    looping->SetLooping(true);
    stopped->SetClip(hum);
    for (auto* voice : {once.get(), looping.get(), stopped.get()}) voice->Play();
    EXPECT_EQ(backend->ClipBufferCount(), 3u);
    stopped->Stop();

    MixRms(*backend, 0.2f);  // the blip has ended, the loop plays on
    ASSERT_FALSE(once->IsPlaying());
    backend->Update(0.5f);
    EXPECT_EQ(backend->ClipBufferCount(), 1u) << "only the looping voice still holds a buffer";
    EXPECT_TRUE(looping->IsPlaying());
    looping.reset();
    EXPECT_EQ(backend->ClipBufferCount(), 0u);

    // Played again, the blip is uploaded afresh and sounds.
    once->Play();
    EXPECT_EQ(backend->ClipBufferCount(), 1u);
    EXPECT_TRUE(once->IsPlaying());
    std::vector<float> mix(2048 * 2);
    backend->Render(mix);
    EXPECT_GT(audiotest::Rms(mix), 0.1f);
}
