// The engine sound through the backends: streamed into the mix at the right pitch, following
// its volume, and ending after Stop, also with no sound at all.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EngineSound.h"

using engine::AudioMode;
using engine::AudioSystem;
using engine::EngineSound;
using engine::EngineSoundProfile;

namespace {

// Runs the sound on a loopback whose mix the test pulls itself, so time passes only when Play is
// called. The system is a fixture member and so outlives the EngineSound local to a test.
class EngineSoundOnLoopback : public testing::Test {
  protected:
    void SetUp() override {
        audiotest::UseNullSoundDriver();
        system.Init(AudioMode::Loopback);
        ASSERT_EQ(system.BackendKind(), engine::AudioBackendKind::Loopback);
    }
    // Left channel of the next `seconds`, with the frame updates a game would make.
    std::vector<float> Play(float seconds) {
        std::vector<float> left;
        // 0.3 s makes 18 frames; a part of a frame is dropped.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            system.Update(1.0f / 60);
            // 735 is 44100 / 60, one game frame of sound, which keeps the rendered time in step
            // with the time given to Update.
            auto mix = system.RenderLoopback(735);
            // The mix interleaves two channels, so every second value is a left sample.
            for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
        }
        return left;
    }
    AudioSystem system;
};

// Follows one sound through start, volume change, stop and restart. After a change some sound is
// rendered and thrown away, so that the measurement sees the settled level and not the ramp.
TEST_F(EngineSoundOnLoopback, IsHeardAtItsVolumeAndStopsCleanly) {
    EngineSound engineSound(system, EngineSoundProfile::Twin());
    engineSound.SetVolume(1);
    engineSound.SetRPM(4000);
    engineSound.SetLoad(0.5f);
    engineSound.Start();
    EXPECT_TRUE(engineSound.IsPlaying());
    Play(0.2f);
    float loud = audiotest::Rms(Play(0.3f));
    EXPECT_GT(loud, 0.03f);

    engineSound.SetVolume(0.25f);
    Play(0.2f);
    // Volume is linear in amplitude: a quarter of the volume must give a quarter of the RMS,
    // within 8% of the loud level.
    EXPECT_NEAR(audiotest::Rms(Play(0.3f)), loud * 0.25f, loud * 0.08f);

    engineSound.Stop();
    // Stop begins a fade, and the sound counts as playing until that fade has been consumed.
    EXPECT_TRUE(engineSound.IsPlaying()) << "fading out";
    Play(0.3f);
    EXPECT_FALSE(engineSound.IsPlaying());
    // Exact zero is expected, since an ended sound adds nothing to the mix.
    EXPECT_EQ(audiotest::Rms(Play(0.1f)), 0.0f);

    engineSound.Start();
    Play(0.2f);
    EXPECT_GT(audiotest::Rms(Play(0.2f)), 0.01f) << "starts again after a stop";
}

TEST_F(EngineSoundOnLoopback, MixRepeatsAtTheFiringFrequency) {
    EngineSoundProfile clean = EngineSoundProfile::Four();
    // Roughness and noise would add zero crossings of their own, so both are off for counting.
    clean.roughness = 0;
    clean.noise = 0;
    EngineSound engineSound(system, clean);
    engineSound.SetVolume(1);
    engineSound.SetRPM(3000);  // 100 firings a second
    engineSound.Start();
    Play(0.3f);
    auto x = Play(0.1f);
    // Count upward zero crossings of the mean-removed signal: one or more per firing period,
    // so compare against a doubled rpm rather than an absolute figure.
    auto crossingsPerSecond = [](const std::vector<float>& s) {
        int n = 0;
        for (size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
        // Scales the count to a second: 10 crossings in 4410 samples come out as 100.
        return n * 44100.0f / static_cast<float>(s.size());
    };
    float low = crossingsPerSecond(x);
    engineSound.SetRPM(6000);
    Play(0.3f);
    float high = crossingsPerSecond(Play(0.1f));
    // In 0.1 s one crossing is worth 10 a second, so 90 allows for one lost at the edge of the
    // window.
    EXPECT_GE(low, 90.0f);
    EXPECT_NEAR(high / low, 2.0f, 0.3f);
}

TEST_F(EngineSoundOnLoopback, StartWhilePlayingKeepsGoingAndTakesBackAStop) {
    EngineSound engineSound(system);
    engineSound.SetVolume(1);
    engineSound.SetRPM(3000);
    engineSound.Start();
    Play(0.2f);
    // No update runs between Stop and Start, so the fade is still pending when Start withdraws it.
    // The 0.3 s that follow are enough for a stop to finish, as the first test shows, so playing
    // on proves it was cancelled.
    engineSound.Stop();
    engineSound.Start();
    Play(0.3f);
    EXPECT_TRUE(engineSound.IsPlaying());
    EXPECT_GT(audiotest::Rms(Play(0.1f)), 0.03f);
}

// Without a mix to pull, Update alone uses up the sound, so starting and fading take the same kind
// of time as on a real backend.
TEST(EngineSoundWithoutSound, NullBackendConsumesItWithTheFrameTime) {
    AudioSystem system;
    system.Init(AudioMode::Null);
    EngineSound engineSound(system);
    EXPECT_FALSE(engineSound.IsPlaying());
    engineSound.SetVolume(1);
    engineSound.SetRPM(8000);
    engineSound.Start();
    for (int i = 0; i < 60; ++i) system.Update(1.0f / 60);
    EXPECT_TRUE(engineSound.IsPlaying());
    engineSound.Stop();
    system.Update(1.0f / 60);
    EXPECT_TRUE(engineSound.IsPlaying()) << "the fade-out takes a few frames";
    // With the update above this makes 11/60 s, about 0.18 s, by which the fade must be over.
    for (int i = 0; i < 10; ++i) system.Update(1.0f / 60);
    EXPECT_FALSE(engineSound.IsPlaying());
    // Ending the sound leaves its settings readable.
    EXPECT_EQ(engineSound.RPM(), 8000.0f);
}

}  // namespace
