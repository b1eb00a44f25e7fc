// The progression formulas: continue price, level-up rewards, experience per level and per
// career mission. Integer arithmetic throughout.
#pragma once

namespace Utility {

// Gold for the next continue of this ride: 1, 3, 5, ... after 0, 1, 2 continues used.
int GetContinuePrice();

// Cash for reaching the level: level x 100, doubled by the permanent double cash.
int CalculateLevelAwardCash(int level);

// Gold for reaching the level: level / 10 + 1.
int CalculateLevelAwardGold(int level);

// Experience needed at the level to reach the next one: 480 L^2 + 1250 L + 3600.
int CalculateExpToNextLevel(int level);

// Experience for a career mission, with m its number counted through both worlds (1 to 78):
// 100 m^2 + 1050 m + 4500.
int CalculateExpRewardForMission(int worldIndex, int missionIndex);

}  // namespace Utility
