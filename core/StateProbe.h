// A dump of the whole process-wide game state, one "holder.field = value" line per field of
// every holder, plus the current scene. Fields come from each holder's own field list, so a new
// field shows up here with no second list to keep in step.
#pragma once
#include <string>
#include <utility>
#include <vector>

using ProbeLines = std::vector<std::pair<std::string, std::string>>;  // name, value

ProbeLines ProbeGameState(const std::string& currentScene);
