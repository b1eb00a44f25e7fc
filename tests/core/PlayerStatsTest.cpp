/*
 * Fixes what a new profile contains: starting values, flags and dates. The fixture supplies a
 * freshly reset PlayerStats, and the date test builds another one under a clock it controls.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "FreshHolders.h"
#include "core/PlayerStats.h"
#include "engine/platform/Clock.h"

namespace {

using PlayerStatsDefaults = FreshHolders;

TEST_F(PlayerStatsDefaults, FreshProfileStartsAtLevelOneWithEmptyWalletAndFullOfferTimers) {
    EXPECT_EQ(PlayerStats.level, 1);
    EXPECT_EQ(PlayerStats.experience, 0);
    EXPECT_EQ(PlayerStats.totalCash, 0);
    EXPECT_EQ(PlayerStats.totalGold, 0);
    EXPECT_EQ(PlayerStats.totalKeys, 0);
    EXPECT_EQ(PlayerStats.extraLifeCount, 0);
    EXPECT_EQ(PlayerStats.starterKitTime, 10800);
    EXPECT_EQ(PlayerStats.cashPromTime, 10800);
    EXPECT_EQ(PlayerStats.goldPromTime, 10800);
    EXPECT_EQ(PlayerStats.bikePromTime, 10800);
    EXPECT_TRUE(PlayerStats.tryToConnectGPGSAtStart);
    EXPECT_TRUE(PlayerStats.isDailyVideoAwardActive);
    EXPECT_FALSE(PlayerStats.hasPermanentDoubleCash);
    EXPECT_FALSE(PlayerStats.hasAgreedTerms);
}

// Every flag of a fresh profile is off except the two that start on.
TEST_F(PlayerStatsDefaults, OnlyTwoFlagsStartOn) {
    int flagsOn = 0;
    // The field visitor passes fields of several types, so the type is tested at compile time and
    // only bools are counted. A new flag that starts on fails this count even if nobody adds a
    // check for it by name.
    PlayerStats.ForEachField([&](const char*, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, bool>) flagsOn += field ? 1 : 0;
    });
    EXPECT_EQ(flagsOn, 2);
}

TEST_F(PlayerStatsDefaults, DatesDefaultToTheLocalTimeWhenTheProfileIsCreated) {
    // 2026-03-01 12:00 UTC, two hours ahead locally.
    engine::ManualWallClock clock(1'772'366'400'000'000LL, 7200);
    engine::SetWallClock(&clock);
    // The date defaults are read from the clock when the object is built, so the profile must be
    // created again after the manual clock is installed.
    PlayerStats = {};
    const engine::DateTime now = engine::DateTime::Now();
    // The clock is a local variable, so it is unhooked before it goes out of scope.
    engine::SetWallClock(nullptr);

    EXPECT_EQ(now.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(PlayerStats.firstTimeTheGameOpened, now);
    EXPECT_EQ(PlayerStats.nextDailyBonusTime, now);
    EXPECT_EQ(PlayerStats.timeForNextDailyVideoAward, now);
}

}  // namespace
