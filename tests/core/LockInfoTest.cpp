/*
 * Pins the lock table's default levels and prices, and the rules that open a road kind or a
 * combination of location and time of day. A road kind opens by player level or by its own owned
 * flag, while a location and time opens by its flag alone. The tests use freshly built
 * LockInfoHolder objects and share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "core/LockInfo.h"

namespace {

TEST(LockInfo, FeatureGatesAndRoadKindLevels) {
    const LockInfoHolder lock;
    EXPECT_EQ(lock.hornLevelRequirement, 4);
    EXPECT_EQ(lock.wheelieLevelRequirement, 8);
    EXPECT_EQ(lock.lookLevelRequirement, 26);
    struct Case {
        GameMode mode;
        DifficultyMode road;
        int level;
    };
    // The first element has to name Case, because a braced list of unnamed braces gives the loop
    // no type to deduce.
    for (const Case c : {Case{GameMode::Endless, DifficultyMode::OneWay, 2},
                         {GameMode::Endless, DifficultyMode::TwoWay, 20},
                         {GameMode::TimeTrial, DifficultyMode::OneWay, 6},
                         {GameMode::TimeTrial, DifficultyMode::TwoWay, 24},
                         {GameMode::Relax, DifficultyMode::OneWay, 14},
                         {GameMode::Relax, DifficultyMode::TwoWay, 32}}) {
        SCOPED_TRACE(testing::Message() << EnumName(c.mode) << " " << EnumName(c.road));
        // One level below and the exact level together pin the limit as inclusive: Endless one-way
        // is closed at 1 and open at 2.
        EXPECT_FALSE(lock.IsRoadKindOpen(c.mode, c.road, c.level - 1));
        EXPECT_TRUE(lock.IsRoadKindOpen(c.mode, c.road, c.level));
    }
    // Career has no level gate on either road kind, so level 1 is enough.
    for (const DifficultyMode road : {DifficultyMode::OneWay, DifficultyMode::TwoWay})
        EXPECT_TRUE(lock.IsRoadKindOpen(GameMode::Career, road, 1));
}

// Level 1 is below each of the four requirements used here, so only the flag can open anything.
// The two-way time trial opens although it asks for level 24, and neither its one-way twin nor the
// other modes' two-way roads follow.
TEST(LockInfo, AKeyUnlockOpensOnlyItsOwnRoadKind) {
    LockInfoHolder lock;
    lock.timeTrialTwoWayLevelOwned = true;
    EXPECT_TRUE(lock.IsRoadKindOpen(GameMode::TimeTrial, DifficultyMode::TwoWay, 1));
    EXPECT_FALSE(lock.IsRoadKindOpen(GameMode::TimeTrial, DifficultyMode::OneWay, 1));
    EXPECT_FALSE(lock.IsRoadKindOpen(GameMode::Endless, DifficultyMode::TwoWay, 1));
    EXPECT_FALSE(lock.IsRoadKindOpen(GameMode::Relax, DifficultyMode::TwoWay, 1));
}

TEST(LockInfo, LocationAndTimeOfDayPricesLevelsAndOwnedFlags) {
    LockInfoHolder lock;
    struct Case {
        Location location;
        TimeOfDay time;
        // Pointers to members tie a combination to its flag, price and level fields, so one loop
        // can check them and a field wired to the wrong combination shows up.
        bool LockInfoHolder::*owned;
        int price, level;
        int LockInfoHolder::*priceField;
        int LockInfoHolder::*levelField;
    };
    using L = LockInfoHolder;
    // clang-format off
    const Case cases[] = {
        {Location::Highway, TimeOfDay::Evening, &L::highwayEveningOwned, 3000,  10, &L::highwayEveningPrice, &L::highwayEveningLevelRequirement},
        {Location::Highway, TimeOfDay::Night,   &L::highwayNightOwned,   10000, 16, &L::highwayNightPrice,   &L::highwayNightLevelRequirement},
        {Location::Desert,  TimeOfDay::Noon,    &L::desertNoonOwned,     5000,  12, &L::desertNoonPrice,     &L::desertNoonLevelRequirement},
        {Location::Desert,  TimeOfDay::Evening, &L::desertEveningOwned,  10000, 18, &L::desertEveningPrice,  &L::desertEveningLevelRequirement},
        {Location::Desert,  TimeOfDay::Night,   &L::desertNightOwned,    20000, 28, &L::desertNightPrice,    &L::desertNightLevelRequirement},
        {Location::City,    TimeOfDay::Noon,    &L::cityNoonOwned,       12000, 22, &L::cityNoonPrice,       &L::cityNoonLevelRequirement},
        {Location::City,    TimeOfDay::Evening, &L::cityEveningOwned,    25000, 30, &L::cityEveningPrice,    &L::cityEveningLevelRequirement},
        {Location::City,    TimeOfDay::Night,   &L::cityNightOwned,      50000, 36, &L::cityNightPrice,      &L::cityNightLevelRequirement},
        {Location::Winter,  TimeOfDay::Noon,    &L::winterNoonOwned,     20000, 34, &L::winterNoonPrice,     &L::winterNoonLevelRequirement},
        {Location::Winter,  TimeOfDay::Evening, &L::winterEveningOwned,  40000, 38, &L::winterEveningPrice,  &L::winterEveningLevelRequirement},
        {Location::Winter,  TimeOfDay::Night,   &L::winterNightOwned,    80000, 40, &L::winterNightPrice,    &L::winterNightLevelRequirement},
    };
    // clang-format on
    EXPECT_TRUE(lock.IsLocationTimeOwned(Location::Highway, TimeOfDay::Noon));  // always open
    // With the flags closed at the start, each row opens its own flag, compares all eleven
    // combinations and closes it again. Leaving it open would make the next row find two
    // combinations owned.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.location) << " " << EnumName(c.time));
        EXPECT_EQ(lock.*c.priceField, c.price);
        EXPECT_EQ(lock.*c.levelField, c.level);
        EXPECT_FALSE(lock.*c.owned);
        EXPECT_FALSE(lock.IsLocationTimeOwned(c.location, c.time));
        lock.*c.owned = true;
        // Rows are told apart by address, which works because both loops take references into the
        // same array; copies would never compare equal.
        for (const Case& other : cases)  // the flag opens its own combination and no other
            EXPECT_EQ(lock.IsLocationTimeOwned(other.location, other.time), &other == &c)
                << "also " << EnumName(other.location) << " " << EnumName(other.time);
        lock.*c.owned = false;
    }
}

}  // namespace
