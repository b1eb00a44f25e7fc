// Registers every scene of the game with the engine, by name, and the templates and materials
// the scenes load by path. The first scene is "logoScene".
#pragma once
#include <string>

namespace engine {
class Engine;
}

inline constexpr const char* kFirstScene = "logoScene";

void RegisterGameScenes(engine::Engine& engine);
