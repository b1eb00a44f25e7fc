// Sources keep time the same way with no sound at all (null backend) and on the loopback device
// that Update advances (headless runs): game logic asking IsPlaying sees the same answers.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using engine::AudioMode;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

class SourceTiming : public testing::TestWithParam<AudioMode> {
  protected:
    void SetUp() override {
        audiotest::UseNullSoundDriver();
        system.Init(GetParam());
    }
    // Feeds `seconds` of frame time in 60 Hz frames.
    void Run(float seconds) {
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames)
            system.Update(1.0f / 60);
    }
    AudioSystem system;
};

struct TimingCase {
    const char* name;
    float pitch;
    bool loop;
    float stillPlayingAt;  // seconds after Play, for a 1 s clip
    float stoppedAt;       // negative: never stops
};

TEST_P(SourceTiming, NonLoopingClipStopsAfterLengthOverPitch) {
    const TimingCase cases[] = {
        {"normal pitch", 1.0f, false, 0.9f, 1.1f},
        {"double pitch", 2.0f, false, 0.4f, 0.6f},
        {"half pitch", 0.5f, false, 1.9f, 2.1f},
        {"looping", 1.0f, true, 3.5f, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource source(system, audiotest::Sine(1.0f));
        source.SetPitch(c.pitch);
        source.SetLoop(c.loop);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        Run(c.stillPlayingAt);
        EXPECT_TRUE(source.IsPlaying());
        if (c.stoppedAt > 0) {
            Run(c.stoppedAt - c.stillPlayingAt);
            EXPECT_FALSE(source.IsPlaying());
        } else {
            // A looping source wraps its time within the clip.
            EXPECT_NEAR(source.Time(), 0.5f, 0.05f);
        }
    }
}

TEST_P(SourceTiming, PlayRestartsAndStopEnds) {
    AudioSource source(system, audiotest::Sine(1.0f));
    source.Play();
    Run(0.5f);
    EXPECT_NEAR(source.Time(), 0.5f, 0.03f);
    source.Play();  // from the start again
    EXPECT_LT(source.Time(), 0.03f);
    Run(0.7f);
    EXPECT_TRUE(source.IsPlaying()) << "restarted, so 0.7 s in is before the end";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(SourceTiming, MutedAndSilentSourcesStillKeepTime) {
    AudioSource source(system, audiotest::Sine(0.5f));
    source.SetMute(true);
    source.SetVolume(0);
    source.Play();
    Run(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.0f) << "mute leaves the volume alone";
}

TEST_P(SourceTiming, NoClipNeverPlaysAndNewClipStops) {
    AudioSource source(system);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(audiotest::Sine(1.0f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(audiotest::Sine(2.0f));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(SourceTiming, SettersClampAndKeepValues) {
    AudioSource source(system);
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1);
    EXPECT_EQ(source.Volume(), 0.0f);
    source.SetPitch(0);  // played at the smallest pitch, reported as set
    EXPECT_EQ(source.Pitch(), 0.0f);
    source.SetClip(audiotest::Sine(0.1f));
    source.Play();
    Run(0.5f);
    EXPECT_TRUE(source.IsPlaying()) << "a near-zero pitch plays on very slowly";
}

INSTANTIATE_TEST_SUITE_P(Backends, SourceTiming, testing::Values(AudioMode::Null, AudioMode::Headless),
                         [](const auto& info) {
                             return info.param == AudioMode::Null ? "Null" : "Headless";
                         });

}  // namespace
