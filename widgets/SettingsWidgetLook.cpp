/*
 * Disables and greys the settings controls that the current steering and throttle types rule out,
 * and switches off the stored options behind them. ControlDependenciesFor supplies the rules, so
 * ControllerStates must hold the new types before either function is called.
 */
#include "widgets/SettingsWidgetLook.h"

#include "core/ControllerStates.h"
#include "core/SettingChoices.h"

namespace settings_look {

void ApplySteeringLocks(const ControlLockWidgets& w) {
    const ControlDependencies allowed =
        ControlDependenciesFor(ControllerStates.steeringType, ControllerStates.throttleType);
    // Works one way: the option is forced off when ruled out, but not turned back on when it is
    // allowed again.
    if (!allowed.detachBrakes) {
        if (w.detachBrakes) w.detachBrakes->Set(false);
        ControllerStates.detachBrakes = false;
    }
    SetButtonEnabled(w.detachBrakesBtn, allowed.detachBrakes);
    SetButtonEnabled(w.calibrateBtn, allowed.calibrate);
    SetButtonEnabled(w.sensitivityBtn, allowed.sensitivity);
    SetGrey(w.detachBrakesLabel, !allowed.detachBrakes);
    SetGrey(w.calibrateLabel, !allowed.calibrate);
    SetGrey(w.sensitivityLabel, !allowed.sensitivity);
    SetGrey(w.sensitivityImage, !allowed.sensitivity);
    ApplyThrottleLocks(w);
}

// Touches the invert option alone, leaving the other locks as they were.
void ApplyThrottleLocks(const ControlLockWidgets& w) {
    const bool allowed =
        ControlDependenciesFor(ControllerStates.steeringType, ControllerStates.throttleType).invertControls;
    if (!allowed) {
        if (w.invertControls) w.invertControls->Set(false);
        ControllerStates.invertControls = false;
    }
    SetButtonEnabled(w.invertControlsBtn, allowed);
    SetGrey(w.invertControlsLabel, !allowed);
}

}  // namespace settings_look
