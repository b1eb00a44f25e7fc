// The sound manager with the main scene's real sources on a null sound system that only the test
// advances: volumes and mutes per channel, random variants, the purchase cycle, stop-all, fades
// (also while paused, and two fades of one channel), the video mute, and the manager in the real
// scene flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "assets/sounds/SoundBank.h"
#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/MainManager.h"
#include "core/MenuGlobals.h"
#include "core/PlayerStats.h"
#include "core/SaveConstants.h"
#include "core/SaveHelper.h"
#include "core/UtilityScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PrefsStore.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SoundSources.h"

using namespace engine;
using Fade = AudioManager::FadeDirection;
using Member = AudioManager::SourcePtr AudioManager::*;

namespace {

// A null sound system installed as the current one while it lives.
struct InstalledAudio {
    AudioSystem system;
    // The system is installed by address, not owned. The destructor's body runs before the member
    // is destroyed, so the current system is cleared while it still exists.
    InstalledAudio() { SetAudio(&system); }
    ~InstalledAudio() { SetAudio(nullptr); }
};

// Every source that follows the effect volume and mute, with its base volume.
std::vector<std::pair<AudioSource*, float>> RegisteredEffects(AudioManager& m) {
    // Thirty fields here and the two purchase sounds below make the 32 entries the tests expect in
    // sfxList. A new effect that follows the channel needs a row here and a new count there.
    const std::pair<Member, float> fields[] = {
        {&AudioManager::carCrash1Source, 0.7f},
        {&AudioManager::carCrash2Source, 0.6f},
        {&AudioManager::carCrash3Source, 0.6f},
        {&AudioManager::carCrash4Source, 0.6f},
        {&AudioManager::carImpact1Source, 1},
        {&AudioManager::carImpact2Source, 1},
        {&AudioManager::carImpact3Source, 1},
        {&AudioManager::trafficPass1Source, 1},
        {&AudioManager::trafficPass2Source, 1},
        {&AudioManager::trafficPass3Source, 1},
        {&AudioManager::carHorn1Source, 1},
        {&AudioManager::carHorn2Source, 1},
        {&AudioManager::busHorn1Source, 1},
        {&AudioManager::busHorn2Source, 1},
        {&AudioManager::truckHorn1Source, 1},
        {&AudioManager::truckHorn2Source, 1},
        {&AudioManager::metalScrapeLoopSource, 0.4f},
        {&AudioManager::coinLoopSource, 1},
        {&AudioManager::explosionSource, 1},
        {&AudioManager::hitSource, 1},
        {&AudioManager::levelUpSource, 1},
        {&AudioManager::featureUnlockSource, 1},
        {&AudioManager::missionRewardSource, 1},
        {&AudioManager::motorHornSource, 1},
        {&AudioManager::buttonClickSource, 0.5f},
        {&AudioManager::wheelieEndSource, 1},
        {&AudioManager::rainSource, 1},
        {&AudioManager::thunder1Source, 1},
        {&AudioManager::thunder2Source, 1},
        {&AudioManager::thunder3Source, 1},
    };
    std::vector<std::pair<AudioSource*, float>> out;
    for (const auto& [field, base] : fields) out.emplace_back((m.*field).get(), base);
    // Only the first two purchase sounds are listed; the third keeps its own volume and mute
    // whatever the channel does.
    out.emplace_back(m.buySourceList[0].get(), 0.8f);
    out.emplace_back(m.buySourceList[1].get(), 0.8f);
    return out;
}

// Adds to the registered effects the three sources outside that list, so that checks for silence
// or for a single sounding source also cover those that ignore the effect channel.
std::vector<AudioSource*> AllSources(AudioManager& m) {
    std::vector<AudioSource*> all;
    for (const auto& [source, base] : RegisteredEffects(m)) all.push_back(source);
    all.push_back(m.buySourceList[2].get());
    all.push_back(m.clockTickSource.get());
    all.push_back(m.menuMusicSource.get());
    return all;
}

// The result follows the order of AllSources, not the order in which the sources were started.
std::vector<AudioSource*> Playing(AudioManager& m) {
    std::vector<AudioSource*> playing;
    for (AudioSource* source : AllSources(m))
        if (source->IsPlaying()) playing.push_back(source);
    return playing;
}

void StopEverything(AudioManager& m) {
    for (AudioSource* source : AllSources(m)) source->Stop();
}

struct AudioManagerTest : ::testing::Test {
    // Members are destroyed in reverse order, so this has to stay declared before the fixture.
    InstalledAudio audio;  // outlives the engine and the sources
    testing_support::EngineFixture fx;
    AudioManager* manager = nullptr;

    void SetUp() override {
        // A fixed seed makes the random variants and pitches the same on every run, so the limits
        // on their spread cannot fail now and then.
        Random::Seed(7);
        Utility::hasFadeOutMusic = false;
        // These globals are shared by the whole process, so each test starts by clearing what an
        // earlier one left.
        Globals = {};
        MenuGlobals = {};
        auto* object = CreateObject("AudioManager");
        // The object is inactive while the component is added and its sources are set, so the
        // manager wakes only once they are in place. Adding it to an active object would wake it
        // with no sources to register.
        object->SetActive(false);
        manager = object->AddComponent<AudioManager>();
        SetUpSoundSources(*manager);
        object->SetActive(true);  // wakes, as in the main scene
        // Both channels start at 0.7, the level from which the fade tests work out their numbers.
        manager->SetSfxVolume(0.7f);
        manager->SetMusicVolume(0.7f);
    }
    // A test that pauses the game must not leave later tests with a changed time scale.
    void TearDown() override { Time::timeScale = 1; }
    // A running main manager, which keeps the pause-proof frame time.
    void StartMainManager() {
        auto* object = CreateObject("MainManager");
        object->SetActive(false);
        auto* main = object->AddComponent<MainManager>();
        object->SetActive(true);
        // Starts the real-time clock from now, so that the first measured frame does not also
        // count the time before this manager existed.
        main->lastRealTime = Time::realtimeSinceStartup;
        fx.Step();
    }
    // The click's base volume is 0.5, so this reads half the effect level: 0.35 at a setting of
    // 0.7. The fade tests use it to stand for the whole effect channel.
    float ClickVolume() const { return manager->buttonClickSource->Volume(); }
    float MusicVolume() const { return manager->menuMusicSource->Volume(); }
};

}  // namespace

// A registered source plays at setting times base: with effects at 0.5, the first crash sound with
// base 0.7 gets 0.35. Muting sets a flag on the source and leaves that product alone, so unmuting
// has nothing to work out again.
TEST_F(AudioManagerTest, VolumesAreGlobalTimesBaseAndMutesKeepThem) {
    EXPECT_EQ(manager->sfxList.size(), 32u);
    ASSERT_EQ(manager->musicList.size(), 1u);
    EXPECT_EQ(manager->musicList[0].First, manager->menuMusicSource.get());

    manager->SetSfxVolume(0.5f);
    manager->SetMusicVolume(0.6f);
    EXPECT_FLOAT_EQ(manager->SfxVolume(), 0.5f);
    for (const auto& [source, base] : RegisteredEffects(*manager)) {
        SCOPED_TRACE(source->Clip()->Name());
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f * base);
    }
    EXPECT_FLOAT_EQ(ClickVolume(), 0.25f);
    EXPECT_FLOAT_EQ(manager->carCrash1Source->Volume(), 0.35f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
    // The third purchase sound and the clock tick are not registered.
    EXPECT_FLOAT_EQ(manager->buySourceList[2]->Volume(), 1);
    EXPECT_FLOAT_EQ(manager->clockTickSource->Volume(), 1);
    // The tick takes the effect setting into account only when this is called: 0.8 * 0.5 = 0.4.
    // The earlier change of the setting did not reach it.
    manager->SetClockTickVolume(0.8f);
    EXPECT_FLOAT_EQ(manager->clockTickSource->Volume(), 0.4f);

    manager->PlayClockTick();
    manager->SetSfxMute(true);
    EXPECT_TRUE(manager->SfxMute());
    for (const auto& [source, base] : RegisteredEffects(*manager)) {
        SCOPED_TRACE(source->Clip()->Name());
        EXPECT_TRUE(source->IsMuted());
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f * base);
    }
    EXPECT_FALSE(manager->buySourceList[2]->IsMuted());
    EXPECT_FALSE(manager->menuMusicSource->IsMuted());
    // A sounding tick keeps its volume until the next SetClockTickVolume.
    EXPECT_FALSE(manager->clockTickSource->IsMuted());
    EXPECT_FLOAT_EQ(manager->clockTickSource->Volume(), 0.4f);
    // With effects muted the same call gives 0. The tick is silenced through its volume and not
    // through the mute flag, so it needs this call to notice a mute.
    manager->SetClockTickVolume(0.8f);
    EXPECT_FLOAT_EQ(manager->clockTickSource->Volume(), 0);

    manager->SetMusicMute(true);
    EXPECT_TRUE(manager->menuMusicSource->IsMuted());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
    manager->SetSfxMute(false);
    EXPECT_FALSE(manager->buttonClickSource->IsMuted());
}

// Each play call is made many times from silence. Exactly one source may sound after it, that
// source must belong to the expected kind, and over all calls the variants must come up about
// equally often.
TEST_F(AudioManagerTest, RandomVariantsPlayOneSourceOfTheirKindEach) {
    struct Case {
        const char* name;
        std::function<void(AudioManager&)> play;
        std::vector<Member> variants;
    };
    const Case cases[] = {
        {"crash",
         [](AudioManager& m) { m.PlayCarCrash(); },
         {&AudioManager::carCrash1Source, &AudioManager::carCrash2Source, &AudioManager::carCrash3Source,
          &AudioManager::carCrash4Source}},
        {"impact",
         [](AudioManager& m) { m.PlayCarImpact(); },
         {&AudioManager::carImpact1Source, &AudioManager::carImpact2Source, &AudioManager::carImpact3Source}},
        {"pass-by",
         [](AudioManager& m) { m.PlayTrafficPass(); },
         {&AudioManager::trafficPass1Source, &AudioManager::trafficPass2Source,
          &AudioManager::trafficPass3Source}},
        {"car horn",
         [](AudioManager& m) { m.PlayHorn(HornType::Car); },
         {&AudioManager::carHorn1Source, &AudioManager::carHorn2Source}},
        {"bus horn",
         [](AudioManager& m) { m.PlayHorn(HornType::Bus); },
         {&AudioManager::busHorn1Source, &AudioManager::busHorn2Source}},
        {"truck horn",
         [](AudioManager& m) { m.PlayHorn(HornType::Truck); },
         {&AudioManager::truckHorn1Source, &AudioManager::truckHorn2Source}},
        {"thunder",
         [](AudioManager& m) { m.PlayThunder(); },
         {&AudioManager::thunder1Source, &AudioManager::thunder2Source, &AudioManager::thunder3Source}},
    };
    constexpr int kCalls = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> counts(c.variants.size(), 0);
        for (int call = 0; call < kCalls; ++call) {
            // Without this, sources from earlier calls would still be sounding and the single new
            // one could not be told apart.
            StopEverything(*manager);
            c.play(*manager);
            const auto playing = Playing(*manager);
            ASSERT_EQ(playing.size(), 1u);
            // Looks up the index of the sounding source among the variants. Reaching the end of
            // the list means that a source of another kind was played.
            size_t which = 0;
            while (which < c.variants.size() && (manager->*c.variants[which]).get() != playing[0]) ++which;
            ASSERT_LT(which, c.variants.size()) << playing[0]->Clip()->Name() << " is not of this kind";
            ++counts[which];
        }
        // The four crash sounds should come up 150 times each in 600 calls, so 106 to 194 is
        // accepted; the two car horns should reach 300 each, so 211 to 389 is accepted.
        const double even = static_cast<double>(kCalls) / static_cast<double>(counts.size());
        for (int count : counts) {
            EXPECT_GT(count, 0.7 * even);
            EXPECT_LT(count, 1.3 * even);
        }
    }

    // Both start outside the pitch range on the far side, so the first pitch replaces them both.
    float low = 2, high = 0;
    for (int call = 0; call < 300; ++call) {
        manager->PlayHit();
        const float pitch = manager->hitSource->Pitch();
        ASSERT_GE(pitch, 0.7f);
        ASSERT_LE(pitch, 1.3f);
        low = std::min(low, pitch);
        high = std::max(high, pitch);
    }
    // Staying within 0.7 to 1.3 is not enough, as a constant pitch would do that too. The draws
    // must also come close to both ends.
    EXPECT_LT(low, 0.75f);
    EXPECT_GT(high, 1.25f);
    EXPECT_TRUE(manager->hitSource->IsPlaying());
}

// Seven calls on three entries go round twice and begin a third time, so the step from the last
// entry back to the first is seen two times.
TEST_F(AudioManagerTest, PurchaseSoundCyclesThroughEveryEntryAndAnEmptyListIsSilent) {
    std::vector<AudioSource*> order;
    for (int call = 0; call < 7; ++call) {
        StopEverything(*manager);
        manager->PlayBuy();
        const auto playing = Playing(*manager);
        ASSERT_EQ(playing.size(), 1u);
        order.push_back(playing[0]);
    }
    const auto& list = manager->buySourceList;
    EXPECT_EQ(order, (std::vector<AudioSource*>{list[0].get(), list[1].get(), list[2].get(), list[0].get(),
                                                list[1].get(), list[2].get(), list[0].get()}));

    manager->buySourceList.clear();
    // With an empty list there is no entry to play and no length to wrap the index by, so the call
    // has to return without touching the index.
    manager->buySourceIndex = 0;
    manager->PlayBuy();
    EXPECT_EQ(manager->buySourceIndex, 0);
}

// A dry ride lets rain and thunder go, also while the rain still sounds: they fall silent, their
// samples are freed and asking them to play does nothing; the next ride's scene gives them back
// and they sound as before. Every other source keeps its clip.
TEST_F(AudioManagerTest, RainAndThunderLetGoInADryRideComeBackForTheNextRide) {
    AudioSource* const rainAndThunder[] = {manager->rainSource.get(), manager->thunder1Source.get(),
                                           manager->thunder2Source.get(), manager->thunder3Source.get()};
    // Weak pointers watch the clips without keeping them alive. Shared ones would hold the
    // samples, and the check that they are freed could never pass.
    std::vector<std::weak_ptr<const AudioClip>> before;
    for (AudioSource* s : rainAndThunder) before.emplace_back(s->Clip());
    manager->PlayRain();
    // Nothing else moves the sound system on, so the rain is really under way when it is let go.
    audio.system.Update(0.1f);
    ASSERT_TRUE(manager->rainSource->IsPlaying());

    manager->LetGoOfRainSounds();
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rainAndThunder[i]->Clip(), nullptr);
        EXPECT_FALSE(rainAndThunder[i]->IsPlaying());
        EXPECT_TRUE(before[i].expired()) << "the samples are freed";
    }
    // With no clips set, both calls must be harmless: no crash, and no source that counts as
    // playing.
    manager->PlayRain();
    manager->PlayThunder();
    audio.system.Update(0.1f);
    for (AudioSource* s : rainAndThunder) EXPECT_FALSE(s->IsPlaying());
    EXPECT_NE(manager->carCrash1Source->Clip(), nullptr);
    EXPECT_NE(manager->menuMusicSource->Clip(), nullptr);

    // Gives the clips back. They are compared byte by byte with a separately generated bank,
    // because the old clips are gone and cannot serve as the reference.
    HoldRainSounds();
    const SoundBank made = SoundBank::Generate();
    for (const char* name : {"rain", "thunder1", "thunder2", "thunder3"}) {
        SCOPED_TRACE(name);
        const auto clip = SoundBank::Get(name);
        ASSERT_NE(clip, nullptr);
        const auto fresh = made.Find(name);
        ASSERT_EQ(clip->Bytes().size(), fresh->Bytes().size());
        EXPECT_TRUE(std::equal(clip->Bytes().begin(), clip->Bytes().end(), fresh->Bytes().begin()));
    }
    // Compares pointers, not contents: the source must hold the bank's own clip and not a second
    // copy of the samples.
    EXPECT_EQ(manager->rainSource->Clip(), SoundBank::Get("rain"));
    manager->PlayRain();
    audio.system.Update(0.1f);
    EXPECT_TRUE(manager->rainSource->IsPlaying());
}

TEST_F(AudioManagerTest, MetalScrapeStartsOnceAndLoopsUntilStopped) {
    AudioSource& scrape = *manager->metalScrapeLoopSource;
    manager->PlayMetalScrapeLoop();
    audio.system.Update(0.1f);
    manager->PlayMetalScrapeLoop();  // already sounding: not restarted
    // A restart would have put the position back to 0.
    EXPECT_NEAR(scrape.Time(), 0.1f, 1e-4);
    // From 0.1 s in, a full clip length goes past the end, so a source that still plays must have
    // looped.
    audio.system.Update(scrape.Clip()->Length());
    EXPECT_TRUE(scrape.IsPlaying());
    manager->StopMetalScrapeLoop();
    EXPECT_FALSE(scrape.IsPlaying());
    // Stopping a loop that is already silent changes nothing.
    manager->StopMetalScrapeLoop();
    EXPECT_FALSE(scrape.IsPlaying());
}

// Everything is started again for each case, since the case before may have stopped it. With both
// flags false the call must leave all of it playing.
TEST_F(AudioManagerTest, StopAllStopsTheChannelsAskedForAndNeverTheClockTick) {
    struct Case {
        bool sfx, music;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "sfx " << c.sfx << " music " << c.music);
        manager->PlayMenuMusic();
        manager->PlayButtonClick();
        manager->PlayRain();
        manager->PlayClockTick();
        manager->StopAll(c.sfx, c.music);
        EXPECT_EQ(manager->buttonClickSource->IsPlaying(), !c.sfx);
        EXPECT_EQ(manager->rainSource->IsPlaying(), !c.sfx);
        EXPECT_EQ(manager->menuMusicSource->IsPlaying(), !c.music);
        EXPECT_TRUE(manager->clockTickSource->IsPlaying());
    }
}

// A fade moves the level by 2.5 a second, so going from 0.7 to silence takes 0.7 / 2.5 = 0.28 s.
// It changes only the volumes of the sources, which is why the fade-in still knows the level to
// return to.
TEST_F(AudioManagerTest, FadeOutReachesSilenceInAboutAQuarterSecondAndFadeInBringsTheVolumeBack) {
    fx.Step();
    const double start = Time::unscaledTime;
    manager->FadeOut();
    EXPECT_EQ(manager->MusicFadeDirection(), Fade::Out);
    while (manager->SfxFadeDirection() != Fade::None && Time::unscaledTime - start < 1) fx.Step();
    EXPECT_NEAR(Time::unscaledTime - start, 0.28, 0.03);
    EXPECT_EQ(manager->MusicFadeDirection(), Fade::None);
    // The end of a fade-out is checked as nearly silent, not exactly 0: up to 0.02 of the level,
    // halved here by the click's base.
    EXPECT_LE(ClickVolume(), 0.02f * 0.5f);
    EXPECT_LE(MusicVolume(), 0.02f);
    EXPECT_FLOAT_EQ(manager->SfxVolume(), 0.7f);  // the setting itself is untouched

    manager->FadeIn();
    fx.RunSeconds(0.1);  // a first step at once, then one a frame
    // The step made at once counts as one frame, so the time is 1/60 + 0.1 = 0.117 s. The level is
    // then 2.5 * 0.117 = 0.29, and the click gets half of it, about 0.146.
    EXPECT_NEAR(ClickVolume(), 2.5f * (1 / 60.0f + 0.1f) * 0.5f, 0.01f);
    // This brings the total to 0.35 s, past the 0.28 s the fade needs, so it has ended on the
    // exact setting.
    fx.RunSeconds(0.25);
    EXPECT_EQ(manager->SfxFadeDirection(), Fade::None);
    EXPECT_EQ(manager->MusicFadeDirection(), Fade::None);
    EXPECT_FLOAT_EQ(ClickVolume(), 0.35f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);
}

// Pausing itself starts the fade-out. The main manager has to run first, because it supplies the
// frame time that goes on during a pause.
TEST_F(AudioManagerTest, FadesRunOnRealTimeWhilePaused) {
    StartMainManager();
    Utility::PauseGame(true);
    fx.RunSeconds(0.1);
    // After 0.117 s the music has dropped by 0.29, from 0.7 to about 0.41, the same rate as when
    // the game runs.
    EXPECT_NEAR(MusicVolume(), 0.7f - 2.5f * (1 / 60.0f + 0.1f), 0.01f);
    fx.RunSeconds(0.25);
    EXPECT_EQ(manager->MusicFadeDirection(), Fade::None);
    EXPECT_LE(MusicVolume(), 0.02f);
    EXPECT_LE(ClickVolume(), 0.02f * 0.5f);

    // A stall of several seconds moves a fade by no more than the pause-proof cap allows.
    manager->FadeIn();
    // One frame of 5 s would finish the fade at once if it counted in full. It counts as 0.1 s, so
    // together with the first step the music is at 0.29 and still rising.
    fx.SetFrameSeconds(5);
    fx.Step();
    EXPECT_NEAR(MusicVolume(), 2.5f * (1 / 60.0f + 0.1f), 1e-3f);
    EXPECT_EQ(manager->MusicFadeDirection(), Fade::In);
    fx.SetFrameSeconds(1.0 / 60);
    // The remaining 0.41 takes about 0.16 s at normal frames, so 0.3 s is enough to finish.
    fx.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);
}

namespace {
// The case table holds plain function pointers, which cannot point to member functions.
void FadeOutAll(AudioManager& m) { m.FadeOut(); }
void FadeInAll(AudioManager& m) { m.FadeIn(); }
}  // namespace

// Starts one fade, interrupts it after 0.1 s with the opposite one and follows the volume for a
// second. If the first fade kept running beside the second, the volume would go back and forth or
// end at the wrong level.
TEST_F(AudioManagerTest, ANewerFadeOfAChannelReplacesTheRunningOneAndEndsWhereItAims) {
    struct Case {
        const char* name;
        void (*first)(AudioManager&);
        void (*second)(AudioManager&);
        bool rising;  // the second fade
        float endVolume;
    };
    const Case cases[] = {
        {"resume within a fade-out", FadeOutAll, FadeInAll, true, 0.7f},
        {"pause within a fade-in", FadeInAll, FadeOutAll, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the full level, whatever the one before it ended on.
        manager->SetMusicVolume(0.7f);
        fx.Step();
        c.first(*manager);
        fx.RunSeconds(0.1);
        c.second(*manager);
        float previous = MusicVolume();
        if (c.rising) {
            // The fade-out had only come down to about 0.41, yet the new fade-in begins from 0.
            // One frame's step, 2.5 / 60 = 0.04, is the most it may have reached by now.
            EXPECT_LE(previous, 2.5f * Time::deltaTime + 1e-4f) << "a fade-in rises from silence";
        }
        // Sixty frames are one second, well beyond the 0.28 s of a full fade, so the end state is
        // settled. Equal values are allowed because the volume stands still after that.
        for (int frame = 0; frame < 60; ++frame) {
            fx.Step();
            if (c.rising)
                EXPECT_GE(MusicVolume(), previous);
            else
                EXPECT_LE(MusicVolume(), previous);
            previous = MusicVolume();
        }
        EXPECT_EQ(manager->MusicFadeDirection(), Fade::None);
        EXPECT_EQ(manager->SfxFadeDirection(), Fade::None);
        EXPECT_NEAR(MusicVolume(), c.endVolume, 0.02f);
        EXPECT_NEAR(ClickVolume(), c.endVolume * 0.5f, 0.01f);
    }
}

// All four combinations are tried because the video must give back each channel's own earlier
// mute, not simply unmute both.
TEST_F(AudioManagerTest, VideoMutesBothChannelsAndRestoresThePlayersMutes) {
    struct Case {
        bool music, sfx;
    };
    for (Case before : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "music muted " << before.music << ", effects muted " << before.sfx);
        manager->SetMusicMute(before.music);
        manager->SetSfxMute(before.sfx);
        manager->OnVideoStarted();
        // If the second start stored the mutes again, it would store the video's own, and both
        // channels would stay muted after the end.
        manager->OnVideoStarted();  // one video at a time: the second start changes nothing
        EXPECT_TRUE(manager->MusicMute());
        EXPECT_TRUE(manager->SfxMute());
        EXPECT_TRUE(manager->menuMusicSource->IsMuted());
        EXPECT_TRUE(manager->buttonClickSource->IsMuted());
        manager->OnVideoEnded();
        manager->OnVideoEnded();  // no video marked: nothing to restore
        EXPECT_EQ(manager->MusicMute(), before.music);
        EXPECT_EQ(manager->SfxMute(), before.sfx);
        EXPECT_EQ(manager->menuMusicSource->IsMuted(), before.music);
        EXPECT_EQ(manager->buttonClickSource->IsMuted(), before.sfx);
        EXPECT_FALSE(manager->isVideoShowingAd);
    }
}

namespace {
// Wakes with the main manager's execution order, just before its start-up load.
class SettingsLoadProbe : public Component {
  public:
    // Sharing the main manager's order places this probe right beside it, and being created first
    // puts it ahead of it.
    SettingsLoadProbe() { SetExecutionOrder(MainManager::kExecutionOrder); }
    // Counts what is registered at that moment. If the audio manager woke later than the main
    // manager, the list would still be short and a loaded volume would not reach the missing
    // sources.
    void Awake() override { registeredAtLoad = AudioManager::Instance()->sfxList.size(); }
    size_t registeredAtLoad = 0;
};
}  // namespace

// Follows one manager from the main scene through the menu into a ride and back. The saved volume
// must reach the registered sources at start-up, the same object must live through each load, and
// the menu music's samples must exist only while the menu needs them.
TEST(AudioManagerInGame, RegistersBeforeTheStartUpLoadAndSurvivesEverySceneLoad) {
    InstalledAudio audio;
    engine::MemoryPrefsStore prefs;
    // The store is installed and filled before the main scene loads, since the start-up load reads
    // the volume from it.
    engine::SetPrefs(&prefs);
    SaveHelper::SaveFloat(SaveConstants::sfxVolume, 0.5f);  // the effect volume a player chose
    testing_support::EngineFixture fx;
    Globals = {};
    MenuGlobals = {};
    PlayerStats = {};
    GameStateManager = {};
    Time::timeScale = 1;
    RegisterGameScenes(fx.engine());
    SettingsLoadProbe* probe = nullptr;
    fx.engine().RegisterScene("mainScene", [&probe](Scene& scene) {
        probe = scene.CreateObject("Probe")->AddComponent<SettingsLoadProbe>();  // made first
        BuildMainScene(scene);
    });
    fx.engine().LoadScene("mainScene");
    fx.Step();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->registeredAtLoad, 32u);
    AudioManager* manager = AudioManager::Instance();
    EXPECT_EQ(manager->gameObject().name, "AudioManager");
    // The saved 0.5 times the click's base 0.5. Any other level would mean that the stored setting
    // was not applied to the sources.
    EXPECT_FLOAT_EQ(manager->buttonClickSource->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(manager->carCrash1Source->Volume(), 0.35f);
    manager->SetClockTickVolume(1);
    EXPECT_FLOAT_EQ(manager->clockTickSource->Volume(), 0.5f);
    ASSERT_NE(manager->reverbZone, nullptr);
    EXPECT_FALSE(manager->reverbZone->IsActive());

    manager->PlayMenuMusic();
    // Runs until the start-up flow reaches the menu by itself. The limit of 600 frames turns a
    // stuck flow into a failed check instead of an endless loop.
    for (int frame = 0; frame < 600 && fx.engine().activeScene().name() != "menuScene"; ++frame) fx.Step();
    ASSERT_EQ(fx.engine().activeScene().name(), "menuScene");
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_TRUE(manager->menuMusicSource->IsPlaying());
    manager->SetSfxVolume(1);
    EXPECT_FLOAT_EQ(manager->buttonClickSource->Volume(), 0.5f);
    // Held weakly, so that this test does not itself keep the samples alive through the ride.
    const std::weak_ptr<const AudioClip> menuMusic = manager->menuMusicSource->Clip();
    ASSERT_FALSE(menuMusic.expired());

    manager->PlayRain();
    Utility::StartGame();  // into a ride: every effect and the music stop
    EXPECT_FALSE(manager->menuMusicSource->IsPlaying());
    EXPECT_FALSE(manager->rainSource->IsPlaying());
    fx.Step();
    // The loading scene comes between the menu and the ride, so wait until it has handed over
    // before checking the ride's name.
    for (int frame = 0; frame < 600 && fx.engine().activeScene().name() == "loadingScene"; ++frame) fx.Step();
    EXPECT_EQ(fx.engine().activeScene().name(), Utility::RideSceneName());
    EXPECT_EQ(AudioManager::Instance(), manager);
    // The ride keeps no menu music: its samples are freed, not just silent.
    EXPECT_EQ(manager->menuMusicSource->Clip(), nullptr);
    // A null clip on the source alone would not prove this, as another owner could still hold the
    // samples.
    EXPECT_TRUE(menuMusic.expired());

    // Back in the menu the music is made again, the same sound, and plays.
    fx.engine().LoadScene("menuScene");
    for (int frame = 0; frame < 600 && fx.engine().activeScene().name() != "menuScene"; ++frame) fx.Step();
    fx.Step();
    ASSERT_EQ(fx.engine().activeScene().name(), "menuScene");
    const auto again = manager->menuMusicSource->Clip();
    ASSERT_NE(again, nullptr);
    // The earlier clip has been freed, so a newly generated bank serves as the reference for the
    // same sound.
    const auto made = SoundBank::Generate().Find("menuMusic");
    ASSERT_EQ(again->Bytes().size(), made->Bytes().size());
    EXPECT_TRUE(std::equal(again->Bytes().begin(), again->Bytes().end(), made->Bytes().begin()));
    EXPECT_TRUE(manager->menuMusicSource->IsPlaying());
    EXPECT_EQ(SoundBank::Get("menuMusic"), again) << "one copy, shared while it is held";
    // The store is a local variable, so it is uninstalled before it goes out of scope.
    engine::SetPrefs(nullptr);
}
