/*
 * Sets up the components that run a ride's traffic, weather and rules in one pass of AddRideRules.
 * Lane layouts and vehicle templates go to MainTrafficManager, weather lists and materials to the
 * weather manager, and gate templates to GameManager. The location is read from GameStateManager
 * during the call, so it has to be chosen beforehand.
 */
#include "scenes/RideSceneRules.h"

#include "assets/models/EffectModels.h"
#include "assets/models/TrafficModels.h"
#include "assets/models/WorldMaterials.h"
#include "assets/world/LaneLayouts.h"
#include "assets/world/WeatherPresets.h"
#include "core/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "ride/GameManager.h"
#include "ride/traffic/MainTrafficManager.h"
#include "ride/traffic/TrafficManager.h"
#include "ride/weather/WeatherManager.h"
#include "scenes/RideSceneWorld.h"

namespace {

// A path whose template does not load is skipped, so the list can come out shorter than the number
// asked for and its indices need not match those of the paths.
std::vector<std::shared_ptr<const engine::ObjectTemplate>> Templates(bool highDetail) {
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> list;
    // One more than the largest traffic target, so a spawn always finds a parked vehicle.
    for (const std::string& path : world::TrafficTemplatePaths(highDetail, world::LargestTrafficTarget() + 1))
        if (auto t = engine::CurrentResources().LoadTemplate(path)) list.push_back(std::move(t));
    return list;
}

}  // namespace

void AddRideRules(engine::Scene& scene) {
    auto* data = scene.CreateObject("MainTrafficManager")->AddComponent<MainTrafficManager>();
    data->trafficSegmentTypes = world::LaneLayouts();
    data->trafficPrefabs = Templates(false);
    data->trafficPrefabsHighGfx = Templates(true);
    // A WeatherManager already in the scene is reused. The other managers here are created
    // outright, so a second call on the same scene would add them twice.
    auto* weather = FindOrAddInScene<WeatherManager>(scene, "WeatherManager");
    const Location location = GameStateManager.location;
    // The lists for all three hours are filled whichever hour the ride has.
    weather->weatherList = world::WeatherListFor(location, TimeOfDay::Noon);
    weather->eveningWeatherList = world::WeatherListFor(location, TimeOfDay::Evening);
    weather->nightWeatherList = world::WeatherListFor(location, TimeOfDay::Night);
    // If the materials do not load, only these lists are left as they were; the traffic and rules
    // below are still set up.
    if (auto m = engine::CurrentResources().Load<world::WorldMaterials>(world::kWorldMaterialsPath)) {
        weather->affectedMaterialsCars = {m->carBody};
        weather->affectedMaterialsEffects = {m->rain,   m->splash,    m->snow,
                                             m->streak, m->lightCast, m->lensDrop};
        weather->affectedMaterialsCommon = {m->common};
        weather->affectedMaterialsForHighway = {m->highway};
        weather->affectedMaterialsForDesert = {m->desert};
        weather->affectedMaterialsForCity = {m->city};
        weather->affectedMaterialsForWinter = {m->winter};
    }
    scene.CreateObject("TrafficManager")->AddComponent<TrafficManager>();
    auto* rules = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    rules->checkPointTemplate = engine::CurrentResources().LoadTemplate(world::kCheckpointPath);
    rules->finishLineTemplate = engine::CurrentResources().LoadTemplate(world::kFinishLinePath);
}
