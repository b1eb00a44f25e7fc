// What the profile panel shows, worked out once when it opens: the lifetime figures as their
// labels read, the average speed with its letter grade, and the level with its bar. Kept apart
// from the widgets so the figures read as a table and can be checked one by one.
#pragma once
#include <string>

#include "core/Enums.h"

struct PlayerStatsHolder;

struct ProfileFigures {
    std::string playCount, playTime, totalDistance, maxSpeed, averageSpeed, totalOvertakes, opposingLane,
        wheelie, totalCrashes, totalContinues, cashCollected, goldCollected, grade, level;
    float levelProgress = 0;  // experience over the experience the level needs, for both bars
};

// The average speed in km/h: the distance over the real play time, scaled as the ride's shown
// speeds are; 0 for 10 s of play or less. A saved value that is not a number, is infinite or is
// beyond the int range counts as 0 or as the largest figure.
float ProfileAverageSpeedKmh(int playTimeSeconds, float distanceKm);
// "A+" to "F" by the first band the km/h average is strictly above; "-" below 3 rides.
std::string ProfileGrade(int playCount, float averageKmh);
// Seconds as the panel counts them: a float taken to whole seconds within 0..INT_MAX (not a
// number: 0).
int ProfileWholeSeconds(double seconds);

ProfileFigures ComputeProfileFigures(const PlayerStatsHolder& stats, SpeedUnit unit);
