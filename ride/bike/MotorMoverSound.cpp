// The engine's load and sound while riding, and the wind-down once the ride is over.
#include <algorithm>

#include "ride/bike/MotorMover.h"

void MotorMover::UpdateEngineSound(float dt) {
    (void)dt;
    curLoad = std::max(curLoad, minLoad);
}

void MotorMover::WindDownEngine(float dt) { (void)dt; }
