// Whole rides to their end, as a tester plays them: a profile prepared with profile-tool set,
// the ride entered through --ride, and a script that answers the continue offer and the reward
// panels by tapping them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunProgram.h"
#include "support/TempDir.h"

using testing_support::RunProgram;

namespace {

// Runs the ride on a fresh profile with the values set, and the script; the game's output on failure.
void RideWithProfile(const std::string& values, const std::string& ride, const std::string& script) {
    TempDir dir;
    const std::string dataDir = " --data-dir " + dir.Path().string();
    const auto set =
        RunProgram(LANESPLIT_PROFILE_TOOL, dir.Path().string() + " set hasAgreedTerms=TRUE " + values);
    ASSERT_EQ(set.exitCode, 0) << set.output;
    const std::filesystem::path file = dir.Path() / "ride.script";
    std::ofstream(file) << script;
    const auto run =
        RunProgram(LANESPLIT_BINARY, "--headless --ride " + ride + " --script " + file.string() + dataDir);
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
}

}  // namespace

// The first mission's 40 s run out (the ride goes at about 4 s): the offer, No, settled once.
TEST(RideResultsScript, ACareerMissionsTimeRunsOutAndNoSettlesTheRideOnce) {
    RideWithProfile("", "Career,OneWay,City,Noon",
                    "45.0  expect InGameHUDManager.isPanelContinueActive = true\n"
                    "45.0  expect text lblContinuePrice = 1\n"
                    "45.0  tapon btnContinueNo\n"
                    "46.0  expect InGameHUDManager.isPanelContinueActive = false\n"
                    "46.0  expect InGameHUDManager.isPanelGameOverActive = true\n"
                    "46.0  expect PlayerStats.lifetimePlayCount = 1\n"
                    "49.0  expect PlayerStats.lifetimePlayCount = 1\n"
                    "49.0  expect enabled btnGameOverMissionNext = false\n"
                    "49.1  quit\n");
}

// Two lives and 1 gold: the first continue takes the gold, the next offer asks 3.
TEST(RideResultsScript, ATimeTrialContinueSpendsTheOneGoldAndTheNextOfferCostsThree) {
    RideWithProfile("level=6 totalGold=1 extraLifeCount=1", "TimeTrial,OneWay,Highway,Noon",
                    "105.0  expect InGameHUDManager.isPanelContinueActive = true\n"
                    "105.0  tapon btnContinueYes\n"
                    "106.0  expect PlayerStats.totalGold = 0\n"
                    "106.0  expect PlayerStats.lifetimeContinued = 1\n"
                    "106.0  expect InGameHUDManager.isPanelContinueActive = false\n"
                    "130.0  expect InGameHUDManager.isPanelContinueActive = true\n"
                    "130.0  expect text lblContinuePrice = 3\n"
                    "130.0  tapon btnContinueYes\n"
                    "131.0  expect InGameHUDManager.isPanelGameOverActive = true\n"
                    "131.0  expect PlayerStats.totalGold = 0\n"
                    "131.0  quit\n");
}

// Manual throttle, never pressed: the ride ends after 180 s with the results and no offer.
TEST(RideResultsScript, AnEndlessRideWithoutThrottleEndsInTheResultsWithNoOffer) {
    RideWithProfile("extraLifeCount=2", "Endless,OneWay,Highway,Noon",
                    "150.0  expect InGameHUDManager.isPanelGameOverActive = false\n"
                    "190.0  expect InGameHUDManager.isPanelGameOverActive = true\n"
                    "190.0  expect InGameHUDManager.isPanelContinueActive = false\n"
                    "190.0  expect PlayerStats.lifetimePlayCount = 1\n"
                    "190.0  expect PlayerStats.lifetimeContinued = 0\n"
                    "190.1  quit\n");
}

// A profile holding all of level 4's experience reaches level 5 at the settlement: the level
// reward, then the bike for sale at level 5, whose View hands the garage to the menu.
TEST(RideResultsScript, ReachingLevelFiveShowsTheBikeForSaleAndViewOpensTheGarage) {
    RideWithProfile("level=4 experience=16280", "Career,OneWay,City,Noon",
                    "45.0  tapon btnContinueNo\n"
                    "46.0  expect PlayerStats.level = 5\n"
                    "49.0  expect InGameHUDManager.isPanelLevelRewardActive = true\n"
                    "49.0  tapon btnLevelRewardOk\n"
                    "50.0  expect InGameHUDManager.isPanelFeatureUnlockActive = true\n"
                    "50.0  expect MenuGlobals.willOpenGarageMenu = false\n"
                    "50.0  tapon btnFeatureUnlockView\n"
                    "50.1  expect MenuGlobals.willOpenGarageMenu = true\n"
                    "50.1  expect MenuGlobals.bikeIdToBeShown = 5\n"
                    "50.2  quit\n");
}

// A player one short of the largest balance finishes a ride: the settlement banks it at the top,
// and the saved profile keeps it there for the next start.
TEST(RideResultsScript, ABalanceOneShortOfTheTopEndsTheRideAtTheTop) {
    RideWithProfile(
        "totalCash=2147483646 totalGold=2147483646 lifetimeCash=2147483646 lifetimePlayCount=2147483646",
        "Career,OneWay,City,Noon",
        "45.0  tapon btnContinueNo\n"
        "46.0  expect InGameHUDManager.isPanelGameOverActive = true\n"
        "46.0  expect PlayerStats.totalCash = 2147483647\n"
        "46.0  expect PlayerStats.totalGold = 2147483646\n"
        "46.0  expect PlayerStats.lifetimeCash = 2147483647\n"
        "46.0  expect PlayerStats.lifetimePlayCount = 2147483647\n"
        "49.1  quit\n");
}
