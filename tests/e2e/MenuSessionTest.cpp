// Whole sessions as a player plays them: a fresh player finds the free modes locked and rides
// the first career mission; a player at level 12 with 5000 cash buys the desert at noon and
// rides it.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/ScriptFixture.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {
// Called while the script text is being put together, so the folder exists before the run takes
// its first shot.
std::string Shot(const char* name) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    return std::string(LANESPLIT_SHOT_DIR) + "/" + name;
}
}  // namespace

TEST(MenuSession, AFreshPlayerFindsEndlessLockedAndRidesTheFirstMission) {
    // btnPlay does a different job on each screen: from the garage it opens the game modes, with
    // Career chosen it opens the mission map, and from the map it starts the ride. The detour
    // through btnEndless has to be back in Garage by 10.2, or the later taps would land on the
    // wrong screen.
    const std::string script =
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnPlay\n"
        "8.8  tapon btnEndless\n"
        "9.4  expect MenuManager.isPlayEnabled = false\n"
        "9.4  expect active panelOneWayLock = true\n"
        "9.5  tapon btnBack\n"
        "10.2 expect MenuManager.menuMode = Garage\n"
        "10.3 tapon btnPlay\n"
        "11.0 tapon btnCareer\n"
        "11.6 tapon btnPlay\n"
        "12.4 expect MenuManager.menuMode = Career\n"
        "12.4 expect MenuCareerManager.selectedMissionIndex = 0\n"
        "12.4 expect GameStateManager.location = City\n"
        "12.5 tapon btnPlay\n"
        "15.0 expect scene gameCityDay\n"
        "15.0 expect GameStateManager.gameMode = Career\n";
    auto run = testing_support::RunScript(script, {}, 40);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
}

TEST(MenuSession, ALevelTwelvePlayerBuysTheDesertAtNoonAndRidesIt) {
    TempDir dir;
    GameSessionOptions options;
    options.dataDir = dir.Path().string();
    // A first run to the menu comes before the edit, so the values are set in a folder the game
    // has already started in. The same options serve the run below, which is how it finds them.
    ASSERT_EQ(testing_support::RunScript("6.5 expect scene menuScene\n", options, 20).failure, "");
    // 5000 is exactly the price of noon in the desert: the script finds 5000 at 6.5 and 0 after
    // btnBuyNoon. If the price changes, this amount and both expectations change with it.
    const auto set = testing_support::RunProgram(LANESPLIT_PROFILE_TOOL,
                                                 dir.Path().string() + " set level=12 totalCash=5000");
    ASSERT_EQ(set.exitCode, 0) << set.output;

    // At 11.0 noon is locked but on sale, while evening shows its unlock group, and btnPlay is
    // disabled. Buying noon also makes it the chosen time of day, and the ride at noon is expected
    // in the scene gameDesertDay.
    const std::string script =
        "6.5  expect scene menuScene\n"
        "6.5  expect PlayerStats.totalCash = 5000\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnPlay\n"
        "8.8  tapon btnEndless\n"
        "9.4  expect MenuManager.isPlayEnabled = true\n"
        "9.5  tapon btnPlay\n"
        "10.3 expect MenuManager.menuMode = Location\n"
        "10.4 tapon btnDesert\n"
        "11.0 expect active panelNoonLock = true\n"
        "11.0 expect active noonBuyGroup = true\n"
        "11.0 expect active eveningUnlockGroup = true\n"
        "11.0 expect MenuManager.isPlayEnabled = false\n"
        "11.1 shot " +
        Shot("menu-location-locks.png") +
        "\n"
        "11.3 tapon btnBuyNoon\n"
        "11.9 expect PlayerStats.totalCash = 0\n"
        "11.9 expect LockInfo.desertNoonOwned = true\n"
        "11.9 expect GameStateManager.timeOfDay = Noon\n"
        "12.0 tapon btnPlay\n"
        "15.0 expect scene gameDesertDay\n";
    auto run = testing_support::RunScript(script, options, 40, true);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
}

// The start screen starts on a tap on its big play mark as on the band below it.
TEST(MenuSession, TheStartScreenStartsOnThePlayMarkAsOnTheBand) {
    struct Case {
        const char* where;
        const char* tap;  // canvas design pixels, origin top-left
    };
    // Each tap needs a run of its own, since the first one that works leaves the start screen. For
    // the band the step becomes "6.6  tap 576 544".
    for (const Case& c : {Case{"the band", "576 544"}, Case{"the play mark", "936 264"}}) {
        SCOPED_TRACE(c.where);
        const std::string script = std::string("6.5  expect MenuGlobals.isOnStartingScreen = true\n") +
                                   "6.6  tap " + c.tap +
                                   "\n"
                                   "7.5  expect MenuGlobals.isOnStartingScreen = false\n"
                                   "7.5  expect active btnMainGarage = true\n";
        const auto run = testing_support::RunScript(script, {}, 20);
        // Both checks are non-fatal, since an ASSERT would leave the test and the play mark would
        // go untried once the band had failed.
        EXPECT_EQ(run.parseError, "");
        EXPECT_EQ(run.failure, "");
    }
}
