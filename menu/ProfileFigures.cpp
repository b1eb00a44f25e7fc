/*
 * Turns the saved lifetime stats into the strings and the bar fraction of the profile panel.
 * ComputeProfileFigures first bounds the saved distance and speeds, then formats them in the
 * chosen unit. The average and the grade are worked out in km/h whatever the unit, so switching
 * units changes the labels but not the grade.
 */
#include "menu/ProfileFigures.h"

#include <climits>
#include <cmath>

#include "core/GameStateManager.h"
#include "core/PlayerStats.h"
#include "core/UtilityFormats.h"
#include "core/UtilityProgression.h"

namespace {

// A saved float as the panel uses it: not finite gives 0, the rest is kept within 0..INT_MAX.
float Sane(float value) {
    // Finiteness is tested first because comparisons with NaN are false, so the sign test alone
    // would let it through.
    if (!std::isfinite(value) || value < 0) return 0;
    return std::fmin(value, static_cast<float>(INT_MAX));
}

std::string TwoDecimals(float value, const char* unit) { return Utility::FixedToStr(value, 2) + unit; }

struct GradeBand {
    float above;
    const char* grade;
};
// Must stay in falling order, since the first band exceeded wins. An average of exactly 125 is not
// above 125 and so gets C-, the band above 110.
constexpr GradeBand kGradeBands[] = {
    {260, "A+"}, {240, "A"}, {220, "A-"}, {200, "B+"}, {180, "B"}, {160, "B-"},
    {140, "C+"}, {125, "C"}, {110, "C-"}, {90, "D+"},  {75, "D"},  {60, "D-"},
};

}  // namespace

int ProfileWholeSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // The limit is tested before the cast because converting an out-of-range double to int is
    // undefined in C++. Within range the fraction is dropped: 59.9 gives 59.
    if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(seconds);
}

float ProfileAverageSpeedKmh(int playTimeSeconds, float distanceKm) {
    // This also keeps zero and negative times away from the division below. The 1000 turns
    // kilometres into metres: 10 km in 500 s is 20 m/s, which msToKmhFactor then scales.
    if (playTimeSeconds <= 10) return 0;
    const float average =
        GameStateManager.msToKmhFactor * 1000 * Sane(distanceKm) / static_cast<float>(playTimeSeconds);
    return Sane(average);
}

std::string ProfileGrade(int playCount, float averageKmh) {
    if (playCount < 3) return "-";
    for (const GradeBand& band : kGradeBands)
        if (averageKmh > band.above) return band.grade;
    return "F";
}

ProfileFigures ComputeProfileFigures(const PlayerStatsHolder& s, SpeedUnit unit) {
    const bool miles = unit == SpeedUnit::Mph;
    // Uses the real play time, not the scaled one shown on the panel; the speed factor already
    // carries the scaling.
    const float average = ProfileAverageSpeedKmh(s.lifetimePlayTime, s.lifetimeDistanceTraveled);
    const float distance = Sane(s.lifetimeDistanceTraveled);
    const float maxSpeed = Sane(s.lifetimeMaxSpeed);
    // The shown play time agrees with the shown speeds: real seconds x 3.6 x 0.4, in floats as
    // the ride's figures are (125 s show as 180).
    const float shownPlayTime = static_cast<float>(s.lifetimePlayTime) * 3.6f * 0.4f;

    ProfileFigures f;
    f.playCount = Utility::IntToStr(s.lifetimePlayCount);
    f.playTime = Utility::SecondsToStr(ProfileWholeSeconds(shownPlayTime));
    f.totalDistance =
        miles ? TwoDecimals(Utility::KmToMiles(distance), " MI.") : TwoDecimals(distance, " KM");
    f.maxSpeed = miles ? TwoDecimals(Utility::KmhToMph(maxSpeed), " MPH") : TwoDecimals(maxSpeed, " KMH");
    f.averageSpeed = miles ? TwoDecimals(Utility::KmhToMph(average), " MPH") : TwoDecimals(average, " KMH");
    f.totalOvertakes = Utility::IntToStr(s.lifetimeOvertakes);
    f.opposingLane = Utility::SecondsToStr(ProfileWholeSeconds(s.lifetimeOpposingLaneTimer));
    f.wheelie = Utility::SecondsToStr(ProfileWholeSeconds(s.lifetimeWheelieTimer));
    f.totalCrashes = Utility::IntToStr(s.lifetimeCrashes);
    f.totalContinues = Utility::IntToStr(s.lifetimeContinued);
    f.cashCollected = Utility::IntToStr(s.lifetimeCash);
    f.goldCollected = Utility::IntToStr(s.lifetimeGold);
    f.grade = ProfileGrade(s.lifetimePlayCount, average);
    f.level = std::to_string(s.level);
    // The level's need never overflows (it saturates) and is always above 0.
    const int needed = Utility::CalculateExpToNextLevel(s.level);
    // The casts come before the division, as whole numbers would truncate: 250 of 1000 gives 0.25
    // here and would give 0 in ints.
    f.levelProgress = needed > 0 ? static_cast<float>(s.experience) / static_cast<float>(needed) : 0;
    return f;
}
