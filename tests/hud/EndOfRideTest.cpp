// The end of a ride on the ride HUD over a fake ride: what follows an end event in each mode,
// the continue offer with its prices, its timer and its buttons, and the settlement running
// once per ride.
#include <algorithm>

#include "HudFixture.h"
#include "core/GameStateManager.h"
#include "core/LanguageHelper.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "core/SceneObjectHolder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hud/EndOfRideRules.h"
#include "ride/road/TerrainManager.h"
#include "ride/traffic/MainTrafficManager.h"
#include "ride/weather/RideAmbient.h"

using testing_support::HudFixture;

namespace {

// Covers both sides of each limit in DecideEndOfRide. Relax puts the bike back whatever the clock
// says, even at -1. Career does so only above 0.1 s: 0.11 waits 3 s and puts it back, 0.1 exactly
// does neither. Endless ignores its 100 s, never puts the bike back and waits 2 s.
TEST(EndOfRideRules, WhatFollowsAnEndEventInEachMode) {
    struct Case {
        GameMode mode;
        float timeLeft;
        bool putBack;
        float wait;
    };
    const Case cases[] = {
        // clang-format off
        {GameMode::Relax, 50, true, 3},       {GameMode::Relax, -1, true, 3},
        {GameMode::Career, 0.11f, true, 3},   {GameMode::Career, 0.1f, false, 0},
        {GameMode::Career, -1, false, 0},     {GameMode::TimeTrial, 30, true, 3},
        {GameMode::TimeTrial, 0, false, 0},   {GameMode::Endless, 100, false, 2},
        // clang-format on
    };
    for (const Case& c : cases) {
        // Mode and time go into one number, so a failure message tells which row of the table it
        // came from.
        SCOPED_TRACE(static_cast<int>(c.mode) * 1000 + c.timeLeft);
        const EndOfRideStep step = DecideEndOfRide(c.mode, c.timeLeft);
        EXPECT_EQ(step.putBikeBack, c.putBack);
        EXPECT_FLOAT_EQ(step.waitSeconds, c.wait);
    }
}

// An offer needs a life in hand and a mission not yet completed: Career with 3 lives gets none
// once the mission is done. In Endless the seconds without throttle count too, and the limit
// itself refuses: 179.9 is offered, 180 is not.
TEST(EndOfRideRules, WhoIsOfferedAContinueAndTheTimeItAdds) {
    struct Case {
        GameMode mode;
        bool missionCompleted;
        int lives;
        float noThrottle;
        bool offer;
    };
    const Case cases[] = {
        // clang-format off
        {GameMode::Career, false, 1, 0, true},        {GameMode::Career, true, 3, 0, false},
        {GameMode::Career, false, 0, 0, false},       {GameMode::Endless, false, 1, 179.9f, true},
        {GameMode::Endless, false, 1, 180, false},    {GameMode::TimeTrial, false, 0, 0, false},
        {GameMode::TimeTrial, false, 2, 0, true},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.lives);
        EXPECT_EQ(ShouldOfferContinue(c.mode, c.missionCompleted, c.lives, c.noThrottle), c.offer);
    }
    // In Career the seconds depend on the mission type: 22 for the combo mission, 17 for the other
    // two tried here. The mode comes first, though, as Finish_in_Time gives 17 in Career but 22 in
    // TimeTrial. Endless has no clock to add to.
    EXPECT_FLOAT_EQ(ContinueTimeAdded(GameMode::Career, MissionType::Y_MaxCombo_in_X_Secs), 22);
    EXPECT_FLOAT_EQ(ContinueTimeAdded(GameMode::Career, MissionType::Finish_in_Time), 17);
    EXPECT_FLOAT_EQ(ContinueTimeAdded(GameMode::Career, MissionType::Y_Overtakes_in_X_Secs), 17);
    EXPECT_FLOAT_EQ(ContinueTimeAdded(GameMode::TimeTrial, MissionType::Finish_in_Time), 22);
    EXPECT_FLOAT_EQ(ContinueTimeAdded(GameMode::Endless, MissionType::Finish_in_Time), 0);
}

class EndOfRide : public HudFixture {
  protected:
    // The settlement and the continue save the profile; each test starts from an empty one.
    void SetUp() override {
        // Comes before the base SetUp, because that one starts the main manager, which loads the
        // profile. Emptied later, the old profile's values would already be in PlayerStats.
        SaveManager::ResetGameData();
        HudFixture::SetUp();
    }
    void TearDown() override {
        HudFixture::TearDown();
        SaveManager::ResetGameData();
    }
    // A ride in the mode, running after its first countdown, with the lives and gold given.
    void Ride(GameMode mode, int lives, int gold) {
        // The mode must be set before the load, since the countdown and the readouts that slide in
        // depend on it. The lives go in after the load, so the number given holds whatever the
        // ride's start set.
        GameStateManager.gameMode = mode;
        PlayerStats.totalGold = gold;
        LoadRideAndGo();
        GameStateManager.lifeCount = lives;
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_EQ(GameStateManager.gameState, GameState::Running);
    }
    // An Endless crash, and the 2 s until the offer or the results, with the gate open again.
    void CrashAndWait() {
        hud->HandleGameOver();
        // The half second beyond the 2 s wait also counts against the offer's own timer, so a test
        // that measures the offer starts with 0.5 s of it gone.
        RunRealSeconds(2.5);
    }
    // Compares whole strings, so counting "ResetMotor" leaves out "ResetMotor(resuming)". The
    // tests rely on this to tell a bike put back from a paid continue.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(ride->calls.begin(), ride->calls.end(), call));
    }
};

TEST_F(EndOfRide, AnEndActsOnceHoweverOftenTheRideReportsIt) {
    Ride(GameMode::Endless, 1, 0);
    for (int i = 0; i < 5; ++i) {
        hud->HandleGameOver();
        EXPECT_EQ(GameStateManager.gameState, GameState::Finished);
        fx.Step();
    }
    // Five reports, one frame apart, count as one: the first shuts the gate and the other four are
    // turned away before the counter. The counter goes back to 0 once the offer is up.
    EXPECT_EQ(hud->handleGameOverCount, 1);
    EXPECT_FALSE(hud->isGameOverAvailable);
    RunRealSeconds(2.5);
    EXPECT_TRUE(hud->isPanelContinueActive);
    EXPECT_EQ(hud->handleGameOverCount, 0);
    hud->HandleGameOver();  // the gate stays shut while the offer is up
    EXPECT_EQ(hud->handleGameOverCount, 0);
    EXPECT_FALSE(Inside(hud->scoreGroupMover));
}

TEST_F(EndOfRide, RelaxAndACrashWithTimeLeftPutTheBikeBackAfterThreeSeconds) {
    struct Case {
        GameMode mode;
        float timeLeft;
    };
    // 0.2 s is above the 0.1 s limit, so the time trial crash still counts as one with time left.
    for (const Case& c : {Case{GameMode::Relax, -1}, Case{GameMode::TimeTrial, 0.2f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Both passes share one fake ride. Without the clear, the second pass would find the
        // ResetMotor of the first and fail its count of 0.
        ride->calls.clear();
        Ride(c.mode, 1, 0);
        rules->timeLeft = c.timeLeft;
        hud->HandleGameOver();
        // 2.9 s and then 0.2 s more bracket the 3 s wait: nothing may have happened at 2.9, and
        // everything must be done by 3.1.
        RunRealSeconds(2.9);
        EXPECT_EQ(GameStateManager.gameState, GameState::Finished);
        EXPECT_EQ(Count("ResetMotor"), 0);
        RunRealSeconds(0.2);
        EXPECT_EQ(GameStateManager.gameState, GameState::Running);
        EXPECT_EQ(Count("ResetMotor"), 1);
        EXPECT_TRUE(hud->isGameOverAvailable);
        EXPECT_FALSE(hud->isPanelContinueActive);
        EXPECT_FALSE(hud->isPanelGameOverActive);
        EXPECT_TRUE(Inside(hud->speedGroupMover));
        EXPECT_EQ(Inside(hud->scoreGroupMover), c.mode != GameMode::Relax);
    }
}

TEST_F(EndOfRide, ContinuesCostOneThreeAndFiveGoldThenTheResults) {
    Ride(GameMode::Endless, 3, 100);
    // The price follows the number of continues already used in this ride. Three lives pay 1 + 3 +
    // 5 = 9 gold, which leaves 91 of the 100 at the end. Each pass also needs the gate open again,
    // or the next crash would be ignored.
    for (int price : {1, 3, 5}) {
        SCOPED_TRACE(price);
        CrashAndWait();
        ASSERT_TRUE(hud->isPanelContinueActive);
        EXPECT_EQ(hud->lblContinuePrice->text, std::to_string(price));
        EXPECT_EQ(hud->lblContinueReason->text, LanguageHelper::GetCrashedText());
        const int gold = PlayerStats.totalGold;
        Tap("btnContinueYes");
        EXPECT_EQ(PlayerStats.totalGold, gold - price);
        EXPECT_EQ(GameStateManager.gameState, GameState::Running);  // Endless goes on at once
        EXPECT_TRUE(hud->isGameOverAvailable);
    }
    EXPECT_EQ(PlayerStats.lifetimeContinued, 3);
    EXPECT_EQ(GameStateManager.usedLifeCount, 3);
    CrashAndWait();  // no lives left
    EXPECT_FALSE(hud->isPanelContinueActive);
    EXPECT_TRUE(hud->isPanelGameOverActive);
    // The play is counted at the results, not at each crash: four crashes in this ride make one
    // play.
    EXPECT_EQ(PlayerStats.lifetimePlayCount, 1);
    EXPECT_EQ(PlayerStats.totalGold, 91);
}

TEST_F(EndOfRide, ASecondYesOneFrameLaterBuysNoSecondContinue) {
    Ride(GameMode::Endless, 2, 10);
    CrashAndWait();
    // Calls the handler directly, because Tap takes two frames and the second yes has to arrive
    // one frame after the first, while the panel is still leaving. A second purchase would cost 3
    // more gold and the last life.
    hud->OnContinueYesClicked();
    fx.Step();
    hud->OnContinueYesClicked();
    EXPECT_EQ(PlayerStats.totalGold, 9);
    EXPECT_EQ(GameStateManager.lifeCount, 1);
    EXPECT_EQ(PlayerStats.lifetimeContinued, 1);
}

TEST_F(EndOfRide, ANoDuringTheSlideOutDoesNotSettleTheContinuedRide) {
    Ride(GameMode::Endless, 1, 10);
    CrashAndWait();
    hud->OnContinueYesClicked();
    fx.Step();
    // The yes has already spent the only life and set the ride going, so this late no must neither
    // open the results nor count a play.
    hud->OnContinueNoClicked();
    EXPECT_FALSE(hud->isPanelGameOverActive);
    EXPECT_EQ(PlayerStats.lifetimePlayCount, 0);
    RunRealSeconds(1);
    CrashAndWait();  // no lives left: the ride is settled now, once
    EXPECT_TRUE(hud->isPanelGameOverActive);
    EXPECT_EQ(PlayerStats.lifetimePlayCount, 1);
    // Asking for the results again must not settle again, or the play count would reach 2.
    hud->ShowGameOverScreen();
    EXPECT_EQ(PlayerStats.lifetimePlayCount, 1);
}

TEST_F(EndOfRide, YesWithoutEnoughGoldGoesStraightToTheResults) {
    Ride(GameMode::Endless, 2, 1);
    // The one gold would pay for a first continue, so the used count is raised to reach the price
    // it cannot meet. The refused yes takes neither the gold nor a continue, and the ride is
    // settled at once.
    GameStateManager.usedLifeCount = 1;  // the next continue costs 3
    CrashAndWait();
    Tap("btnContinueYes");
    EXPECT_TRUE(hud->isPanelGameOverActive);
    EXPECT_FALSE(hud->isPanelContinueActive);
    EXPECT_EQ(PlayerStats.totalGold, 1);
    EXPECT_EQ(PlayerStats.lifetimeContinued, 0);
    EXPECT_EQ(PlayerStats.lifetimePlayCount, 1);
}

TEST_F(EndOfRide, TheOfferRunsOutAfterFourSecondsIntoTheResults) {
    Ride(GameMode::Endless, 1, 10);
    CrashAndWait();
    RunRealSeconds(3.3);  // 3.8 s of the offer's 4
    EXPECT_TRUE(hud->isPanelContinueActive);
    // The slider shows the share of time left: 1 - 3.8 / 4 = 0.05. The tolerance of 0.03 stands
    // for 0.12 s, about seven frames.
    EXPECT_NEAR(hud->sldContinue->value(), 0.05f, 0.03f);
    // Brings the offer to 4.2 s, just past its end.
    RunRealSeconds(0.4);
    EXPECT_FALSE(hud->isPanelContinueActive);
    EXPECT_FALSE(hud->isContinueActive);
    EXPECT_TRUE(hud->isPanelGameOverActive);
    EXPECT_EQ(PlayerStats.lifetimePlayCount, 1);
    EXPECT_EQ(PlayerStats.totalGold, 10);
}

TEST_F(EndOfRide, ATimeTrialContinueAddsTwentyTwoSecondsAndCountsDown) {
    Ride(GameMode::TimeTrial, 1, 5);
    // With the clock at 0 the bike is not put back and there is no wait, so half a second is
    // enough for the offer to be up.
    rules->timeLeft = 0;
    hud->HandleGameOver();  // time up: the offer at once
    RunRealSeconds(0.5);
    ASSERT_TRUE(hud->isPanelContinueActive);
    EXPECT_EQ(hud->lblContinueReason->text, LanguageHelper::GetTimeIsUpText());
    Tap("btnContinueYes");
    // The clock goes from 0 to exactly 22 and has not begun to run down, as the ride is not
    // running until the countdown ends.
    EXPECT_FLOAT_EQ(rules->timeLeft, 22);
    EXPECT_EQ(Count("ResetMotor(resuming)"), 1);
    EXPECT_EQ(GameStateManager.gameState, GameState::Finished);  // until the countdown's "Go"
    // 1.7 s passes the "Go" at 1.5 s. The single BlinkMotor in the whole ride belongs to this
    // resume; the first countdown makes none.
    RunRealSeconds(1.7);
    EXPECT_EQ(GameStateManager.gameState, GameState::Running);
    EXPECT_EQ(Count("BlinkMotor"), 1);
    EXPECT_TRUE(Inside(hud->timeLeftMover));
}

// The HUD asks whether the bike is in a tunnel and where the sparkles are; on a road with no
// terrain or scene holder those questions make neither.
TEST_F(EndOfRide, ARideToItsResultsMakesNoManagerTheSceneLacks) {
    Ride(GameMode::Endless, 1, 0);
    CrashAndWait();
    // Together with the wait above this is 4.5 s of the offer, so it runs out by itself and the
    // results open without a tap.
    RunRealSeconds(4);
    EXPECT_TRUE(hud->isPanelGameOverActive);
    const struct {
        const char* name;
        bool found;
    } managers[] = {{"TerrainManager", TerrainManager::Find() != nullptr},
                    {"SceneObjectHolder", SceneObjectHolder::Find() != nullptr},
                    {"RideAmbient", RideAmbient::Find() != nullptr},
                    {"MainTrafficManager", MainTrafficManager::Find() != nullptr}};
    for (const auto& m : managers) {
        SCOPED_TRACE(m.name);
        EXPECT_FALSE(m.found);
    }
}

TEST_F(EndOfRide, TheNoThrottleTimeOutGetsNoOfferAndReadsTimeIsUp) {
    Ride(GameMode::Endless, 3, 50);
    // Sits exactly on the limit, where the offer is refused in spite of three lives and 50 gold.
    // The reason shown is the time, although the end was reported through the same call as a
    // crash.
    rules->endlessNonThrottleTime = 180;
    CrashAndWait();
    EXPECT_FALSE(hud->isPanelContinueActive);
    EXPECT_TRUE(hud->isPanelGameOverActive);
    EXPECT_EQ(hud->lblGameOverNegativeResult->text, LanguageHelper::GetTimeIsUpText());
}

TEST_F(EndOfRide, ACompletedMissionGetsNoOffer) {
    Ride(GameMode::Career, 3, 50);
    ASSERT_NE(hud->currentMission, nullptr);
    rules->isMissionCompleted = true;
    // A time below the limit keeps the bike from being put back and leaves no wait, so one frame
    // is enough to reach the results.
    rules->timeLeft = -1;
    hud->HandleGameOver();
    fx.Step();
    EXPECT_FALSE(hud->isPanelContinueActive);
    EXPECT_TRUE(hud->isPanelGameOverActive);
    EXPECT_TRUE(hud->currentMission->IsCompleted());
    EXPECT_EQ(hud->lblGameOverMissionValue->text, LanguageHelper::GetOkShortText());
}

}  // namespace
