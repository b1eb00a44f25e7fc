// A dump of the whole game state, one "name = value" line per field: the current scene, every
// field of every process-wide holder ("PlayerStats.level"), the engine's counts of live objects,
// components, sequences, tweens and sounds ("Engine.gameObjects"), then the fields of the scene
// components that expose theirs ("GameManager.score", see core/StateProbeFields.h), by class
// name. Fields come from each holder's and component's own field list, so a new field shows up
// here with no second list to keep in step.
#pragma once
#include <string>
#include <utility>
#include <vector>

using ProbeLines = std::vector<std::pair<std::string, std::string>>;  // name, value

ProbeLines ProbeGameState(const std::string& currentScene);
