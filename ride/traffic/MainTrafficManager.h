// The ride scene's traffic editor data: the vehicle templates for each graphics tier and the lane
// layouts the ride picks from by name.
#pragma once
#include <memory>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/core/Resources.h"
#include "ride/traffic/TrafficSegment.h"

class MainTrafficManager : public SceneSingleton<MainTrafficManager> {
  public:
    // Each template gives its root a TrafficMover, a collider and the tag "TrafficVehicle".
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> trafficPrefabs;  // Medium and Low quality
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> trafficPrefabsHighGfx;  // High quality
    std::vector<TrafficSegment> trafficSegmentTypes;
};
