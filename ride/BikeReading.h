// What the ride rules and the traffic read of the player's bike in a physics step, taken once per
// step by their managers so that every vehicle and rule sees the same bike (and tests can set it).
#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class MotorMover;

struct BikeReading {
    float speedKmh = 0;
    float posX = 0;
    float posZ = 0;
    float maxSpeed = 0;  // top speed, units/s (valid once the bike derived its stats)
    float halfWidth = 0;
    int laneId = 0;
    bool isOnOppositeLane = false;
    bool isWheeling = false;
    bool isHorning = false;
    bool isCrashed = false;
    bool gasPressed = false;  // the throttle is held
};

// The mover of the scene's object tagged "Motor"; nullptr when there is none.
engine::Handle<MotorMover> FindRideBike();

// The selected bike made from its template "_Bikes/Ingame/" + its template name at position,
// unrotated (its own creation runs inside); empty when the bike or its template is missing.
engine::Handle<MotorMover> SpawnRideBike(const engine::Vec3& position);

// The bike's values now; a missing bike reads as a bike standing at the start.
BikeReading ReadBike(const MotorMover* bike);
