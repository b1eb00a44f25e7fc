// Shakes the main camera: a constant speed buzz, a jolt on impacts and the thump of a wheelie
// landing. Speeds are in km/h.
#pragma once
#include "engine/core/Component.h"

class CameraShaker : public engine::Component {
public:
    // A barrier bounce or a bump at this speed.
    virtual void CrashWithSpeed(float speedKmh) { (void)speedKmh; }
    // Called every frame of riding with the speed (plus the braking shake).
    virtual void ShakeWithSpeed(float speedKmh) { (void)speedKmh; }
    // The front wheel came down from a wheelie of this angle (degrees).
    virtual void FallShake(float wheelieAngle) { (void)wheelieAngle; }
};
