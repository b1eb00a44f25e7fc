/*
 * Checks the text forms and small comparisons the game's screens rely on: grouped whole numbers,
 * durations, miles, rounded decimals, colour equality and graphics tiers. Most tests walk a table
 * of inputs and expected results and name the failing input. The tables lean on the edges, such as
 * the first value that needs another digit group, the ends of the int range and exact rounding
 * ties. Only the graphics test touches shared state, so it alone runs on the fixture with fresh
 * holders.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "FreshHolders.h"
#include "core/UtilityFormats.h"

namespace {

// 999 and 1000 sit on either side of the first comma, and -999 must not become "-,999". INT_MIN is
// listed because its magnitude, 2,147,483,648, does not fit in an int, so simply negating the
// value would overflow.
TEST(UtilityFormats, IntToStrGroupsThousandsAndKeepsTheSign) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-1234567, "-1,234,567"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::IntToStr(c.value), c.text) << c.value;
}

// 3725 is 1 hour, 2 minutes and 5 seconds. Hours are not taken modulo 24, so 90000 seconds give 25
// hours, and two digits are a minimum, as 100 hours shows.
TEST(UtilityFormats, SecondsToStrPadsEachPartAndNeverWrapsHours) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},    {60, "00:01:00"},
        {3599, "00:59:59"},  {3600, "01:00:00"},  {3725, "01:02:05"},
        {86400, "24:00:00"}, {90000, "25:00:00"}, {360000, "100:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::SecondsToStr(c.seconds), c.text) << c.seconds;
}

TEST(UtilityFormats, SpeedAndDistanceUseTheSameMileFactor) {
    EXPECT_FLOAT_EQ(Utility::KmhToMph(100), 62.1371f);
    EXPECT_FLOAT_EQ(Utility::KmToMiles(1), 0.621371f);
    EXPECT_EQ(Utility::KmhToMph(0), 0);
}

TEST(UtilityFormats, ColoursCompareChannelByChannelWithARelativeTolerance) {
    const engine::Color base{0.5f, 0.25f, 1.0f, 1.0f};
    EXPECT_TRUE(Utility::CompareColorEquality(base, base));
    // Within one part in a million of the larger value.
    EXPECT_TRUE(Utility::CompareColorEquality(base, {0.5f, 0.25f, 1.0f - 1e-7f, 1.0f}));
    // A difference of 0.001 is a thousand times the allowed millionth. The next two lines do the
    // same for alpha and red, so one differing channel is enough.
    EXPECT_FALSE(Utility::CompareColorEquality(base, {0.5f, 0.25f, 0.999f, 1.0f}));
    EXPECT_FALSE(Utility::CompareColorEquality(base, {0.5f, 0.25f, 1.0f, 0.99f}));
    EXPECT_FALSE(Utility::CompareColorEquality(base, {0.51f, 0.25f, 1.0f, 1.0f}));
    // Near zero only a few denormals of slack remain.
    const float tiny = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(Utility::CompareColorEquality({0, 0, 0, 0}, {tiny, 0, 0, 0}));
    // The tolerance shrinks with the values: a millionth of 1e-30 is 1e-36, far less than the
    // difference itself.
    EXPECT_FALSE(Utility::CompareColorEquality({0, 0, 0, 0}, {1e-30f, 0, 0, 0}));
}

using UtilityQuality = FreshHolders;

// All nine pairs are listed. A tier is refused only when it is above the setting, so Low is
// allowed everywhere and High only at High.
TEST_F(UtilityQuality, TierIsAllowedAtItsOwnOrAHigherQualitySetting) {
    const struct {
        GraphicsQuality setting;
        GraphicsQuality tier;
        bool allowed;
    } cases[] = {
        {GraphicsQuality::High, GraphicsQuality::High, true},
        {GraphicsQuality::High, GraphicsQuality::Medium, true},
        {GraphicsQuality::High, GraphicsQuality::Low, true},
        {GraphicsQuality::Medium, GraphicsQuality::High, false},
        {GraphicsQuality::Medium, GraphicsQuality::Medium, true},
        {GraphicsQuality::Medium, GraphicsQuality::Low, true},
        {GraphicsQuality::Low, GraphicsQuality::High, false},
        {GraphicsQuality::Low, GraphicsQuality::Medium, false},
        {GraphicsQuality::Low, GraphicsQuality::Low, true},
    };
    for (const auto& c : cases) {
        Globals.graphicsQuality = c.setting;
        EXPECT_EQ(Utility::IsGfxQualityAllowed(c.tier), c.allowed)
            << "setting " << EnumName(c.setting) << ", tier " << EnumName(c.tier);
    }
}

TEST(UtilityFormats, FixedToStrRoundsTheFloatsOwnValueHalfAwayFromZero) {
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.242742f, 1, "1.2"},
        {2.485484f, 1, "2.5"},
        {0.0f, 1, "0.0"},
        {-0.0f, 1, "0.0"},
        {0.04f, 1, "0.0"},
        {-0.04f, 1, "0.0"},  // no "-0.0"
        {0.25f, 1, "0.3"},   // exact ties go away from zero
        {2.25f, 1, "2.3"},
        {-0.25f, 1, "-0.3"},
        {0.35f, 1, "0.3"},  // the float is 0.34999999; rounding in float arithmetic would give 0.4
        {0.15f, 1, "0.2"},  // the float is 0.15000001
        {9.96f, 1, "10.0"},
        {-9.96f, 1, "-10.0"},
        {621.371f, 1, "621.4"},
        {123456.7f, 1, "123456.7"},
        {16777216.0f, 1, "16777216.0"},
        {3.0e20f, 1, "300000006012263202816.0"},  // every digit of the float
        {62.1371f, 2, "62.14"},
        {0.125f, 2, "0.13"},
        {1.5f, 0, "2"},
        {-2.5f, 0, "-3"},
        {0.5f, 3, "0.500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utility::FixedToStr(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    // Values that are not finite have no digits to round, so they give fixed words whatever the
    // number of decimals.
    EXPECT_EQ(Utility::FixedToStr(std::numeric_limits<float>::quiet_NaN(), 1), "NaN");
    EXPECT_EQ(Utility::FixedToStr(std::numeric_limits<float>::infinity(), 1), "Infinity");
    EXPECT_EQ(Utility::FixedToStr(-std::numeric_limits<float>::infinity(), 1), "-Infinity");
}

}  // namespace
