/*
 * Builds one set of shared materials and passes it, with the registry, to the registration steps,
 * so the traffic, effect and marker templates draw with the same material objects.
 */
#include "assets/models/WorldModels.h"

#include "assets/models/EffectModels.h"
#include "assets/models/TrafficModels.h"
#include "assets/models/WorldMaterials.h"
#include "assets/world/WeatherPresets.h"

namespace world {

void RegisterWorldModels(engine::Resources& resources) {
    const auto materials = MakeWorldMaterials();
    RegisterWorldMaterials(resources, materials);
    RegisterTrafficTemplates(resources, materials);
    RegisterSkyMaterials(resources);
    RegisterEffectTemplates(resources, materials);
    RegisterMarkerTemplates(resources, materials);
}

}  // namespace world
