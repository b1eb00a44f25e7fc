/*
 * Covers what pausing does to time, sound fades, the menu button gate and the menu ad timer. The
 * tests drive a MainManager frame by frame through the engine fixture, with MenuGlobals, Globals
 * and the music flag reset beforehand because they are shared between tests.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/AudioManager.h"
#include "core/Globals.h"
#include "core/MainManager.h"
#include "core/MenuGlobals.h"
#include "core/UtilityScenes.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
struct PauseAndGateTest : ::testing::Test {
    testing_support::EngineFixture fx;
    MainManager* main = nullptr;
    void SetUp() override {
        MenuGlobals = {};
        Globals = {};
        Utility::hasFadeOutMusic = false;
        // A bare main manager: no start-up load, no scene change.
        auto* o = CreateObject("MainManager");
        // The object is switched off before the component is added, so the manager does not start
        // up by itself. Tests that need its per-frame work call EnableMain.
        o->SetActive(false);
        main = o->AddComponent<MainManager>();
        fx.Step();
    }
    // Several tests end while paused, and the time scale is global, so it has to be put back for
    // the next one.
    void TearDown() override { Time::timeScale = 1; }
    void EnableMain() {
        main->gameObject().SetActive(true);
        // Starts the real-time measurement from now; otherwise the first frame would also count
        // the time that passed while the manager was switched off.
        main->lastRealTime = Time::realtimeSinceStartup;
    }
};
}  // namespace

TEST_F(PauseAndGateTest, PauseWithoutMusicFadesOnlyEffectsAndResumeRestoresThem) {
    using Fade = AudioManager::FadeDirection;
    auto* audio = AudioManager::Instance();
    Utility::PauseGame(false);
    EXPECT_TRUE(Utility::IsGamePaused());
    // Paused time runs at a tiny scale rather than at zero.
    EXPECT_FLOAT_EQ(Time::timeScale, 1e-7f);
    EXPECT_EQ(audio->SfxFadeDirection(), Fade::Out);
    EXPECT_EQ(audio->MusicFadeDirection(), Fade::None);
    Utility::ResumeGame();
    EXPECT_FALSE(Utility::IsGamePaused());
    EXPECT_EQ(audio->SfxFadeDirection(), Fade::In);
    // The music was never faded out, so resuming must not fade it in. PauseGame(true) sets
    // hasFadeOutMusic to remember the other case, and ResumeGame clears it.
    EXPECT_EQ(audio->MusicFadeDirection(), Fade::None);

    Utility::PauseGame(true);
    EXPECT_TRUE(Utility::hasFadeOutMusic);
    EXPECT_EQ(audio->SfxFadeDirection(), Fade::Out);
    EXPECT_EQ(audio->MusicFadeDirection(), Fade::Out);
    Utility::ResumeGame();
    EXPECT_EQ(audio->SfxFadeDirection(), Fade::In);
    EXPECT_EQ(audio->MusicFadeDirection(), Fade::In);
    EXPECT_FALSE(Utility::hasFadeOutMusic);
}

TEST_F(PauseAndGateTest, SmartRealTimeIsCappedWhilePausedAndIsTheFrameTimeOtherwise) {
    EnableMain();
    fx.Step();
    EXPECT_FLOAT_EQ(MainManager::SmartRealTime(), Time::deltaTime);
    Utility::PauseGame(false);
    fx.SetFrameSeconds(5.0);  // a stall of several seconds
    fx.Step();
    // While paused, one frame counts for at most 0.1 s, so a 5 s stall does not make menus jump.
    // The 0.05 s frame after it is below the cap and passes unchanged.
    EXPECT_FLOAT_EQ(MainManager::SmartRealTime(), 0.1f);
    fx.SetFrameSeconds(0.05);
    fx.Step();
    EXPECT_NEAR(MainManager::SmartRealTime(), 0.05f, 1e-5);
}

TEST_F(PauseAndGateTest, InputGateReopensAfterAThirdOfASecondPlayingOrPaused) {
    EnableMain();
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        if (paused) Utility::PauseGame(false);
        MenuGlobals.BlockButtons();
        // The two runs straddle the third of a second: still closed at 0.25 s, open at 0.35 s. The
        // second pass shows that the gate does not wait on scaled time, which almost stands still
        // in a pause.
        fx.RunSeconds(0.25);
        EXPECT_FALSE(MenuGlobals.IsButtonsReady());
        fx.RunSeconds(0.1);
        EXPECT_TRUE(MenuGlobals.IsButtonsReady());
    }
}

TEST_F(PauseAndGateTest, MenuAdTimerCountsPauseProofTime) {
    EnableMain();
    fx.RunSeconds(1.0);
    EXPECT_NEAR(Globals.timeElapsedSinceLastMenuAd, 1.0f, 0.05f);
}
