/*
 * Drives the ride rules with made-up bike readings and checks score, close calls, combo and
 * statistics. A test loads a GameManager for one mode, hands it a BikeReading, then calls Step for
 * passing time or CloseCall for an overtake. Results are read from the rules' fields and from hud,
 * which records pop-ups and combo texts. The mode and game state are global, so tests that load
 * rules more than once destroy the old ones before loading the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RideRulesFixture.h"
#include "core/MissionManager.h"

namespace {
using ride_test::RecordingHud;

struct GameManagerScoringTest : ride_test::RideFixture {
    // The mode is set before LoadRules so that the rules load under it, and the countdown is
    // switched off so that the test's first call already counts as riding. The reference must not
    // be used after its object is destroyed.
    GameManager& Ride(GameMode mode) {
        GameStateManager.gameMode = mode;
        GameManager& rules = LoadRules();
        rules.isOnFirstCountdown = false;
        return rules;
    }
    static BikeReading Bike(float kmh, bool opposite = false, bool wheeling = false) {
        BikeReading b;
        b.speedKmh = kmh;
        b.isOnOppositeLane = opposite;
        b.isWheeling = wheeling;
        b.gasPressed = true;
        return b;
    }
};

TEST_F(GameManagerScoringTest, ScorePerStepByModeSpeedLaneAndWheelie) {
    struct Case {
        GameMode mode;
        float kmh;
        bool opposite, wheeling;
        ScoreBoostState boost;
        float factor;  // times v^3 x k
    };
    // Outside Career, 100 km/h lifts the factor to 1.4, the oncoming lane does the same at 99, and
    // both together give 1.8. A wheelie raises these to 1.4 with neither, 2.4 with one and 4.0
    // with both. Endless at 100 scores 1000000 x 0.0000004 x 1.4 = 0.56 a step, so 1.12 after two.
    const Case cases[] = {
        {GameMode::Endless, 40, false, false, ScoreBoostState::None, 0},  // at 40 nothing is scored
        {GameMode::Endless, 41, false, false, ScoreBoostState::None, 1},
        {GameMode::Endless, 100, false, false, ScoreBoostState::One, 1.4f},
        {GameMode::Endless, 100, true, false, ScoreBoostState::Two, 1.8f},
        {GameMode::TimeTrial, 99, true, false, ScoreBoostState::One, 1.4f},
        {GameMode::Relax, 150, false, false, ScoreBoostState::One, 1.4f},
        {GameMode::Career, 150, true, false, ScoreBoostState::None, 1},  // no classes in Career
        {GameMode::Career, 150, true, true, ScoreBoostState::None, 1},
        {GameMode::Endless, 120, true, true, ScoreBoostState::Wheelie, 4.0f},
        {GameMode::Endless, 120, false, true, ScoreBoostState::Wheelie, 2.4f},
        {GameMode::TimeTrial, 80, true, true, ScoreBoostState::Wheelie, 2.4f},
        {GameMode::TimeTrial, 80, false, true, ScoreBoostState::Wheelie, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.mode)) + " " + std::to_string(c.kmh) +
                     (c.opposite ? " oncoming" : "") + (c.wheeling ? " wheeling" : ""));
        ResetAllHolders();
        if (c.mode == GameMode::Career) MissionManager::Instance();  // the table's first mission
        GameManager& rules = Ride(c.mode);
        rules.bike = Bike(c.kmh, c.opposite, c.wheeling);
        rules.Step(0.02f);  // the increment is per step, whatever its length
        rules.Step(0.5f);
        const float k = c.mode == GameMode::Endless ? 0.0000004f : 0.0000007f;
        EXPECT_EQ(rules.scoreBoostState, c.boost);
        EXPECT_NEAR(rules.score, 2 * c.factor * c.kmh * c.kmh * c.kmh * k, 1e-4f);
        EXPECT_FLOAT_EQ(rules.maxSpeedAchieved, c.factor > 0 ? c.kmh : 0);
        engine::Destroy(&rules.gameObject());
        fx.Step();
    }
}

TEST_F(GameManagerScoringTest, CloseCallPointsAndPopUps) {
    struct Case {
        float kmh;
        int comboBefore;
        bool opposite, wheeling;
        int points;
        engine::Color color;
        bool fromBottom;
    };
    // The figures fit a combo part of 100 for the first overtake, capped at 500, times 1 plus 0.04
    // for each km/h above 100. At 123.4 that is 500 x 1.936 = 968, cut to 960; at 200 it is 500 x
    // 5 = 2500. The oncoming lane triples this, a wheelie doubles it and both make 15000, with the
    // wheelie deciding the colour.
    const Case cases[] = {
        // clang-format off
        {100, 0, false, false, 100, RecordingHud::kOrange, false},  // min(500, 100)
        {123.4f, 9, false, false, 960, RecordingHud::kOrange, false},  // 968 in tens
        {200, 29, false, false, 2500, RecordingHud::kOrange, false},
        {200, 29, true, false, 7500, RecordingHud::kGreen, false},
        {200, 29, false, true, 5000, RecordingHud::kWheelie, true},
        {200, 29, true, true, 15000, RecordingHud::kWheelie, true},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kmh) + " combo " + std::to_string(c.comboBefore + 1));
        ResetAllHolders();
        hud = RecordingHud();
        GameManager& rules = Ride(GameMode::Endless);
        rules.bike = Bike(c.kmh, c.opposite, c.wheeling);
        rules.Step(0.02f);
        rules.combo = c.comboBefore;
        // Read after the step, because the step adds riding score of its own and the check wants
        // the close call's points alone.
        const float before = rules.score;
        rules.CloseCall(true);
        EXPECT_FLOAT_EQ(rules.score - before, static_cast<float>(c.points));
        EXPECT_EQ(rules.combo, c.comboBefore + 1);
        EXPECT_EQ(rules.overtakeCount, 1);
        EXPECT_FLOAT_EQ(rules.comboTimer, 3.5f);
        ASSERT_EQ(hud.comboTexts.size(), 1u);
        EXPECT_EQ(hud.comboTexts[0], std::to_string(c.comboBefore + 1));
        ASSERT_EQ(hud.popups.size(), 1u);
        EXPECT_EQ(hud.popups[0].text, "+" + std::to_string(c.points));
        EXPECT_EQ(hud.popups[0].color, c.color);
        EXPECT_EQ(hud.popups[0].where, CloseCallLocation::Left);
        EXPECT_EQ(hud.popups[0].startAtBottom, c.fromBottom);
        EXPECT_FALSE(hud.popups[0].hasSecondsText);
        engine::Destroy(&rules.gameObject());
        fx.Step();
    }
}

TEST_F(GameManagerScoringTest, CareerCloseCallsAddTimeAndRelaxIgnoresThem) {
    MissionManager::Instance();
    GameManager& career = Ride(GameMode::Career);
    // No Step runs before the check, so the clock changes by the close calls alone: 0.1 s for the
    // plain one and 0.3 s for the one in a wheelie.
    const float clock = career.timeLeft;
    career.bike = Bike(150);
    career.CloseCall(false);
    career.bike = Bike(150, false, true);
    career.CloseCall(false);
    EXPECT_NEAR(career.timeLeft, clock + 0.4f, 1e-4f);
    ASSERT_EQ(hud.popups.size(), 2u);
    EXPECT_EQ(hud.popups[0].text, "+0.1");
    EXPECT_EQ(hud.popups[0].color, RecordingHud::kGreen);
    EXPECT_FALSE(hud.popups[0].startAtBottom);
    EXPECT_EQ(hud.popups[1].text, "+0.3");
    EXPECT_EQ(hud.popups[1].color, RecordingHud::kWheelie);
    EXPECT_TRUE(hud.popups[1].startAtBottom);
    EXPECT_TRUE(hud.popups[1].hasSecondsText);
    EXPECT_EQ(hud.popups[1].where, CloseCallLocation::Right);

    engine::Destroy(&career.gameObject());
    fx.Step();
    // A new recorder drops the two Career pop-ups, which would otherwise fail the empty check at
    // the end.
    hud = RecordingHud();
    GameManager& relax = Ride(GameMode::Relax);
    relax.bike = Bike(150);
    relax.CloseCall(true);
    EXPECT_EQ(relax.combo, 0);
    EXPECT_EQ(relax.overtakeCount, 0);
    EXPECT_FLOAT_EQ(relax.score, 0);
    EXPECT_TRUE(hud.popups.empty());
}

TEST_F(GameManagerScoringTest, ComboBreaksBelowTheOvertakeSpeedAndAfterItsTime) {
    GameManager& rules = Ride(GameMode::Endless);
    rules.bike = Bike(120);
    rules.CloseCall(false);
    // A close call gives the combo 3.5 s. Checking 0.1 s to either side keeps float rounding in
    // the summed steps from deciding the result.
    for (int i = 0; i < 170; ++i) rules.Step(0.02f);  // 3.4 s
    EXPECT_EQ(rules.combo, 1);
    for (int i = 0; i < 10; ++i) rules.Step(0.02f);  // 3.6 s
    EXPECT_EQ(rules.combo, 0);

    rules.CloseCall(false);
    rules.CloseCall(false);
    // The new combo has its full time left, so it is the speed that ends it: 99 is too slow, even
    // in the oncoming lane. The overtake count outlives both breaks, 1 + 2 = 3.
    rules.bike = Bike(99, true);
    rules.Step(0.02f);
    EXPECT_EQ(rules.combo, 0);
    EXPECT_EQ(rules.overtakeCount, 3);
}

TEST_F(GameManagerScoringTest, StatisticsCountOnlyWhileRunning) {
    GameManager& rules = Ride(GameMode::Endless);
    rules.bike = Bike(100, true, true);
    // Distance is taken from the bike's position, not summed from speed: 1 s at 100 km/h would be
    // about 28 m.
    rules.bike.posZ = 321;
    for (int i = 0; i < 50; ++i) rules.Step(0.02f);
    EXPECT_NEAR(rules.gamePlayTime, 1, 1e-4f);
    EXPECT_NEAR(rules.totalHighSpeedTimer, 1, 1e-4f);
    EXPECT_NEAR(rules.totalOpposingLaneTimer, 1, 1e-4f);
    EXPECT_NEAR(rules.totalWheelieTimer, 1, 1e-4f);
    EXPECT_FLOAT_EQ(rules.distanceInMeters, 321);

    rules.bike = Bike(29, true);  // too slow for the oncoming-lane timer, too slow to be fast
    rules.Step(0.02f);
    // Slowing down clears the current stretch at once but keeps the total built up so far.
    EXPECT_FLOAT_EQ(rules.curHighSpeedTimer, 0);
    EXPECT_FLOAT_EQ(rules.curOpposingLaneTimer, 0);
    EXPECT_NEAR(rules.totalOpposingLaneTimer, 1, 1e-4f);

    GameStateManager.gameState = GameState::Finished;
    const float score = rules.score;
    rules.bike = Bike(200);
    rules.Step(0.02f);
    EXPECT_FLOAT_EQ(rules.score, score);
    // The 51 running steps make 1.02 s; the step after Finished adds neither time nor score.
    EXPECT_NEAR(rules.gamePlayTime, 1.02f, 1e-4f);
}
}  // namespace
