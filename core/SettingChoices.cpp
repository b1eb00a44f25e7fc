/*
 * Maps pop-up item names to setting values and works out which controls a steering and throttle
 * pair leaves open. The functions keep no state, and names must match exactly: "high" gives Low.
 */
#include "core/SettingChoices.h"

GraphicsQuality GraphicsQualityFromItem(std::string_view item) {
    if (item == "High") return GraphicsQuality::High;
    if (item == "Medium") return GraphicsQuality::Medium;
    return GraphicsQuality::Low;
}

SpeedUnit SpeedUnitFromItem(std::string_view item) { return item == "Mph" ? SpeedUnit::Mph : SpeedUnit::Kmh; }

SteeringType SteeringFromItem(std::string_view item) {
    if (item == "Buttons") return SteeringType::Buttons;
    if (item == "Handlebar") return SteeringType::Handlebar;
    if (item == "Gamepad") return SteeringType::Gamepad;
    return SteeringType::Tilt;
}

// Automatic is the fallback here, though a profile without a saved throttle loads Manual.
ThrottleType ThrottleFromItem(std::string_view item) {
    return item == "Manual" ? ThrottleType::Manual : ThrottleType::Auto;
}

GearType GearFromItem(std::string_view item) { return item == "Manual" ? GearType::Manual : GearType::Auto; }

ControlDependencies ControlDependenciesFor(SteeringType steering, ThrottleType throttle) {
    const bool tilt = steering == SteeringType::Tilt;
    const bool gamepad = steering == SteeringType::Gamepad;
    const bool buttonsAuto = steering == SteeringType::Buttons && throttle == ThrottleType::Auto;
    ControlDependencies d;
    d.detachBrakes = tilt;
    d.calibrate = tilt;
    d.sensitivity = tilt || gamepad;
    // Buttons with Auto gives false, Buttons with Manual true; Tilt and Handlebar give true with
    // either throttle.
    d.invertControls = !gamepad && !buttonsAuto;
    return d;
}
