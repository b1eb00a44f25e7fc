/*
 * Restores the shared game time to its start values and reads the monotonic clock.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

// Repeats the initial values in the header, so change both together.
void Time::ResetAll() {
    deltaTime = unscaledDeltaTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    time = unscaledTime = fixedTime = 0;
    realtimeSinceStartup = 0;
    frameCount = 0;
    inFixedTimeStep = false;
}

double SteadyFrameClock::Seconds() {
    using namespace std::chrono;
    // The starting point is arbitrary; only differences between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
