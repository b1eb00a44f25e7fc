// Rides in tests run unattended: a rider who has seen every ride tutorial is never stopped by
// one (the high-speed bubble pauses the ride at 100 km/h until OK).
#pragma once
#include "core/PlayerStats.h"

namespace testing_support {

inline void MarkRideTutorialsSeen() {
    for (bool* shown : {&PlayerStats.everShownTutorialThrottle, &PlayerStats.everShownTutorialBrake,
                        &PlayerStats.everShownTutorialTimeLeft, &PlayerStats.everShownTutorialHighSpeed,
                        &PlayerStats.everShownTutorialWheelie, &PlayerStats.everShownTutorialOvertake})
        *shown = true;
}

}  // namespace testing_support
