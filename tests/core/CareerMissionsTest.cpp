/*
 * Pins down the missions returned by BuildCareerMissions() from four sides: sums of the number
 * columns, counts per category, the starting state of each row and a few rows in full. The sums
 * reveal a single changed number, but not two changes that cancel out or two rows that changed
 * places; the counts and the full rows narrow that gap. The expected numbers are written out by
 * hand, so a deliberate change to a mission has to be made here as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/CareerMissions.h"

namespace {

struct WorldSums {
    // The field names serve as labels in the expected values below, which must keep this order
    // because designated initializers require it.
    long long cash = 0, gold = 0, km = 0, checkpoints = 0, checkpointSeconds = 0, duration = 0, target = 0,
              star = 0;
    double difficulty = 0;
};

// Adds up the columns as they stand. A mission without a target holds -1 there, so each such row
// lowers the target sum by one.
WorldSums Sum(const std::vector<Mission>& world) {
    WorldSums s;
    for (const Mission& m : world) {
        s.cash += m.cashReward;
        s.gold += m.goldReward;
        s.km += m.totalDistanceInKm;
        s.checkpoints += m.cpCount;
        s.checkpointSeconds += m.cpTimeIncrement;
        s.duration += m.duration;
        s.target += m.targetCount;
        s.star += m.timeForGold;
        s.difficulty += m.missionDifficulty;
    }
    return s;
}

TEST(CareerMissions, EachWorldMatchesItsColumnSums) {
    const auto worlds = BuildCareerMissions();
    // Later lines index worlds 0 and 1, so any other number of worlds has to stop the test here.
    ASSERT_EQ(worlds.size(), 2u);
    struct Case {
        size_t missions;
        WorldSums sums;
    };
    const Case cases[] = {
        {42,
         {.cash = 389450,
          .gold = 236,
          .km = 238,
          .checkpoints = 104,
          .checkpointSeconds = 965,
          .duration = 2400,
          .target = 434,
          .star = 650,
          .difficulty = 4785}},
        {36,
         {.cash = 2213000,
          .gold = 1723,
          .km = 496,
          .checkpoints = 109,
          .checkpointSeconds = 1006,
          .duration = 3002,
          .target = 724,
          .star = 695,
          .difficulty = 9935}},
    };
    for (size_t w = 0; w < 2; ++w) {
        SCOPED_TRACE(testing::Message() << "world " << w);
        // A missing or extra mission stops the test before the sums, which would otherwise all
        // differ and hide the real cause.
        ASSERT_EQ(worlds[w].size(), cases[w].missions);
        const WorldSums got = Sum(worlds[w]);
        const WorldSums& want = cases[w].sums;
        EXPECT_EQ(got.cash, want.cash);
        EXPECT_EQ(got.gold, want.gold);
        EXPECT_EQ(got.km, want.km);
        EXPECT_EQ(got.checkpoints, want.checkpoints);
        EXPECT_EQ(got.checkpointSeconds, want.checkpointSeconds);
        EXPECT_EQ(got.duration, want.duration);
        EXPECT_EQ(got.target, want.target);
        EXPECT_EQ(got.star, want.star);
        EXPECT_DOUBLE_EQ(got.difficulty, want.difficulty);
    }
}

TEST(CareerMissions, GoalPlaceAndLightCounts) {
    // Goals are counted over both worlds together, while places, roads and lights are keyed by
    // world as well.
    std::map<MissionType, int> goals;
    std::map<std::pair<int, Location>, int> places;
    std::map<std::pair<int, DifficultyMode>, int> roads;
    std::map<std::pair<int, TimeOfDay>, int> lights;
    const auto worlds = BuildCareerMissions();
    for (int w = 0; w < 2; ++w) {
        for (const Mission& m : worlds[static_cast<size_t>(w)]) {
            ++goals[m.missionType];
            ++places[{w, m.location}];
            ++roads[{w, m.difficultyMode}];
            ++lights[{w, m.timeOfDay}];
        }
    }
    // The four goal counts add up to 78, which is the 42 and 36 missions of the two worlds, so no
    // mission has another goal.
    EXPECT_EQ(goals[MissionType::Finish_in_Time], 38);
    EXPECT_EQ(goals[MissionType::Y_Distance_in_X_Secs], 18);
    EXPECT_EQ(goals[MissionType::Y_Overtakes_in_X_Secs], 16);
    EXPECT_EQ(goals[MissionType::Y_MaxCombo_in_X_Secs], 6);
    // Each row adds up to the size of its world: 17 + 10 + 7 + 8 = 42 and 12 + 8 + 11 + 5 = 36.
    // The light counts below do the same, so moving a mission changes two numbers in a row.
    const int placeCounts[2][4] = {{17, 10, 7, 8}, {12, 8, 11, 5}};  // Highway, Desert, City, Winter
    const int lightCounts[2][3] = {{19, 16, 7}, {13, 16, 7}};        // Noon, Evening, Night
    const int twoWayCounts[2] = {14, 13};
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE(testing::Message() << "world " << w);
        // The casts rely on the enumerators having the order given beside the tables. The extra
        // parentheses keep the comma inside the braces from splitting the macro's arguments, and a
        // key that never occurred reads as 0.
        for (int l = 0; l < 4; ++l) EXPECT_EQ((places[{w, static_cast<Location>(l)}]), placeCounts[w][l]);
        for (int t = 0; t < 3; ++t) EXPECT_EQ((lights[{w, static_cast<TimeOfDay>(t)}]), lightCounts[w][t]);
        EXPECT_EQ((roads[{w, DifficultyMode::TwoWay}]), twoWayCounts[w]);
    }
}

TEST(CareerMissions, RowsAreBuiltLockedHardWithNoBestScore) {
    for (const auto& world : BuildCareerMissions()) {
        for (const Mission& m : world) {
            // The table knows nothing of a player's progress, so even the first mission starts out
            // locked.
            EXPECT_EQ(m.missionState, MissionState::LockedHard);
            EXPECT_EQ(m.highestScore, 0);
            // The distance in metres has to follow the one in kilometres, so 3 km must give 3000.
            EXPECT_FLOAT_EQ(m.totalDistanceInMeters, m.totalDistanceInKm * 1000.0f);
        }
    }
}

TEST(CareerMissions, FirstAndLastRowsOfEachWorld) {
    // Kept in a local because the cases below hold references to its missions; a temporary would
    // be gone before they are read.
    const auto worlds = BuildCareerMissions();
    struct Case {
        const Mission& m;
        MissionType goal;
        int km, cp, cpSeconds, duration, target;
        Location location;
        DifficultyMode road;
        TimeOfDay light;
        int gold, cash, star;
        float difficulty;
    };
    // Indexes 41 and 35 are the last rows of worlds with 42 and 36 missions. The fifth case is
    // neither first nor last: it adds a mission with a real target, 10 overtakes, where the other
    // four hold -1.
    const Case cases[] = {
        {worlds[0][0], MissionType::Finish_in_Time, 3, 2, 30, 40, -1, Location::City, DifficultyMode::OneWay,
         TimeOfDay::Noon, 1, 500, 20, 15},
        {worlds[0][41], MissionType::Finish_in_Time, 18, 6, 28, 30, -1, Location::Highway,
         DifficultyMode::TwoWay, TimeOfDay::Night, 18, 40000, 20, 230},
        {worlds[1][0], MissionType::Finish_in_Time, 12, 3, 28, 38, -1, Location::Winter,
         DifficultyMode::OneWay, TimeOfDay::Noon, 20, 22000, 20, 235},
        {worlds[1][35], MissionType::Finish_in_Time, 31, 6, 30, 40, -1, Location::City,
         DifficultyMode::OneWay, TimeOfDay::Noon, 100, 150000, 25, 320},
        {worlds[0][4], MissionType::Y_Overtakes_in_X_Secs, 3, 2, 10, 40, 10, Location::Desert,
         DifficultyMode::OneWay, TimeOfDay::Night, 1, 1000, 10, 30},
    };
    for (const Case& c : cases) {
        // The cash reward differs in all five cases, so it is enough to tell which row failed.
        SCOPED_TRACE(testing::Message() << "cash " << c.cash);
        EXPECT_EQ(c.m.missionType, c.goal);
        EXPECT_EQ(c.m.totalDistanceInKm, c.km);
        EXPECT_EQ(c.m.cpCount, c.cp);
        EXPECT_EQ(c.m.cpTimeIncrement, c.cpSeconds);
        EXPECT_EQ(c.m.duration, c.duration);
        EXPECT_EQ(c.m.targetCount, c.target);
        EXPECT_EQ(c.m.location, c.location);
        EXPECT_EQ(c.m.difficultyMode, c.road);
        EXPECT_EQ(c.m.timeOfDay, c.light);
        EXPECT_EQ(c.m.goldReward, c.gold);
        EXPECT_EQ(c.m.cashReward, c.cash);
        EXPECT_EQ(c.m.timeForGold, c.star);
        EXPECT_FLOAT_EQ(c.m.missionDifficulty, c.difficulty);
    }
}

}  // namespace
