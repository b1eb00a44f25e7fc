// The career: 42 missions in world 0 and 36 in world 1, in the order the career map numbers
// them (1 to 78). Every row is built locked hard with no best score.
#pragma once
#include <vector>

#include "core/Mission.h"

inline constexpr int kCareerWorldCount = 2;

std::vector<std::vector<Mission>> BuildCareerMissions();
