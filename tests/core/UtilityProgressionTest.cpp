/*
 * Checks the arithmetic behind levelling: experience needed and earned, level awards, and the
 * price of continuing. Most cases pass their inputs as arguments, while the cash and continue
 * tests first set a field on PlayerStats or GameStateManager, because those results also depend on
 * that state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "FreshHolders.h"
#include "core/UtilityProgression.h"

namespace {

using UtilityProgression = FreshHolders;

TEST_F(UtilityProgression, ExperienceToNextLevel) {
    struct Case {
        int level, experience;
    };
    // The four rows fit 480 * level * level + 1250 * level + 3600: level 2 gives 1920 + 2500 +
    // 3600 = 8020.
    for (const Case c : {Case{1, 5330}, {2, 8020}, {10, 64100}, {0, 3600}}) {
        EXPECT_EQ(Utility::CalculateExpToNextLevel(c.level), c.experience) << "level " << c.level;
    }
    // A level from a damaged profile gives the largest value rather than overflowing.
    EXPECT_EQ(Utility::CalculateExpToNextLevel(INT_MAX), INT_MAX);
}

TEST_F(UtilityProgression, MissionExperienceCountsThroughBothWorlds) {
    struct Case {
        int world, mission, experience;
    };
    // m = 1 for the first mission of world 0, 43 for the first of world 1, 78 for the last.
    for (const Case c : {Case{0, 0, 5650},
                         {0, 41, 100 * 42 * 42 + 1050 * 42 + 4500},
                         {1, 0, 100 * 43 * 43 + 1050 * 43 + 4500},
                         {1, 35, 100 * 78 * 78 + 1050 * 78 + 4500}}) {
        // World 0 holds 42 missions and mission counts from zero, so m = 42 * world + mission + 1;
        // the last row is 42 + 35 + 1 = 78.
        EXPECT_EQ(Utility::CalculateExpRewardForMission(c.world, c.mission), c.experience)
            << "world " << c.world << " mission " << c.mission;
    }
}

TEST_F(UtilityProgression, LevelCashIsDoubledByThePermanentDoubleCash) {
    EXPECT_EQ(Utility::CalculateLevelAwardCash(5), 500);
    PlayerStats.hasPermanentDoubleCash = true;
    EXPECT_EQ(Utility::CalculateLevelAwardCash(5), 1000);
}

TEST_F(UtilityProgression, LevelGoldRisesEveryTenLevels) {
    struct Case {
        int level, gold;
    };
    // The rows fit level / 10 + 1 in whole numbers, so 19 still gives 2 and 20 gives 3.
    for (const Case c : {Case{1, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {40, 5}}) {
        EXPECT_EQ(Utility::CalculateLevelAwardGold(c.level), c.gold) << "level " << c.level;
    }
}

TEST_F(UtilityProgression, ContinuePriceRisesByTwoGoldPerContinueUsed) {
    for (const auto& [used, price] : {std::pair{0, 1}, {1, 3}, {2, 5}}) {
        GameStateManager.usedLifeCount = used;
        EXPECT_EQ(Utility::GetContinuePrice(), price) << used << " continues used";
    }
}

}  // namespace
