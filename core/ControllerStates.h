// Control settings: steering, throttle and gear modes, pedal layout, inversion, tilt sensitivity
// and calibration. Saved; read by the ride input and the on-screen controls.
#pragma once
#include "core/Enums.h"
#include "core/HolderFields.h"

// clang-format off
#define CONTROLLER_STATES_FIELDS(FIELD)                                   \
    FIELD(SteeringType, steeringType, SteeringType::Tilt)                 \
    FIELD(ThrottleType, throttleType, ThrottleType::Manual)               \
    FIELD(GearType, gearType, GearType::Auto)                             \
    FIELD(bool, detachBrakes, true)                                       \
    FIELD(bool, invertControls, false)                                    \
    FIELD(float, sensitivity, 0.5f)                                       \
    FIELD(float, calibrationOffset, 0)  /* tilt offset taken at calibration */
// clang-format on

struct ControllerStatesHolder {
    HOLDER_FIELDS(CONTROLLER_STATES_FIELDS)

    // Tilt steering, manual throttle, detached brakes and no inversion; the gearbox, sensitivity
    // and calibration do not count.
    bool IsDefaultState() const;
};

inline ControllerStatesHolder ControllerStates;
