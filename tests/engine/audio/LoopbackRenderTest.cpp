// What the mix really contains, read back from the loopback device: playing sources are heard,
// muted ones and a silenced listener are not, volume scales the level, and the reverb zone adds
// a tail only while it is on.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ReverbZone.h"

using engine::AudioMode;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

class LoopbackRender : public testing::Test {
  protected:
    void SetUp() override {
        audiotest::UseNullSoundDriver();
        system.Init(AudioMode::Loopback);
        ASSERT_EQ(system.BackendKind(), engine::AudioBackendKind::Loopback);
    }
    // RMS of the next `seconds` of the mix, after letting OpenAL's gain ramps settle.
    float RenderRms(float seconds) {
        system.RenderLoopback(1024);
        auto mix = system.RenderLoopback(static_cast<int>(seconds * 44100));
        return audiotest::Rms(mix);
    }
    AudioSystem system;
};

TEST_F(LoopbackRender, PlayingSourceIsHeardMutedAndStoppedAreSilent) {
    AudioSource source(system, audiotest::Sine(1.0f));
    source.SetLoop(true);
    EXPECT_EQ(RenderRms(0.1f), 0.0f) << "not started";
    source.Play();
    float heard = RenderRms(0.1f);
    EXPECT_GT(heard, 0.1f);
    source.SetMute(true);
    EXPECT_EQ(RenderRms(0.1f), 0.0f);
    EXPECT_TRUE(source.IsPlaying()) << "muted, not stopped";
    source.SetMute(false);
    EXPECT_NEAR(RenderRms(0.1f), heard, heard * 0.05f) << "unmuted at its old volume";
    source.Stop();
    EXPECT_EQ(RenderRms(0.1f), 0.0f);
}

TEST_F(LoopbackRender, VolumeAndListenerScaleTheLevel) {
    AudioSource source(system, audiotest::Sine(1.0f));
    source.SetLoop(true);
    source.Play();
    float full = RenderRms(0.1f);
    source.SetVolume(0.5f);
    EXPECT_NEAR(RenderRms(0.1f), full * 0.5f, full * 0.03f);
    system.Listener().SetVolume(0.5f);
    EXPECT_NEAR(RenderRms(0.1f), full * 0.25f, full * 0.03f);
    system.Listener().SetVolume(0);
    EXPECT_EQ(RenderRms(0.1f), 0.0f);
}

TEST_F(LoopbackRender, ClipEndsInTheMixAndInItsState) {
    AudioSource source(system, audiotest::Sine(0.25f));
    source.Play();
    system.RenderLoopback(static_cast<int>(0.2f * 44100));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2f, 0.01f);
    system.RenderLoopback(static_cast<int>(0.1f * 44100));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(RenderRms(0.1f), 0.0f);
}

TEST_F(LoopbackRender, ReverbZoneAddsATailOnlyWhileOn) {
    engine::ReverbZone tunnel(system);
    if (!tunnel.IsAvailable()) GTEST_SKIP() << "no EFX on this OpenAL";
    AudioSource source(system, audiotest::Sine(0.05f, 300, 0.8f));
    auto tailAfterShortTone = [&] {
        source.Play();
        system.RenderLoopback(static_cast<int>(0.06f * 44100));  // the tone and a little more
        float tail = audiotest::Rms(system.RenderLoopback(static_cast<int>(0.3f * 44100)));
        system.RenderLoopback(5 * 44100);  // let any tail die away
        return tail;
    };
    EXPECT_EQ(tailAfterShortTone(), 0.0f);
    tunnel.SetActive(true);
    EXPECT_GT(tailAfterShortTone(), 1e-3f);
    tunnel.SetActive(false);
    EXPECT_EQ(tailAfterShortTone(), 0.0f);
}

TEST(LoopbackRenderOtherBackends, RenderIsEmptyWhenNotATestLoopback) {
    audiotest::UseNullSoundDriver();
    for (AudioMode mode : {AudioMode::Null, AudioMode::Headless}) {
        AudioSystem system;
        system.Init(mode);
        EXPECT_TRUE(system.RenderLoopback(256).empty());
    }
}

}  // namespace
