// The weather presets of the four locations for each time of day, with the gradient of each
// preset's sky material ("_Skybox/SkyboxMat_" + weather name) and the sun light of its scene.
// Every location has at least one preset at Noon, Evening and Night. Winter's stormy presets
// bring snow (it never rains there); elsewhere they bring rain.
#pragma once
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "ride/weather/Weather.h"

namespace engine {
class Material;
class Resources;
}  // namespace engine

namespace world {

struct WeatherPreset {
    Location location;
    TimeOfDay timeOfDay;
    Weather weather;
    engine::Color skyTop, skyHorizon;  // the sky material's gradient (its bottom is the fog)
    engine::Color sunColor;
    float sunIntensity;
};

const std::vector<WeatherPreset>& WeatherPresets();
// The presets of one location and time of day, in table order.
std::vector<Weather> WeatherListFor(Location location, TimeOfDay timeOfDay);
const WeatherPreset* FindWeatherPreset(const std::string& weatherName);

inline constexpr const char* kSkyboxPathPrefix = "_Skybox/SkyboxMat_";
// A gradient sky material for the preset.
std::shared_ptr<engine::Material> MakeSkyMaterial(const WeatherPreset& preset);
// Registers every preset's sky material (made on first load).
void RegisterSkyMaterials(engine::Resources& resources);

}  // namespace world
