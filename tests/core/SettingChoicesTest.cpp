// The settings' pop-up values and the control settings that depend on each other.
#include <gtest/gtest.h>

#include "core/SettingChoices.h"

TEST(SettingChoices, UnknownPopupValuesFallBackToLowTiltAutoAndKmh) {
    // The matches use values other than the fallbacks: "Low" would give Low even if the text were
    // never recognised.
    EXPECT_EQ(GraphicsQualityFromItem("High"), GraphicsQuality::High);
    EXPECT_EQ(GraphicsQualityFromItem("Medium"), GraphicsQuality::Medium);
    EXPECT_EQ(SteeringFromItem("Gamepad"), SteeringType::Gamepad);
    EXPECT_EQ(ThrottleFromItem("Manual"), ThrottleType::Manual);
    EXPECT_EQ(GearFromItem("Manual"), GearType::Manual);
    EXPECT_EQ(SpeedUnitFromItem("Mph"), SpeedUnit::Mph);
    // Near misses belong here too: "high" differs from "High" in case alone and "Mph " has a
    // trailing space. Matching is therefore exact, with no trimming or case folding.
    for (const char* unknown : {"", "Ultra", "high", "Mph "}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(GraphicsQualityFromItem(unknown), GraphicsQuality::Low);
        EXPECT_EQ(SteeringFromItem(unknown), SteeringType::Tilt);
        EXPECT_EQ(ThrottleFromItem(unknown), ThrottleType::Auto);
        EXPECT_EQ(GearFromItem(unknown), GearType::Auto);
        EXPECT_EQ(SpeedUnitFromItem(unknown), SpeedUnit::Kmh);
    }
}

TEST(SettingChoices, EachSchemeLeavesItsOwnControlsOpen) {
    struct Case {
        SteeringType steering;
        ThrottleType throttle;
        bool detach, calibrate, sensitivity, invert;
    };
    using S = SteeringType;
    using Th = ThrottleType;
    // All eight pairs of steering and throttle, with the flags in the order detach, calibrate,
    // sensitivity, invert. Tilt opens all four. The throttle changes the answer for buttons alone:
    // invertControls is open with Manual and closed with Auto.
    const Case cases[] = {
        {S::Tilt, Th::Auto, true, true, true, true},
        {S::Tilt, Th::Manual, true, true, true, true},
        {S::Buttons, Th::Auto, false, false, false, false},
        {S::Buttons, Th::Manual, false, false, false, true},
        {S::Handlebar, Th::Auto, false, false, false, true},
        {S::Handlebar, Th::Manual, false, false, false, true},
        {S::Gamepad, Th::Auto, false, false, true, false},
        {S::Gamepad, Th::Manual, false, false, true, false},
    };
    for (const Case& c : cases) {
        // Names the pair in a failure message, since the flags by themselves do not tell which row
        // failed.
        SCOPED_TRACE(testing::Message() << EnumName(c.steering) << " + " << EnumName(c.throttle));
        const ControlDependencies d = ControlDependenciesFor(c.steering, c.throttle);
        EXPECT_EQ(d.detachBrakes, c.detach);
        EXPECT_EQ(d.calibrate, c.calibrate);
        EXPECT_EQ(d.sensitivity, c.sensitivity);
        EXPECT_EQ(d.invertControls, c.invert);
    }
}
