#include "scenes/RideSceneRules.h"

#include "engine/core/GameObject.h"
#include "ride/GameManager.h"
#include "ride/traffic/MainTrafficManager.h"
#include "ride/traffic/TrafficManager.h"

void AddRideRules(engine::Scene& scene) {
    auto* data = scene.CreateObject("MainTrafficManager")->AddComponent<MainTrafficManager>();
    data->trafficSegmentTypes = StandInLaneLayouts();
    data->trafficPrefabs = StandInTrafficTemplates(false);
    data->trafficPrefabsHighGfx = StandInTrafficTemplates(true);
    scene.CreateObject("TrafficManager")->AddComponent<TrafficManager>();
    auto* rules = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    rules->checkPointTemplate = StandInCheckPointGate();
    rules->finishLineTemplate = StandInFinishLine();
}
