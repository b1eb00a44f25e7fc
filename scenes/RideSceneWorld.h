// The ride scene's world: sun ("Directional light"), sky, fog and ambient light of the ride's
// first weather preset, the shared scene objects, the lane layouts and the road of the ride's
// location with its tunnel and train. The ride's weather, road and traffic take over from what
// is set here when they start.
#pragma once
#include <vector>

#include "core/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ride/road/RoadGroup.h"
#include "ride/traffic/TrafficSegment.h"
#include "ride/weather/Weather.h"

// The road of one location for one lane layout: every part object (built inactive, those of
// the first group laid at z = 0, 90, 180, 270 and shown), the groups, the tunnel and the train.
struct RideRoad {
    std::vector<RoadGroup> groups;
    engine::GameObject* tunnel = nullptr;
    engine::GameObject* train = nullptr;
    float tunnelDistanceToStartingRoad = 0;
    float tunnelShadowLength = 0;
    int partCount = 0;
};

// The scene's first T, or a new object of that name carrying one.
template <class T>
T* FindOrAddInScene(engine::Scene& scene, const char* name) {
    for (auto& root : scene.roots())
        if (T* found = root->template GetComponentInChildren<T>(true)) return found;
    return scene.CreateObject(name)->template AddComponent<T>();
}

// Builds the road into scene under a root "Road" and hands it to the scene's TerrainManager.
RideRoad AddRideRoad(engine::Scene& scene, Location location, const TrafficSegment& layout);

// The look of a preset on the scene: sky, fog, ambient light, the sun's colour; lamps lit at
// evening and night. The ride's weather sets the same when it draws its preset.
void ApplySceneLook(const Weather& weather, TimeOfDay timeOfDay);

// Everything above for the ride selected in GameStateManager.
void AddRideWorld(engine::Scene& scene);

// The lane layout the ride uses in a location on a road kind.
const TrafficSegment& RideLaneLayout(Location location, DifficultyMode roadKind);
