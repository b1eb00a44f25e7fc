/*
 * Checks which settings count towards IsDefaultState by running a table of single-field changes.
 * Each row applies its change to a newly built holder through a function pointer, and the answer
 * is compared with the row's expected value. The holders are locals, so the shared controller
 * state is neither read nor changed.
 */
#include <gtest/gtest.h>

#include "core/ControllerStates.h"

namespace {

TEST(ControllerStates, DefaultStateLooksAtSteeringThrottleBrakesAndInversionOnly) {
    EXPECT_TRUE(ControllerStatesHolder{}.IsDefaultState());

    const struct {
        const char* change;
        // A lambda converts to this plain pointer only when it captures nothing, so a row must do
        // all its work through the holder it is given.
        void (*apply)(ControllerStatesHolder&);
        bool isDefault;
    } cases[] = {
        {"manual gears", [](ControllerStatesHolder& c) { c.gearType = GearType::Manual; }, true},
        {"low sensitivity", [](ControllerStatesHolder& c) { c.sensitivity = 0; }, true},
        {"high sensitivity", [](ControllerStatesHolder& c) { c.sensitivity = 1; }, true},
        {"calibrated", [](ControllerStatesHolder& c) { c.calibrationOffset = 0.3f; }, true},
        {"button steering", [](ControllerStatesHolder& c) { c.steeringType = SteeringType::Buttons; }, false},
        {"handlebar", [](ControllerStatesHolder& c) { c.steeringType = SteeringType::Handlebar; }, false},
        {"gamepad", [](ControllerStatesHolder& c) { c.steeringType = SteeringType::Gamepad; }, false},
        {"auto throttle", [](ControllerStatesHolder& c) { c.throttleType = ThrottleType::Auto; }, false},
        {"joined brakes", [](ControllerStatesHolder& c) { c.detachBrakes = false; }, false},
        {"inverted", [](ControllerStatesHolder& c) { c.invertControls = true; }, false},
    };
    for (const auto& c : cases) {
        // Built inside the loop so that the previous row's change cannot leak into this one.
        ControllerStatesHolder states;
        c.apply(states);
        EXPECT_EQ(states.IsDefaultState(), c.isDefault) << c.change;
    }
}

}  // namespace
