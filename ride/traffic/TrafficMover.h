// One traffic vehicle on the road. The bike reads its lane direction, speed and size when it
// touches it, marks it as hit and may park it.
#pragma once
#include "core/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ride/traffic/TrafficManager.h"

class TrafficMover : public engine::Component {
public:
    HornType hornType = HornType::Car;
    float halfWidth = 1.5f;    // half the vehicle's width
    float frontLength = 5;     // half its length: front = z + frontLength
    bool isActive = false;     // on the road, not parked
    bool isOnOppositeLane = false;
    float curSpeed = 0;        // units/s
    bool hasBeenHit = false;   // the bike bumped into it

    float GetPosX() const { return transform().position().x; }
    float GetPosZ() const { return transform().position().z; }

    // Parks the vehicle far behind the road, hidden; optionally lowers the active count.
    virtual void Deactivate(bool decreaseVehicleCount) {
        transform().localPosition = {0, 0, -5000};
        isActive = false;
        if (decreaseVehicleCount) TrafficManager::Instance()->activeTrafficVehicleCount -= 1;
    }
};
