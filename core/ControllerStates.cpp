/*
 * Tells whether four of the control settings hold their default values.
 */
#include "core/ControllerStates.h"

bool ControllerStatesHolder::IsDefaultState() const {
    return detachBrakes && !invertControls && steeringType == SteeringType::Tilt &&
           throttleType == ThrottleType::Manual;
}
