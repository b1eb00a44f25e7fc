/*
 * Checks the menu's input gate: blocking closes it and sets the timer to 0.3, and unblocking
 * reopens it.
 */
#include <gtest/gtest.h>

#include "FreshHolders.h"
#include "core/MenuGlobals.h"

namespace {

using InputGate = FreshHolders;

TEST_F(InputGate, BlockClosesForOneAnimationLengthAndUnblockReopens) {
    EXPECT_TRUE(MenuGlobals.IsButtonsReady());

    MenuGlobals.BlockButtons();
    EXPECT_FALSE(MenuGlobals.IsButtonsReady());
    EXPECT_FLOAT_EQ(MenuGlobals.animationTimer, 0.3f);

    // A second block while closed restarts the full length.
    MenuGlobals.animationTimer = 0.05f;
    MenuGlobals.BlockButtons();
    EXPECT_FALSE(MenuGlobals.IsButtonsReady());
    EXPECT_FLOAT_EQ(MenuGlobals.animationTimer, 0.3f);

    // Reopens at once, although the timer still stood at 0.3 just before.
    MenuGlobals.UnblockButtons();
    EXPECT_TRUE(MenuGlobals.IsButtonsReady());
}

}  // namespace
