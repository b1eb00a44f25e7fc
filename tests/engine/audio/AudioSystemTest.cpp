// Choosing the backend never fails and says once which one plays; sources follow the system
// through a change of backend and outlive it safely.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/Log.h"

using engine::AudioBackendKind;
using engine::AudioMode;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// Collects log lines for as long as it lives and then puts the earlier sink back. Nested captures
// must end in reverse order, as scopes do, or the wrong sink is restored.
class LogCapture {
  public:
    LogCapture() : previous_(engine::Log::SetSink([this](std::string_view l) { lines.emplace_back(l); })) {}
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
    std::vector<std::string> lines;

  private:
    // Declared after lines on purpose: its initialiser installs the sink, and lines has to be
    // constructed before a log call can append to it.
    engine::Log::Sink previous_;
};

struct FallbackCase {
    const char* name;
    AudioMode mode;
    const char* device;
    AudioBackendKind expected;
    const char* logged;  // a part of the one log line
};

// Runs through the modes and checks the backend, the single log line and that a source can play on
// the result. System and log are local to the loop body, so one case has released OpenAL before
// the next one asks for it.
TEST(AudioSystem, ChoosesBackendInFallbackOrderAndLogsOneLine) {
    audiotest::UseNullSoundDriver();
    const FallbackCase cases[] = {
        // OpenAL's null driver counts as a device here, as a sound card would.
        {"default device", AudioMode::Device, "", AudioBackendKind::Device, "OpenAL device"},
        {"missing device falls to loopback", AudioMode::Device, "no such card", AudioBackendKind::Loopback,
         "no sound device \"no such card\""},
        {"headless", AudioMode::Headless, "", AudioBackendKind::Loopback, "not sent to a sound card"},
        {"test loopback", AudioMode::Loopback, "", AudioBackendKind::Loopback, "rendered by the caller"},
        {"null", AudioMode::Null, "", AudioBackendKind::Null, "null backend"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        AudioSystem system;
        system.Init(c.mode, c.device);
        EXPECT_EQ(system.BackendKind(), c.expected);
        // Fatal on a mismatch, because the lines below index the first entry.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("audio: "), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
        // Whatever was chosen plays and keeps time.
        AudioSource source(system, audiotest::Sine(0.2f));
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
    }
}

// One system at a time can hold OpenAL. The second falls back to the null backend with a log line,
// and gets the loopback by calling Init again once the first has shut down.
TEST(AudioSystem, SecondSystemWhileOpenALIsHeldGoesSilentInsteadOfFighting) {
    audiotest::UseNullSoundDriver();
    LogCapture log;
    AudioSystem first;
    first.Init(AudioMode::Headless);
    AudioSystem second;
    second.Init(AudioMode::Headless);
    EXPECT_EQ(first.BackendKind(), AudioBackendKind::Loopback);
    EXPECT_EQ(second.BackendKind(), AudioBackendKind::Null);
    EXPECT_NE(log.lines.back().find("another audio system holds OpenAL"), std::string::npos);
    first.Shutdown();
    // Init may be repeated on a live system; here it swaps the null backend for the loopback.
    second.Init(AudioMode::Headless);
    EXPECT_EQ(second.BackendKind(), AudioBackendKind::Loopback);
}

// Settings belong to the source and survive a change of backend, while playback belongs to the
// backend and ends with it. Game code therefore has to call Play again after Init.
TEST(AudioSystem, SourcesKeepSettingsAcrossInitButStopPlaying) {
    audiotest::UseNullSoundDriver();
    AudioSystem system;  // the null backend until Init
    AudioSource source(system, audiotest::Sine(1.0f));
    source.SetVolume(0.3f);
    source.SetLoop(true);
    source.SetMute(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    system.Init(AudioMode::Headless);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.3f);
    EXPECT_TRUE(source.IsLooping());
    EXPECT_TRUE(source.IsMuted());
    source.Play();
    // 120 updates of 1/60 s make 2 s, twice the clip's length. Still playing then proves that the
    // loop flag set before Init reached the new backend.
    for (int i = 0; i < 120; ++i) system.Update(1.0f / 60);
    EXPECT_TRUE(source.IsPlaying()) << "still looping on the new backend";
}

// The system sits in a unique_ptr so it can be destroyed before the source and the zone that were
// built on it.
TEST(AudioSystem, ObjectsOutlivingTheirSystemTurnIdle) {
    audiotest::UseNullSoundDriver();
    auto system = std::make_unique<AudioSystem>();
    system->Init(AudioMode::Headless);
    AudioSource source(*system, audiotest::Sine(1.0f));
    engine::ReverbZone zone(*system);
    source.Play();
    system.reset();
    EXPECT_FALSE(source.IsPlaying());
    // With the system gone Play has no effect, but SetVolume still stores its value, so 0.5 reads
    // back below.
    source.Play();
    source.SetVolume(0.5f);
    zone.SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(zone.IsAvailable());
    EXPECT_EQ(source.Volume(), 0.5f);
}

}  // namespace
