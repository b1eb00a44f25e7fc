// The ride's traffic director: the vehicle pool and the active lane layout. The bike reads the
// layout every physics step and parks a vehicle it touched from behind.
#pragma once
#include "core/SceneSingleton.h"
#include "ride/traffic/TrafficSegment.h"

class TrafficManager : public SceneSingleton<TrafficManager> {
public:
    TrafficSegment activeTrafficSegment;
    int activeTrafficVehicleCount = 0;

    const TrafficSegment& GetTrafficSegment() const { return activeTrafficSegment; }
};
