// The ride tutorials on the ride HUD: which timed bubble the first "Go" brings, and when; the
// controls that skip them; the high-speed and overtake bubbles that stop the ride until OK.
#include <string>

#include "HudFixture.h"
#include "core/ControllerStates.h"
#include "core/Globals.h"
#include "core/LockInfo.h"
#include "core/MissionManager.h"
#include "core/PlayerStats.h"
#include "core/SaveHelper.h"
#include "engine/core/Time.h"
#include "widgets/MenuItemShower.h"

using testing_support::HudFixture;

namespace {

// Plays the scene-built ride HUD through simulated real time and checks which tutorial bubble
// appears, when it goes and when its shown flag is set. The timed bubbles follow the first "Go"
// and close by themselves, and their flag is set at the close. The high-speed and overtake bubbles
// are set off by the ride's state, stop game time and set their flag on opening; OK then leads
// through a countdown back to normal speed. PlayerStats, Globals and GameStateManager are shared
// by the HUD and the tests, so a test sets them before the moment the HUD reads them.
class RideTutorials : public HudFixture {
  protected:
    // The shown flags are saved as they are set: each test starts from an empty store.
    void SetUp() override {
        SaveHelper::DeleteAllKeys();
        HudFixture::SetUp();
        // Clearing comes after the base set-up so that it has the last word on the flags. A test
        // that wants some bubble out of the way sets that flag to true again itself.
        for (bool* shown : {&PlayerStats.everShownTutorialThrottle, &PlayerStats.everShownTutorialBrake,
                            &PlayerStats.everShownTutorialTimeLeft, &PlayerStats.everShownTutorialHighSpeed,
                            &PlayerStats.everShownTutorialWheelie, &PlayerStats.everShownTutorialOvertake})
            *shown = false;
    }
    void TearDown() override {
        // The HUD goes down first and the store is emptied after it, so that nothing saved up to
        // the end of the teardown reaches another test.
        HudFixture::TearDown();
        SaveHelper::DeleteAllKeys();
    }
    // An empty handle counts as not shown, so a bubble missing from the scene fails an expectation
    // instead of being dereferenced.
    bool Shown(const engine::Handle<MenuItemShower>& bubble) {
        return bubble && bubble->gameObject().activeSelf();
    }
    // The name of the one timed bubble up now, or "" for none.
    std::string Up() {
        const std::pair<const char*, engine::Handle<MenuItemShower>*> bubbles[] = {
            {"throttle", &hud->panelTutorialThrottle},
            {"brake", &hud->panelTutorialBrake},
            {"timeLeft", &hud->panelTutorialTimeLeft},
            {"wheelie", &hud->panelTutorialWheelie},
        };
        std::string up;
        // Names are appended, not returned at the first hit: two bubbles up together would give
        // "throttlebrake", which equals no expected value, so the comparison also proves that only
        // one is up.
        for (auto& [name, bubble] : bubbles)
            if (Shown(*bubble)) up += name;
        return up;
    }
    // Sets the first n flags and clears the others, in the order in which the HUD offers the
    // bubbles. With n = 2, throttle and brake count as shown, while time left and wheelie do not.
    // Writing both values matters in the loop, where the case before has just had a flag set by
    // the HUD.
    static void AllTimedShownUpTo(int n) {
        bool* flags[] = {&PlayerStats.everShownTutorialThrottle, &PlayerStats.everShownTutorialBrake,
                         &PlayerStats.everShownTutorialTimeLeft, &PlayerStats.everShownTutorialWheelie};
        for (int i = 0; i < 4; ++i) *flags[i] = i < n;
    }
};

// The first unshown tutorial blocks those behind it when its condition fails: with the brake
// bubble not yet needed nothing comes, although the time-left conditions hold. The looks are
// placed around the two edges, counted from the load: 2.4 s and 2.6 s around the opening at 2.5 s,
// then 7.3 s and 7.9 s around the closing at 7.5 s.
TEST_F(RideTutorials, TheFirstUnshownTimedTutorialShowsASecondAfterGoForFiveSeconds) {
    struct Case {
        const char* name;
        int alreadyShown;  // throttle, brake, time left, wheelie: how many of them, in order
        bool needBrake, needTimeLeft;
        GameMode mode;
        int level;
        std::string expected;
        bool PlayerStatsHolder::*flag;
    };
    // Read from the game's own settings so that the two wheelie cases stay exactly at and just
    // below the requirement if it changes.
    const int wheelieLevel = LockInfo.wheelieLevelRequirement;
    const Case cases[] = {
        {"first ride", 0, false, false, GameMode::Endless, 1, "throttle",
         &PlayerStatsHolder::everShownTutorialThrottle},
        {"crashed without braking", 1, true, false, GameMode::Endless, 1, "brake",
         &PlayerStatsHolder::everShownTutorialBrake},
        {"brake not yet needed: none", 1, false, true, GameMode::TimeTrial, 30, "", nullptr},
        {"time ran out, Time Trial", 2, true, true, GameMode::TimeTrial, 1, "timeLeft",
         &PlayerStatsHolder::everShownTutorialTimeLeft},
        {"time ran out, but Endless: none, and no wheelie either", 2, true, true, GameMode::Endless, 30, "",
         nullptr},
        {"wheelie at its level", 3, true, true, GameMode::Endless, wheelieLevel, "wheelie",
         &PlayerStatsHolder::everShownTutorialWheelie},
        {"wheelie below its level: none", 3, true, true, GameMode::Endless, wheelieLevel - 1, "", nullptr},
        {"all shown", 4, true, true, GameMode::Endless, 30, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllTimedShownUpTo(c.alreadyShown);
        Globals.needToShowTutorialBrake = c.needBrake;
        Globals.needToShowTutorialTimeLeft = c.needTimeLeft;
        PlayerStats.level = c.level;
        LoadRide();
        // Set after loading but before time runs on to "Go", so it is in place when the HUD
        // chooses the bubble.
        GameStateManager.gameMode = c.mode;
        RunRealSeconds(1.5 + 0.9);  // "Go" at 1.5 s
        EXPECT_EQ(Up(), "");
        if (c.flag) {
            EXPECT_FALSE(PlayerStats.*c.flag);
        }
        RunRealSeconds(0.2);
        EXPECT_EQ(Up(), c.expected);
        RunRealSeconds(4.7);
        EXPECT_EQ(Up(), c.expected) << "still up 4.9 s after it came";
        if (c.flag) {
            // The flag is still false while the bubble is up; a ride that ends before the close
            // would therefore leave the tutorial unshown.
            EXPECT_FALSE(PlayerStats.*c.flag);
        }
        RunRealSeconds(0.6);
        EXPECT_EQ(Up(), "") << "closed after 5 s";
        if (c.flag) {
            EXPECT_TRUE(PlayerStats.*c.flag);
        }
    }
}

// With inverted controls the flag is set at the moment the bubble would have opened, so it is
// already true at 2.6 s and not first at 7.5 s. Only the throttle tutorial is used up this way:
// the following five seconds neither bring nor mark the brake one.
TEST_F(RideTutorials, OtherControlsMarkTheTutorialShownWithoutShowingIt) {
    ControllerStates.invertControls = true;
    LoadRide();
    RunRealSeconds(1.5 + 1.1);
    EXPECT_EQ(Up(), "");
    EXPECT_TRUE(PlayerStats.everShownTutorialThrottle);
    RunRealSeconds(5);
    EXPECT_EQ(Up(), "");
    EXPECT_FALSE(PlayerStats.everShownTutorialBrake);
}

TEST_F(RideTutorials, HighSpeedStopsTheRideUntilOkThenACountdownResumesIt) {
    // Keeps the timed throttle bubble from coming up during the high-speed one.
    PlayerStats.everShownTutorialThrottle = true;
    LoadRideAndGo();
    // The limit is inclusive: 99 km/h does nothing and 100 km/h opens the bubble.
    ride->speedKmh = 99;
    RunRealSeconds(0.2);
    EXPECT_FALSE(hud->isPanelTutorialHighSpeedActive);
    ride->speedKmh = 100;
    RunRealSeconds(0.2);
    EXPECT_TRUE(hud->isPanelTutorialHighSpeedActive);
    EXPECT_TRUE(PlayerStats.everShownTutorialHighSpeed);
    EXPECT_TRUE(Shown(hud->panelTutorialHighSpeed));
    // The check allows a tiny scale as well as zero, since what matters is that the ride
    // practically stands still.
    EXPECT_LT(engine::Time::timeScale, 1e-3f);
    RunRealSeconds(3);
    EXPECT_LT(engine::Time::timeScale, 1e-3f) << "it waits for OK";

    PressEscape();  // the back key is its OK
    EXPECT_FALSE(hud->isPanelTutorialHighSpeedActive);
    // Counted from OK, the looks fall at 0.25 s, before the countdown, at 0.35 s, with "3" up and
    // the ride still stopped, and at 1.95 s, when it runs at full speed again.
    RunRealSeconds(0.25);
    EXPECT_NE(hud->lblCountdown->text, "3") << "no countdown before 0.3 s";
    RunRealSeconds(0.1);
    EXPECT_EQ(hud->lblCountdown->text, "3");
    EXPECT_LT(engine::Time::timeScale, 1e-3f);
    RunRealSeconds(1.6);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(GameStateManager.gameState, GameState::Running);
    EXPECT_FALSE(Shown(hud->panelTutorialHighSpeed));
    // The test has not lowered the speed, so only the shown flag keeps the bubble from opening
    // again.
    RunRealSeconds(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1) << "shown once only";
}

TEST_F(RideTutorials, OvertakeTutorialOnlyOnTheCareersFirstOvertakeMission) {
    PlayerStats.everShownTutorialThrottle = true;
    // At 120 km/h the high-speed bubble would also be due, so it is marked as shown to leave the
    // overtake one alone.
    PlayerStats.everShownTutorialHighSpeed = true;
    LoadRideAndGo();
    ride->speedKmh = 120;
    auto* missions = MissionManager::Instance();
    struct Case {
        GameMode mode;
        int mission;
        bool fires;
    };
    // The firing case has to stay last, because its active bubble and its flag would carry over
    // into any case after it. Mission indexes count from 0, so 4 is the fifth mission.
    for (const Case& c : {Case{GameMode::Endless, 4, false}, Case{GameMode::Career, 3, false},
                          Case{GameMode::Career, 4, true}}) {
        GameStateManager.gameMode = c.mode;
        missions->selectedWorldIndex = 0;
        missions->selectedMissionIndex = c.mission;
        // Called directly, so the answer can be read at once and no frames run between the cases.
        hud->HandleEventTutorials();
        EXPECT_EQ(hud->isPanelTutorialOvertakeActive, c.fires);
        EXPECT_EQ(PlayerStats.everShownTutorialOvertake, c.fires);
    }
    EXPECT_TRUE(Shown(hud->panelTutorialOvertake));
    RunRealSeconds(0.6);  // grown to full size
    Tap("btnTutorialOvertakeOK");
    EXPECT_FALSE(hud->isPanelTutorialOvertakeActive);
    // Long enough for the short wait after OK and the countdown that follows it.
    RunRealSeconds(0.4 + 1.6);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
