// Registers every scene of the game with the engine, by name. The first scene is "logoScene".
#pragma once
#include <string>

namespace engine {
class Engine;
}

inline constexpr const char* kFirstScene = "logoScene";

void RegisterGameScenes(engine::Engine& engine);
