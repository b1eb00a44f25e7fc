/*
 * Pins down how a mission answers questions about its state, how its constructor fills the fields
 * and rates the difficulty, and what it pays. The state, constructor and difficulty tests work on
 * a Mission alone. The reward test runs on the FreshHolders fixture because it also sets a flag in
 * the global PlayerStats. Expected results are mostly written out as tables, one row per
 * situation, so a changed rule shows up as a failing row with its trace text.
 */
#include <gtest/gtest.h>

#include "FreshHolders.h"
#include "core/Mission.h"

namespace {

TEST(Mission, StateQueriesOverEveryState) {
    // The table needs one row per enum value. The size check ahead of the loop stops the test when
    // the two counts differ, because the loop would pass over a missing state in silence. In every
    // row exactly one of completed, locked and ready is true, and the completed states carry no
    // difficulty.
    struct Case {
        MissionState state;
        bool completed, locked, ready, easy, normal, hard;
    };
    // clang-format off
    const Case cases[] = {
        {MissionState::LockedEasy,        false, true,  false, true,  false, false},
        {MissionState::LockedNormal,      false, true,  false, false, true,  false},
        {MissionState::LockedHard,        false, true,  false, false, false, true},
        {MissionState::Completed,         true,  false, false, false, false, false},
        {MissionState::CompletedWithStar, true,  false, false, false, false, false},
        {MissionState::ReadyEasy,         false, false, true,  true,  false, false},
        {MissionState::ReadyNormal,       false, false, true,  false, true,  false},
        {MissionState::ReadyHard,         false, false, true,  false, false, true},
    };
    // clang-format on
    ASSERT_EQ(std::size(cases), static_cast<size_t>(EnumCount<MissionState>()));
    for (const Case& c : cases) {
        Mission m;
        m.missionState = c.state;
        SCOPED_TRACE(EnumName(c.state));
        EXPECT_EQ(m.IsCompleted(), c.completed);
        EXPECT_EQ(m.IsLocked(), c.locked);
        EXPECT_EQ(m.IsReady(), c.ready);
        EXPECT_EQ(m.IsEasy(), c.easy);
        EXPECT_EQ(m.IsNormal(), c.normal);
        EXPECT_EQ(m.IsHard(), c.hard);
    }
}

TEST(Mission, ConstructorSetsTheRowLockedHardWithNoBestScore) {
    // The distance is given once, as 6 km, and must also appear as 6000 metres. The last argument
    // is the difficulty: 80 is kept as it is, while a negative value asks the constructor to
    // compute one, as the next test shows.
    const Mission m(MissionType::Y_Distance_in_X_Secs, 6, 2, 10, 110, 3, Location::Highway,
                    DifficultyMode::TwoWay, TimeOfDay::Noon, 3, 3000, 20, 80);
    EXPECT_EQ(m.missionType, MissionType::Y_Distance_in_X_Secs);
    EXPECT_EQ(m.missionState, MissionState::LockedHard);
    EXPECT_EQ(m.highestScore, 0);
    EXPECT_EQ(m.totalDistanceInKm, 6);
    EXPECT_FLOAT_EQ(m.totalDistanceInMeters, 6000);
    EXPECT_EQ(m.cpCount, 2);
    EXPECT_EQ(m.cpTimeIncrement, 10);
    EXPECT_EQ(m.duration, 110);
    EXPECT_EQ(m.targetCount, 3);
    EXPECT_EQ(m.location, Location::Highway);
    EXPECT_EQ(m.difficultyMode, DifficultyMode::TwoWay);
    EXPECT_EQ(m.timeOfDay, TimeOfDay::Noon);
    EXPECT_EQ(m.goldReward, 3);
    EXPECT_EQ(m.cashReward, 3000);
    EXPECT_EQ(m.timeForGold, 20);
    EXPECT_FLOAT_EQ(m.missionDifficulty, 80);
}

TEST(Mission, NegativeDifficultyIsComputedFromTheGoal) {
    struct Case {
        MissionType goal;
        int km, cp, cpSeconds, duration, target;
        DifficultyMode road;
        float expected;
    };
    // Only the Finish_in_Time row adds cp x cpSeconds to the duration; the other goals leave it
    // out. That row comes to (36 - 84) x 1.5 + 40 = -32, so the floor of 20 does not hold for this
    // goal. The weak overtaking row would be 5 / 85 x 700 - 330, about -289, and is raised to 20.
    const Case cases[] = {
        // ((3000 x 1.2) / (40 + 2 x 30) - 84) x 1.5 + 40
        {MissionType::Finish_in_Time, 3, 2, 30, 40, -1, DifficultyMode::OneWay,
         (3000 * 1.2f / 100 - 84) * 1.5f + 40},
        // max(20, 50 / 85 x 700 - 330)
        {MissionType::Y_Overtakes_in_X_Secs, 3, 2, 10, 90, 50, DifficultyMode::OneWay,
         50.0f / 85 * 700 - 330},
        // a weak goal is never rated below 20
        {MissionType::Y_Overtakes_in_X_Secs, 3, 2, 10, 90, 5, DifficultyMode::OneWay, 20},
        // 8 x 200 / (45 - 8)
        {MissionType::Y_MaxCombo_in_X_Secs, 2, 2, 10, 45, 8, DifficultyMode::OneWay, 8 * 200.0f / 37},
        // ((6000 x 1.2) / 110 - 84) x 1.5 + 40, then x 1.2 on the two-way road
        {MissionType::Y_Distance_in_X_Secs, 6, 2, 10, 110, 3, DifficultyMode::TwoWay,
         ((6000 * 1.2f / 110 - 84) * 1.5f + 40) * 1.2f},
    };
    for (const Case& c : cases) {
        // The trailing -1 is what makes the constructor compute the difficulty.
        const Mission m(c.goal, c.km, c.cp, c.cpSeconds, c.duration, c.target, Location::Highway, c.road,
                        TimeOfDay::Noon, 1, 100, 10, -1);
        EXPECT_FLOAT_EQ(m.missionDifficulty, c.expected) << EnumName(c.goal) << " target " << c.target;
    }
}

using MissionRewards = FreshHolders;

TEST_F(MissionRewards, ReplayPaysATwentiethOfTheCashBetween50And1000) {
    struct Case {
        int cash, first, replay;
    };
    // 500 / 20 = 25 is raised to 50; 150000 / 20 = 7500 is capped at 1000.
    for (const Case c : {Case{500, 500, 50}, {15000, 15000, 750}, {150000, 150000, 1000}}) {
        for (const bool doubleCash : {false, true}) {
            PlayerStats.hasPermanentDoubleCash = doubleCash;
            // Doubling comes after the limits of 50 and 1000. A replay of the 500 mission
            // therefore pays 100 with double cash, and one of the 150000 mission pays 2000.
            const int k = doubleCash ? 2 : 1;
            Mission m;
            m.cashReward = c.cash;
            m.goldReward = 7;
            SCOPED_TRACE(testing::Message() << "cash " << c.cash << (doubleCash ? ", double cash" : ""));
            // Any state that is not completed pays the full amount, even a locked one: the reward
            // depends on completion and not on whether the mission can be played.
            for (const MissionState s :
                 {MissionState::ReadyEasy, MissionState::LockedHard, MissionState::ReadyHard}) {
                m.missionState = s;
                EXPECT_EQ(m.GetCashReward(), c.first * k) << EnumName(s);
            }
            for (const MissionState s : {MissionState::Completed, MissionState::CompletedWithStar}) {
                m.missionState = s;
                EXPECT_EQ(m.GetCashReward(), c.replay * k) << EnumName(s);
            }
            // The mission is still CompletedWithStar here, so this shows that neither a replay nor
            // double cash changes the gold.
            EXPECT_EQ(m.GetGoldReward(), 7);
        }
    }
}

}  // namespace
