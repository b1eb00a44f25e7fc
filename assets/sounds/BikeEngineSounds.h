// The bikes' engine sounds: one engine-sound template per sound name of the garage's bikes, at
// "_BikeSounds/" + name, each an object carrying an EngineSoundEmitter with its synthesiser
// profile; and the sound manager's table that pairs each bike sound name with its template.
#pragma once
#include <vector>

#include "core/BikeSoundPair.h"

namespace engine {
class Resources;
}

inline constexpr char kBikeSoundPath[] = "_BikeSounds/";

// One row per engine-sound name a bike of the garage uses ("engine_single_small" ..
// "engine_four"), each naming the template of the same name.
std::vector<BikeSoundPair> BikeSoundRows();

// Registers "_BikeSounds/" + the template name of every row.
void RegisterBikeSoundTemplates(engine::Resources& resources);
