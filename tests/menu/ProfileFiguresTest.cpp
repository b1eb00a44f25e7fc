// The profile panel's figures as a player reads them: the grade bands on the km/h average in
// float arithmetic, the unit texts, the shown times, the level bars and the guards against
// damaged saved numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/FreshHolders.h"
#include "menu/ProfileFigures.h"

namespace {
class ProfileFiguresTest : public FreshHolders {};

// Fills in the three totals that the average and the grade are worked out from and leaves the rest
// at their defaults. Distance is in kilometres and time in seconds, whatever unit is shown later.
PlayerStatsHolder Rides(int count, int playSeconds, float km) {
    PlayerStatsHolder s;
    s.lifetimePlayCount = count;
    s.lifetimePlayTime = playSeconds;
    s.lifetimeDistanceTraveled = km;
    return s;
}
}  // namespace

TEST_F(ProfileFiguresTest, TheGradeFollowsTheKmhAverageWhateverTheUnit) {
    struct Case {
        int rides, seconds;
        float km;
        SpeedUnit unit;
        const char *grade, *average, *distance;
    };
    // The average divides by the shown time, which is 1.44 times the saved seconds: 125 s count as
    // 180 s, so 13 km come to 13 / 0.05 h = 260 km/h. In the 11 s row 0.1 km over 15.84 s gives
    // 22.73. Miles change just the texts: 8.5 km make 170 km/h and grade B-, though the shown
    // 105.63 would fall in the D+ band.
    const Case cases[] = {
        // clang-format off
        {3, 125, 13, SpeedUnit::Kmh, "A", "260.00 KMH", "13.00 KM"},  // exactly 260 is not above it
        {3, 125, 13, SpeedUnit::Mph, "A", "161.56 MPH", "8.08 MI."},
        {3, 125, 3, SpeedUnit::Kmh, "F", "60.00 KMH", "3.00 KM"},     // exactly 60 is not above it
        {3, 125, 8.5f, SpeedUnit::Mph, "B-", "105.63 MPH", "5.28 MI."},
        {3, 125, 13.1f, SpeedUnit::Kmh, "A+", "262.00 KMH", "13.10 KM"},
        {3, 10, 13, SpeedUnit::Kmh, "F", "0.00 KMH", "13.00 KM"},     // 10 s: no average
        {3, 11, 0.1f, SpeedUnit::Kmh, "F", "22.73 KMH", "0.10 KM"},  // 11 s: a real average
        {2, 125, 13, SpeedUnit::Kmh, "-", "260.00 KMH", "13.00 KM"},  // two rides: no grade
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rides << " rides, " << c.seconds << " s, " << c.km << " km");
        const ProfileFigures f = ComputeProfileFigures(Rides(c.rides, c.seconds, c.km), c.unit);
        EXPECT_EQ(f.grade, c.grade);
        EXPECT_EQ(f.averageSpeed, c.average);
        EXPECT_EQ(f.totalDistance, c.distance);
    }
}

TEST_F(ProfileFiguresTest, EveryGradeBandStartsJustAboveItsFigure) {
    const std::pair<float, const char*> bands[] = {
        {260, "A+"}, {240, "A"}, {220, "A-"}, {200, "B+"}, {180, "B"}, {160, "B-"},
        {140, "C+"}, {125, "C"}, {110, "C-"}, {90, "D+"},  {75, "D"},  {60, "D-"},
    };
    for (auto [above, grade] : bands) {
        SCOPED_TRACE(grade);
        // The next float above the figure earns the grade and the figure itself does not, so a
        // comparison loosened to greater-or-equal fails here. The 1000 only gives the direction of
        // the step.
        EXPECT_EQ(ProfileGrade(3, std::nextafter(above, 1000.0f)), grade);
        EXPECT_NE(ProfileGrade(3, above), grade);
    }
    EXPECT_EQ(ProfileGrade(3, 0), "F");
}

TEST_F(ProfileFiguresTest, TimesShowAsTheRideCountsThem) {
    PlayerStatsHolder s = Rides(3, 125, 13);
    EXPECT_EQ(ComputeProfileFigures(s, SpeedUnit::Kmh).playTime, "00:03:00");
    // 1000 s are shown as 1440 s, or 24 minutes. The two timers are not stretched: 10.9 s lose
    // their fraction and show as 10, and 3725.5 s read 1 h 2 min 5 s.
    s.lifetimePlayTime = 1000;
    s.lifetimeOpposingLaneTimer = 10.9f;
    s.lifetimeWheelieTimer = 3725.5f;
    const ProfileFigures f = ComputeProfileFigures(s, SpeedUnit::Kmh);
    EXPECT_EQ(f.playTime, "00:24:00");
    EXPECT_EQ(f.opposingLane, "00:00:10");
    EXPECT_EQ(f.wheelie, "01:02:05");
    s.lifetimeMaxSpeed = 300;
    EXPECT_EQ(ComputeProfileFigures(s, SpeedUnit::Kmh).maxSpeed, "300.00 KMH");
    EXPECT_EQ(ComputeProfileFigures(s, SpeedUnit::Mph).maxSpeed, "186.41 MPH");
}

TEST_F(ProfileFiguresTest, TheLevelBarsDivideByTheLevelsNeed) {
    // Level 1 needs 5330 points and level 2 needs 8020, so 2665 and 4010 both fill half a bar.
    const struct {
        int level, experience;
        float bar;
    } cases[] = {{1, 2665, 0.5f}, {1, 0, 0}, {2, 4010, 0.5f}, {2, 8020, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerStatsHolder s;
        s.level = c.level;
        s.experience = c.experience;
        const ProfileFigures f = ComputeProfileFigures(s, SpeedUnit::Kmh);
        EXPECT_FLOAT_EQ(f.levelProgress, c.bar);
        EXPECT_EQ(f.level, std::to_string(c.level));
    }
    // A level far beyond any ride's reach still gives a finite bar.
    PlayerStatsHolder s;
    s.level = INT_MAX;
    s.experience = INT_MAX;
    EXPECT_TRUE(std::isfinite(ComputeProfileFigures(s, SpeedUnit::Kmh).levelProgress));
}

TEST_F(ProfileFiguresTest, DamagedSavedNumbersShowWithinRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Not-a-number, infinite and negative values count as 0, while a finite value that is too
    // large is held at the limit. The distance then shows 2147483648, because a float cannot hold
    // INT_MAX and rounds it to 2^31; the time is in whole seconds and stops at 2147483647.
    const struct {
        const char* what;
        float value;
        const char* shown;
        const char* time;
    } cases[] = {
        {"not a number", nan, "0.00 KM", "00:00:00"},
        {"infinite", inf, "0.00 KM", "00:00:00"},
        {"below zero", -5, "0.00 KM", "00:00:00"},
        {"beyond the int range", 1e30f, "2147483648.00 KM", "596523:14:07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerStatsHolder s = Rides(3, 125, c.value);
        s.lifetimeMaxSpeed = c.value;
        s.lifetimeOpposingLaneTimer = c.value;
        const ProfileFigures f = ComputeProfileFigures(s, SpeedUnit::Kmh);
        EXPECT_EQ(f.totalDistance, c.shown);
        EXPECT_NE(f.averageSpeed.find("KMH"), std::string::npos);
        EXPECT_NE(f.grade, "");
        EXPECT_EQ(f.opposingLane, c.time);
    }
    // A play time whose shown figure passes the int range shows the largest time.
    PlayerStatsHolder s = Rides(3, INT_MAX, 13);
    EXPECT_EQ(ComputeProfileFigures(s, SpeedUnit::Kmh).playTime, "596523:14:07");
    EXPECT_EQ(ProfileWholeSeconds(nan), 0);
    EXPECT_EQ(ProfileWholeSeconds(-inf), 0);
    // Infinity gives 0 and not the largest int, unlike the finite 1e12 below: it is treated as
    // damage, not as a very long time.
    EXPECT_EQ(ProfileWholeSeconds(inf), 0);
    EXPECT_EQ(ProfileWholeSeconds(1e12), INT_MAX);
}
