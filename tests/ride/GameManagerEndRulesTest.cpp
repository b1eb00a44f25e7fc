/*
 * Steps the ride rules by hand and checks when each game mode ends, using a recording HUD that
 * counts game-over calls and keeps the popups. A test sets the mode and any mission first, loads
 * the rules, then writes bike and score values into them and calls Step with a chosen time. Mode,
 * mission and HUD counts are shared state, so tests that loop over cases reset them and destroy
 * the old GameManager before the next case. Times are multiples of half a second, which floats
 * hold exactly, so the limits can be hit precisely.
 */
#include <gtest/gtest.h>

#include "RideRulesFixture.h"
#include "core/ControllerStates.h"
#include "core/MissionManager.h"
#include "support/LogCapture.h"

namespace {
using ride_test::RecordingHud;

struct GameManagerEndRulesTest : ride_test::RideFixture {
    // The mode is set before LoadRules because the loaded rules already hold their mode, clock and
    // checkpoints before the first Step. The first countdown is then switched off, since no end
    // rule runs during it.
    GameManager& Ride(GameMode mode) {
        GameStateManager.gameMode = mode;
        GameManager& rules = LoadRules();
        rules.isOnFirstCountdown = false;
        rules.bike.speedKmh = 120;
        return rules;
    }
    // The selected career mission, set up before the ride loads it.
    Mission& CareerMission(MissionType type, int duration, int target = 0, int km = 0, int checkpoints = 0,
                           int cpIncrement = 0, int timeForGold = 0) {
        // This edits MissionManager's own mission in place. Every parameter is written, so the
        // zero defaults also clear what an earlier call set.
        Mission& m = *MissionManager::Instance()->GetSelectedMission();
        m.missionType = type;
        m.duration = duration;
        m.targetCount = target;
        m.totalDistanceInKm = km;
        // Kept in step with the kilometres, as the bike's posZ is in metres: 2 km is reached at
        // 2000.
        m.totalDistanceInMeters = static_cast<float>(km) * 1000;
        m.cpCount = checkpoints;
        m.cpTimeIncrement = cpIncrement;
        m.timeForGold = timeForGold;
        return m;
    }
    GameManager& LoadRulesWithGates() {
        GameStateManager.gameMode = GameMode::Career;
        auto* object = engine::CreateObject("GameManager");
        // Switched off while the HUD and templates are filled in, so they are in place when
        // SetActive(true) starts the component. The gates are counted right after this returns,
        // without a Step.
        object->SetActive(false);
        auto* rules = object->AddComponent<GameManager>();
        rules->hud = &hud;
        rules->checkPointTemplate = std::make_shared<engine::ObjectTemplate>("CheckPoint", nullptr);
        rules->finishLineTemplate = std::make_shared<engine::ObjectTemplate>("FinishLine", nullptr);
        object->SetActive(true);
        return *rules;
    }
    static int CountRoots(const char* name) {
        int n = 0;
        // An object marked for destruction can still be among the roots, so it is left out of the
        // count.
        for (auto& root : engine::Engine::Current().activeScene().roots())
            if (root->name == name && !root->isDestroyRequested()) ++n;
        return n;
    }
};

TEST_F(GameManagerEndRulesTest, TimeTrialEndsWhenTheClockRunsOutAndKeepsAskingTheHud) {
    GameManager& rules = Ride(GameMode::TimeTrial);
    // The clock starts at 100 s, so 199 half-second steps leave 0.5 s and the next one lands
    // exactly on zero, which already ends the ride.
    for (int i = 0; i < 199; ++i) rules.Step(0.5f);  // 99.5 s
    EXPECT_EQ(hud.gameOverCalls, 0);
    rules.Step(0.5f);
    EXPECT_EQ(hud.gameOverCalls, 1);
    EXPECT_TRUE(Globals.needToShowTutorialTimeLeft);
    EXPECT_FLOAT_EQ(rules.timeLeft, 0);
    rules.Step(0.5f);  // finished now: the rule still runs and the HUD acts once per end
    EXPECT_EQ(hud.gameOverCalls, 2);

    // A continue that adds time: the clock resumes from the new value.
    GameStateManager.gameState = GameState::Running;
    // With the clock above zero again, a step takes 10 to 9.5 and the HUD is not asked a third
    // time.
    rules.timeLeft = 10;
    rules.Step(0.5f);
    EXPECT_FLOAT_EQ(rules.timeLeft, 9.5f);
    EXPECT_EQ(hud.gameOverCalls, 2);
}

TEST_F(GameManagerEndRulesTest, NoRuleDuringTheFirstCountdown) {
    GameManager& rules = Ride(GameMode::TimeTrial);
    rules.isOnFirstCountdown = true;
    // This is 150 s, longer than the 100 s clock, so a running rule would have ended the ride.
    for (int i = 0; i < 300; ++i) rules.Step(0.5f);
    EXPECT_EQ(hud.gameOverCalls, 0);
    EXPECT_FLOAT_EQ(rules.timeLeft, 100);
}

TEST_F(GameManagerEndRulesTest, EndlessEndsAfter180SecondsWithoutThrottleOnlyWhenTheThrottleIsManual) {
    for (ThrottleType throttle : {ThrottleType::Manual, ThrottleType::Auto}) {
        SCOPED_TRACE(std::string(EnumName(throttle)));
        // The holders are reset before the throttle type is set, or the reset would undo it. The
        // new RecordingHud brings the call count back to zero.
        ResetAllHolders();
        hud = RecordingHud();
        ControllerStates.throttleType = throttle;
        GameManager& rules = Ride(GameMode::Endless);
        rules.bike.gasPressed = false;
        // 100 s without throttle, then a touch, then 180 s more: without the restart the count
        // would pass 180 during the second loop. Exactly 180 s is still allowed, and the extra
        // half second ends the ride.
        for (int i = 0; i < 100; ++i) rules.Step(1);
        rules.bike.gasPressed = true;  // a touch of throttle starts the count again
        rules.Step(1);
        rules.bike.gasPressed = false;
        for (int i = 0; i < 180; ++i) rules.Step(1);
        EXPECT_EQ(hud.gameOverCalls, 0);
        rules.Step(0.5f);
        if (throttle == ThrottleType::Manual) {
            EXPECT_EQ(hud.gameOverCalls, 1);
            // The field reads 200 after the end and not the 180.5 s counted, so the rule writes
            // its own value when it fires.
            EXPECT_FLOAT_EQ(rules.endlessNonThrottleTime, 200);
        } else {
            EXPECT_EQ(hud.gameOverCalls, 0);
        }
        // The step after Destroy lets the engine remove the old rules before the next case loads
        // new ones.
        engine::Destroy(&rules.gameObject());
        fx.Step();
    }
}

TEST_F(GameManagerEndRulesTest, RelaxHasNoEndRule) {
    GameManager& rules = Ride(GameMode::Relax);
    rules.bike.gasPressed = false;
    for (int i = 0; i < 400; ++i) rules.Step(1);
    EXPECT_EQ(hud.gameOverCalls, 0);
}

TEST_F(GameManagerEndRulesTest, CareerGoalsOfEachKind) {
    struct Case {
        MissionType type;
        int target, km;
        void (*reach)(GameManager&);
    };
    const Case cases[] = {
        {MissionType::Y_Overtakes_in_X_Secs, 5, 0, [](GameManager& r) { r.overtakeCount = 5; }},
        {MissionType::Y_MaxCombo_in_X_Secs, 4, 0, [](GameManager& r) { r.combo = 4; }},
        {MissionType::Y_Distance_in_X_Secs, 0, 2, [](GameManager& r) { r.bike.posZ = 2000; }},
        {MissionType::Finish_in_Time, 0, 2, [](GameManager& r) { r.bike.posZ = 2000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        ResetAllHolders();
        hud = RecordingHud();
        CareerMission(c.type, 60, c.target, c.km);
        GameManager& rules = Ride(GameMode::Career);
        // One metre short of the 2000 goal; the overtake and combo rows likewise start one below
        // their targets, so the first step must not complete the mission.
        rules.bike.posZ = 1999;
        if (c.type == MissionType::Y_Overtakes_in_X_Secs) rules.overtakeCount = 4;
        if (c.type == MissionType::Y_MaxCombo_in_X_Secs) rules.combo = 3, rules.comboTimer = 100;
        rules.Step(0.5f);
        EXPECT_FALSE(rules.isMissionCompleted);
        c.reach(rules);
        rules.Step(0.5f);
        EXPECT_TRUE(rules.isMissionCompleted);
        // Completion leaves the clock at -1, while running out of time leaves 0. The time-left
        // tutorial is not requested for a completed mission.
        EXPECT_FLOAT_EQ(rules.timeLeft, -1);
        EXPECT_EQ(hud.gameOverCalls, 1);
        EXPECT_FALSE(Globals.needToShowTutorialTimeLeft);
        rules.Step(0.5f);
        EXPECT_EQ(hud.gameOverCalls, 2);  // every step after the end
        engine::Destroy(&rules.gameObject());
        fx.Step();
    }
}

TEST_F(GameManagerEndRulesTest, TheStarNeedsAtLeastTimeForGoldLeft) {
    struct Case {
        int stepsBeforeGoal;  // of 0.5 s from a 60 s clock; the goal step counts too
        bool star;
    };
    // The goal step takes its time off before the star is judged: 19 + 1 steps use 10 s and leave
    // 50, which is enough; 20 + 1 leave 49.5, which is not.
    for (const Case c : {Case{19, true}, Case{20, false}}) {  // 50 s left exactly, then 49.5 s
        SCOPED_TRACE(c.stepsBeforeGoal);
        ResetAllHolders();
        hud = RecordingHud();
        CareerMission(MissionType::Y_Overtakes_in_X_Secs, 60, 1, 0, 0, 0, 50);
        GameManager& rules = Ride(GameMode::Career);
        for (int i = 0; i < c.stepsBeforeGoal; ++i) rules.Step(0.5f);
        rules.overtakeCount = 1;
        rules.Step(0.5f);
        EXPECT_TRUE(rules.isMissionCompleted);
        EXPECT_EQ(rules.isMissionCompletedWithStar, c.star);
        engine::Destroy(&rules.gameObject());
        fx.Step();
    }
}

TEST_F(GameManagerEndRulesTest, CareerTimeOutAndAnUnknownGoal) {
    Mission& m = CareerMission(MissionType::Y_Overtakes_in_X_Secs, 10, 1);
    m.missionType = static_cast<MissionType>(9);  // a damaged row: never completes by goal
    GameManager& rules = Ride(GameMode::Career);
    // Far above the target of 1, so the mission would complete at once if the unknown type were
    // treated as an overtake goal.
    rules.overtakeCount = 100;
    for (int i = 0; i < 19; ++i) rules.Step(0.5f);
    EXPECT_EQ(hud.gameOverCalls, 0);
    rules.Step(0.5f);
    EXPECT_EQ(hud.gameOverCalls, 1);
    EXPECT_TRUE(Globals.needToShowTutorialTimeLeft);
    EXPECT_FALSE(rules.isMissionCompleted);

    // Cleared by hand so that a second raise would be visible.
    Globals.needToShowTutorialTimeLeft = false;
    rules.Step(0.5f);  // finished: the HUD is asked again, the tutorial is not raised again
    EXPECT_EQ(hud.gameOverCalls, 2);
    EXPECT_FALSE(Globals.needToShowTutorialTimeLeft);
}

TEST_F(GameManagerEndRulesTest, CheckpointsAddTimeOneAStep) {
    CareerMission(MissionType::Finish_in_Time, 60, 0, 4, 3, 15);
    GameManager& rules = Ride(GameMode::Career);
    // Checkpoints split the distance into equal parts, one more than their number: 4000 m with 3
    // gives 4000 / 4 = 1000 m apart, and none on the finish line.
    EXPECT_EQ(rules.checkPointZList, (std::vector<float>{1000, 2000, 3000}));
    rules.bike.posZ = 2500;  // past two at once: one is passed per step
    rules.Step(0.5f);
    EXPECT_EQ(rules.checkPointPassedList, (std::vector<bool>{true, false, false}));
    // 60 - 0.5 + 15 = 74.5. The second step gives 89, and the third passes nothing, as 2500 is
    // short of 3000, so it leaves 88.5 and two popups.
    EXPECT_FLOAT_EQ(rules.timeLeft, 74.5f);
    rules.Step(0.5f);
    EXPECT_EQ(rules.checkPointPassedList, (std::vector<bool>{true, true, false}));
    rules.Step(0.5f);
    EXPECT_FLOAT_EQ(rules.timeLeft, 88.5f);
    ASSERT_EQ(hud.popups.size(), 2u);
    EXPECT_EQ(hud.popups[0].text, "+15");
    EXPECT_EQ(hud.popups[0].color, RecordingHud::kGreen);
    EXPECT_EQ(hud.popups[0].where, CloseCallLocation::Center);
    EXPECT_TRUE(hud.popups[0].hasSecondsText);
    EXPECT_FALSE(hud.popups[0].startAtBottom);
}

TEST_F(GameManagerEndRulesTest, CheckpointGatesAndTheFinishLineArePlaced) {
    for (int checkpoints : {0, 2}) {
        SCOPED_TRACE(checkpoints);
        ResetAllHolders();
        CareerMission(MissionType::Finish_in_Time, 60, 0, 3, checkpoints, 10);
        GameManager& rules = LoadRulesWithGates();
        EXPECT_EQ(CountRoots("CheckPoint"), checkpoints);
        EXPECT_EQ(CountRoots("FinishLine"), 1);
        EXPECT_EQ(rules.checkPointZList.size(), static_cast<size_t>(checkpoints));
        for (auto& root : engine::Engine::Current().activeScene().roots()) {
            if (root->name == "FinishLine") {
                EXPECT_EQ(root->transform().position(), (engine::Vec3{0, 0.2f, 3000}));
            }
            if (root->name == "CheckPoint") {
                EXPECT_FLOAT_EQ(root->transform().position().y, 0.01f);
            }
        }
        // The next case counts roots by name, so gates, finish line and rules from this one have
        // to go.
        for (auto& root : engine::Engine::Current().activeScene().roots())
            if (root->name == "CheckPoint" || root->name == "FinishLine" || root->name == "GameManager")
                engine::Destroy(root.get());
        fx.Step();
    }
}

TEST_F(GameManagerEndRulesTest, CareerWithoutAMissionRidesByTheEndlessRules) {
    LogCapture log;
    // Set before the ride loads, as the missing mission is noticed then: the rules fall back to
    // Endless with no mission and a 100 s clock. LogCapture is created earlier still, so it
    // catches the message.
    MissionManager::Instance()->selectedMissionIndex = 999;  // a damaged profile
    ControllerStates.throttleType = ThrottleType::Manual;
    GameManager& rules = Ride(GameMode::Career);
    EXPECT_EQ(rules.rulesMode, GameMode::Endless);
    EXPECT_EQ(rules.currentMission, nullptr);
    EXPECT_FLOAT_EQ(rules.timeLeft, 100);
    bool logged = false;
    for (const auto& line : log.Lines()) logged |= line.find("no career mission") != std::string::npos;
    EXPECT_TRUE(logged);
    rules.bike.gasPressed = false;
    // 181 s without throttle is past the 180 s limit for a manual throttle, which proves that the
    // Endless rule is the one running.
    for (int i = 0; i < 181; ++i) rules.Step(1);
    EXPECT_EQ(hud.gameOverCalls, 1);
}
}  // namespace
