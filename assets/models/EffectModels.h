// Templates of the ride's effects and markers. Effects are particle systems sized for the bike's
// surroundings: rain falling round a box 40 ahead (with a "Splash" child on the road), drops on
// the camera (particles on the first child, meant for the screen overlay, since the camera's
// near clip would cut drops this close), snow, speed streaks, scrape sparks and the light pool
// a cheap headlight throws. Markers: the checkpoint gate and the finish line of timed rides.
#pragma once
#include <memory>

namespace engine {
class Resources;
}

namespace world {

struct WorldMaterials;

inline constexpr const char* kRainPath = "_Effects/Rain";
inline constexpr const char* kCameraRainLensPath = "_Effects/CameraRainLens";
inline constexpr const char* kSnowPath = "_Effects/Snow";
inline constexpr const char* kSpeedEffectPath = "_Effects/SpeedStreaks";
inline constexpr const char* kScrapeEffectPath = "_Effects/ScrapeSparks";
inline constexpr const char* kLightCastPath = "_Effects/LightCast";
inline constexpr const char* kCheckpointPath = "_Markers/Checkpoint";
inline constexpr const char* kFinishLinePath = "_Markers/FinishLine";

void RegisterEffectTemplates(engine::Resources& resources, const std::shared_ptr<WorldMaterials>& materials);
void RegisterMarkerTemplates(engine::Resources& resources, const std::shared_ptr<WorldMaterials>& materials);

}  // namespace world
