#include "core/UtilityProgression.h"

#include <climits>

#include "core/GameStateManager.h"
#include "core/PlayerStats.h"

namespace {

// The quadratic formulas are worked in doubles (exact far beyond the int range of their results)
// so that a level from a damaged profile gives the largest value instead of overflowing.
int Saturate(double value) {
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

double Square(double x) { return x * x; }

}  // namespace

namespace Utility {

int GetContinuePrice() { return Saturate(2.0 * GameStateManager.usedLifeCount + 1); }

int CalculateLevelAwardCash(int level) {
    const double cash = level * 100.0;
    return Saturate(PlayerStats.hasPermanentDoubleCash ? cash * 2 : cash);
}

int CalculateLevelAwardGold(int level) { return level / 10 + 1; }

int CalculateExpToNextLevel(int level) { return Saturate(480 * Square(level) + 1250.0 * level + 3600); }

int CalculateExpRewardForMission(int worldIndex, int missionIndex) {
    // World 1 continues the numbering after the 42 missions of world 0.
    const double m = static_cast<double>(missionIndex) + (worldIndex == 1 ? 43 : 1);
    return Saturate(100 * Square(m) + 1050 * m + 4500);
}

}  // namespace Utility
