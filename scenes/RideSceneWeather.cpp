/*
 * Makes sure a ride scene has its road, weather, ambient and effects managers, reusing those
 * already present.
 */
#include "scenes/RideSceneWeather.h"

#include "engine/core/GameObject.h"
#include "ride/road/TerrainManager.h"
#include "ride/weather/EffectManager.h"
#include "ride/weather/RideAmbient.h"
#include "ride/weather/WeatherManager.h"

namespace {

template <class T>
T* FindInScene(engine::Scene& scene) {
    // Roots are searched in scene order and the first match wins.
    for (auto& root : scene.roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

template <class T>
T* Ensure(engine::Scene& scene, const char* name) {
    if (T* found = FindInScene<T>(scene)) return found;
    return scene.CreateObject(name)->AddComponent<T>();
}

}  // namespace

// Running this after another builder, or twice, adds no second manager, because a component found
// under any root is kept and the name matters only for a new object.
void AddRideWeather(engine::Scene& scene) {
    Ensure<TerrainManager>(scene, "TerrainManager");
    Ensure<WeatherManager>(scene, "WeatherManager");
    Ensure<RideAmbient>(scene, "RideAmbient");
    Ensure<EffectManager>(scene, "EffectManager");
}
