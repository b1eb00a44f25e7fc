// A ride starts sounds at any moment (a thunder clap while traffic, scrapes and the engine play):
// a voice taking its clip's buffer must not touch the heap, even when more sounds play at once
// than ever before in the run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/OpenALBackend.h"
#include "support/alloc/CountingAllocator.h"

TEST(VoicesStartingAllocation, ACrowdOfSoundsStartingAtOnceTakesTheirBuffersWithoutTheHeap) {
    audiotest::UseNullSoundDriver();
    std::string whyNot;
    auto backend = engine::OpenALBackend::OpenLoopback(true, whyNot);
    if (!backend) GTEST_SKIP() << "no OpenAL loopback: " << whyNot;

    // More sounds than a ride sets up, each its own clip, every one playing at once.
    constexpr int kSounds = 48;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    std::vector<std::unique_ptr<engine::AudioVoice>> voices;
    for (int i = 0; i < kSounds; ++i) {
        clips.push_back(audiotest::Sine(0.05f, 200.0f + 10.0f * static_cast<float>(i)));
        voices.push_back(backend->CreateVoice());
        voices.back()->SetClip(clips.back());
    }
    const alloc_count::Scope scope;
    for (auto& voice : voices) voice->Play();
    EXPECT_EQ(scope.allocations(), 0);
    EXPECT_EQ(backend->ClipBufferCount(), static_cast<size_t>(kSounds));
}
