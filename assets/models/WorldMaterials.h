// The shared materials of the ride world. Models are vertex coloured, so one lit material draws
// most of a road part or a vehicle; the few others are glass, lamps that glow, soft decals on
// the road (shadows, light pools) and particles. Registered once per resource registry under
// "_Materials/" + the material's name, so the weather can tint them and tests can find them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
class Resources;
}

namespace world {

struct WorldMaterials {
    // Traffic: body paint (tinted by time of day), glass, lamps.
    std::shared_ptr<engine::Material> carBody, carGlass, headLamp, tailLamp, stopLamp, signalLamp;
    std::shared_ptr<engine::Material> groundLight, carShadow;
    // Road and scenery, one per location (the weather tints each location's own).
    std::shared_ptr<engine::Material> highway, desert, city, winter;
    std::shared_ptr<engine::Material> common;      // markings, barriers, signs: every location
    std::shared_ptr<engine::Material> windowGlow;  // lit windows and lamp heads
    std::shared_ptr<engine::Material> lampPool;    // the pool of a street lamp on the road
    std::shared_ptr<engine::Material> water;       // rippled, scrolled by the water's own copy
    // Effects (their tint follows the weather).
    std::shared_ptr<engine::Material> rain, splash, snow, streak, spark, lightCast, lensDrop;

    std::vector<std::shared_ptr<engine::Material>> All() const;
};

// A soft round spot: white, alpha 1 in the middle falling to 0 at the rim.
std::shared_ptr<engine::Texture> SoftSpotTexture(int size = 64);

std::shared_ptr<WorldMaterials> MakeWorldMaterials();
// Registers every material at "_Materials/" + its name and the set itself at kWorldMaterialsPath.
void RegisterWorldMaterials(engine::Resources& resources, const std::shared_ptr<WorldMaterials>& materials);
inline constexpr const char* kWorldMaterialsPath = "_Materials/World";

}  // namespace world
