// The ride scene's traffic editor data: the vehicle templates for each graphics tier and the lane
// layouts the ride picks from by name.
#pragma once
#include <vector>

#include "core/SceneSingleton.h"
#include "ride/RideTemplate.h"
#include "ride/traffic/TrafficSegment.h"

class MainTrafficManager : public SceneSingleton<MainTrafficManager> {
public:
    // Each template gives its root a TrafficMover, a collider and the tag "TrafficVehicle".
    std::vector<RideTemplate> trafficPrefabs;         // Medium and Low graphics quality
    std::vector<RideTemplate> trafficPrefabsHighGfx;  // High graphics quality
    std::vector<TrafficSegment> trafficSegmentTypes;
};
