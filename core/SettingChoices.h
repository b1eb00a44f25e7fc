// The settings' pop-up lists and the control settings that depend on each other, shared by the
// menu's settings panels and the ride's own settings panel. A pop-up's item is a value name; an
// item a list does not know picks the setting's fallback. Which controls a steering scheme and
// throttle leave open, and which of them are then forced off, is one table.
#pragma once
#include <string_view>

#include "core/Enums.h"

// "High", "Medium", anything else Low.
GraphicsQuality GraphicsQualityFromItem(std::string_view item);
// "Mph", anything else Kmh.
SpeedUnit SpeedUnitFromItem(std::string_view item);
// "Buttons", "Handlebar", "Gamepad", anything else Tilt.
SteeringType SteeringFromItem(std::string_view item);
// "Manual", anything else Auto.
ThrottleType ThrottleFromItem(std::string_view item);
GearType GearFromItem(std::string_view item);

// What a steering scheme and throttle allow: a control that is not allowed is disabled, and the
// two toggles among them (detached brakes, inverted controls) are then also switched off.
struct ControlDependencies {
    bool detachBrakes = true;
    bool calibrate = true;
    bool sensitivity = true;
    bool invertControls = true;
};
// Detached brakes and calibration only under Tilt; sensitivity under Tilt and Gamepad; inverted
// controls except under Gamepad and under Buttons with the automatic throttle.
ControlDependencies ControlDependenciesFor(SteeringType steering, ThrottleType throttle);
