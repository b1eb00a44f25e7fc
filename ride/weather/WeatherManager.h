// The ride's weather: one preset drawn at ride start for the time of day and applied to the
// scene: sky material and background, fog colour, the base ambient light (through RideAmbient),
// the sun's side, the tint of the scene's materials, the lens flare and whether it rains or
// snows this ride (GameStateManager.isRaining / isSnowing / isLensFlareActive). The ride manager
// draws it when the ride scene starts, before the bike, the traffic and the effects start; the
// bike reads the fog colour and each traffic vehicle the sun's side.
#pragma once
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "ride/weather/Weather.h"

namespace engine {
class Material;
}

class WeatherManager : public SceneSingleton<WeatherManager>, public ProbedComponent {
  public:
    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;
    // Starts after the ride manager (which draws the weather) and before the bike.
    static constexpr int kExecutionOrder = -90;
    WeatherManager() { SetExecutionOrder(kExecutionOrder); }
    // Degrees the sun light turns about its up axis for a Left or Right preset.
    static constexpr float kSunTurn = 10;

    // --- set by the scene
    std::vector<Weather> weatherList, eveningWeatherList, nightWeatherList;  // Noon, Evening, Night
    MaterialList affectedMaterialsCars;                                      // colour set by the time of day
    MaterialList affectedMaterialsEffects;  // "_TintColor" set to the preset's diffuse colour
    MaterialList affectedMaterialsCommon;   // colour set to the diffuse colour everywhere
    MaterialList affectedMaterialsForHighway, affectedMaterialsForDesert, affectedMaterialsForCity,
        affectedMaterialsForWinter;  // ... only in that location
    // Drawn when the time of day has no preset.
    Weather defaultWeather{"Default",
                           {0.75f, 0.8f, 0.85f, 1},
                           {0.45f, 0.45f, 0.48f, 1},
                           {0.8f, 0.8f, 0.8f, 1},
                           {0.5f, 0.6f, 0.7f, 1},
                           false};

    // --- state
    Weather activeWeather;
    engine::Handle<engine::GameObject> lensFlare;  // from SceneObjectHolder on first use
    bool hasDrawnWeather = false;

    PROBE_FIELDS(hasDrawnWeather)

    // Draws and applies the preset of this ride.
    void SetRandomWeather();
    const Weather& GetActiveWeather() const { return activeWeather; }
    // The presets of a time of day.
    const std::vector<Weather>& WeatherListOf(TimeOfDay timeOfDay) const;

  private:
    void ApplySky(const Weather& w);
    void ApplyMaterials(const Weather& w);
    void ApplyLensFlare(const Weather& w);
    void DrawPrecipitation(const Weather& w);
};
