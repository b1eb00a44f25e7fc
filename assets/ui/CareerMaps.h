// The career map of each world, painted in code: a landscape (green hills and lakes for the
// first world, desert and snow for the second) with a road winding through one stop per
// mission. The pin positions follow that road, so pins and picture agree.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiImage.h"

namespace career_maps {

// The map's size in canvas units (the picture is painted at half of it).
engine::Vec2 MapSize(int world);
// One point per mission, in canvas units from the map's centre (y up), in mission order.
std::vector<engine::Vec2> PinPositions(int world, int missionCount);
std::shared_ptr<engine::UiImage> Picture(int world, int missionCount);

}  // namespace career_maps
