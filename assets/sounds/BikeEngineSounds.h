// The bikes' engine sounds: the synthesiser profile of each engine-sound name of the garage's
// bikes, at "_BikeSounds/" + name, and the sound manager's table that pairs each bike sound name
// with its entry there.
#pragma once
#include <vector>

#include "core/BikeSoundPair.h"

namespace engine {
class Resources;
}

inline constexpr char kBikeSoundPath[] = "_BikeSounds/";

// One row per engine-sound name a bike of the garage uses ("engine_single_small" ..
// "engine_four"), each naming the entry of the same name.
std::vector<BikeSoundPair> BikeSoundRows();

// Registers the engine profile of every row at "_BikeSounds/" + its name.
void RegisterBikeSounds(engine::Resources& resources);
