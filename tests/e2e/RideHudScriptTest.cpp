// Whole-game rides through the HUD, as a player scripts them: Escape pauses and resumes, the
// settings panel switches the controls, and restart loads the same ride again.
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "app/DevRide.h"

using testing_support::RunScript;

namespace {
// Relies on the defaults of DevRide, which the script confirms by expecting the scene
// gameHighwayDay and the mode Endless.
GameSessionOptions EndlessHighwayNoon() {
    GameSessionOptions options;
    options.ride = DevRide{};
    return options;
}
}  // namespace

// Escape acts on the topmost panel: at 14.0 it closes only the settings, and a second press at
// 14.6 closes the pause panel. Each press is released 0.1 s later so that the next one counts as
// new. isOnFirstCountdown tells a restart from a resume: it is still false at 17.5 with the ride
// paused, and true again at 18.2 once the ride has been loaded anew.
TEST(RideHudScript, EscapePausesAndResumesAndTheSettingsSwapTheControls) {
    const auto run = RunScript(
        "9.0   expect scene gameHighwayDay\n"
        "12.0  expect GameManager.isOnFirstCountdown = false\n"
        "12.0  key down escape\n"
        "12.1  key up escape\n"
        "12.8  expect InGameHUDManager.isPanelPauseActive = true\n"
        "12.8  tapon btnPauseSettings\n"
        "13.6  expect InGameHUDManager.isPanelSettingsActive = true\n"
        "13.6  tapon cbInvertControls\n"
        "13.8  expect ControllerStates.invertControls = true\n"
        "14.0  key down escape\n"
        "14.1  key up escape\n"
        "14.6  expect InGameHUDManager.isPanelSettingsActive = false\n"
        "14.6  key down escape\n"
        "14.7  key up escape\n"
        "15.0  expect InGameHUDManager.isPanelPauseActive = false\n"
        "17.0  expect GameStateManager.gameState = Running\n"
        "17.0  tapon btnPause\n"
        "17.5  expect InGameHUDManager.isPanelPauseActive = true\n"
        "17.5  expect GameManager.isOnFirstCountdown = false\n"
        "17.6  tapon btnPauseRestart\n"
        "18.2  expect scene gameHighwayDay\n"
        "18.2  expect GameManager.isOnFirstCountdown = true\n"
        "18.2  expect InGameHUDManager.isPanelPauseActive = false\n"
        "18.2  expect GameStateManager.gameMode = Endless\n"
        "18.3  quit\n",
        EndlessHighwayNoon(), 60);
    // A script that does not parse returns before any game is built and leaves failure empty, so
    // both fields are checked.
    EXPECT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
}
