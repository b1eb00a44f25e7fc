// The menu's screens as a player meets them, drawn offscreen and written under
// build/test-screenshots/ for looking at.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/ScriptFixture.h"

namespace {
// Making the folder here lets a caller ask for a path without preparing anything first. An
// existing folder is left as it is, so asking again for the same picture only rebuilds the path.
std::string Shot(const char* name) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    return std::string(LANESPLIT_SHOT_DIR) + "/" + name;
}
}  // namespace

TEST(MenuScreensShot, AFreshPlayerMeetsTheStartScreenLocksAndTheCareerMap) {
    // Each path from Shot stands inside a script line, so the literal before it must end in a
    // blank and the one after it must begin with the line break; otherwise the next step would run
    // into the file name.
    const std::string script =
        "6.5  expect scene menuScene\n"
        "7.0  shot " +
        Shot("menu-start-screen.png") +
        "\n"
        "7.0  expect MenuManager.isOnStartingScreen = true\n"
        "7.5  tapon btnTouchToStart\n"
        "8.5  expect MenuManager.isOnStartingScreen = false\n"
        "8.5  shot " +
        Shot("menu-home-view.png") +
        "\n"
        "8.8  key down escape\n"
        "8.85 key up escape\n"
        "9.6  expect MenuGlobals.isExitPanelActive = true\n"
        "9.6  shot " +
        Shot("menu-exit-panel.png") +
        "\n"
        "9.8  tapon btnExitNo\n"
        "10.4 expect MenuGlobals.isExitPanelActive = false\n"
        "10.5 tapon btnPlay\n"
        "11.1 expect MenuManager.menuMode = GameMode\n"
        "11.2 tapon btnEndless\n"
        "11.8 expect GameStateManager.gameMode = Endless\n"
        "11.8 expect MenuManager.isPlayEnabled = false\n"
        "11.8 expect active panelOneWayLock = true\n"
        "11.9 shot " +
        Shot("menu-mode-lock.png") +
        "\n"
        "12.0 tapon btnUnlockOneWay\n"
        "12.6 expect active WayClicked = true\n"
        "12.6 shot " +
        Shot("menu-offer-panel.png") +
        "\n"
        "12.8 tapon btnOfferDeclineOneWay\n"
        "13.3 expect active WayClicked = false\n"
        "13.4 tapon btnCareer\n"
        "14.0 tapon btnPlay\n"
        "14.8 expect MenuManager.menuMode = Career\n"
        "15.2 shot " +
        Shot("menu-career-world0.png") +
        "\n"
        "15.3 tapon btnWorld1\n"
        "16.2 expect MenuCareerManager.selectedWorldIndex = 1\n"
        "16.2 shot " +
        Shot("menu-career-world1.png") + "\n";
    // The last step is due at 16.2, well inside the 60 seconds given here. The closing true goes
    // with every script in these menu tests that takes shots.
    auto run = testing_support::RunScript(script, {}, 60, true);
    ASSERT_EQ(run.parseError, "");
    // Not fatal, so that after a failed step the loop below still runs and names each picture that
    // is not there.
    EXPECT_EQ(run.failure, "");
    for (const char* name :
         {"menu-start-screen.png", "menu-home-view.png", "menu-exit-panel.png", "menu-mode-lock.png",
          "menu-offer-panel.png", "menu-career-world0.png", "menu-career-world1.png"})
        EXPECT_TRUE(std::filesystem::exists(Shot(name))) << name;
}
