// The garage as a player uses it, on a profile kept on disk: a key and cash set by the profile
// tool, a level-locked bike unlocked early, a power step bought, all still so after a restart,
// and the next ride on that bike faster for it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DevRide.h"
#include "e2e/ScriptFixture.h"
#include "support/FreshShotPath.h"
#include "support/TempDir.h"
#include "support/ToolProfile.h"

namespace fs = std::filesystem;

namespace {
using testing_support::FreshShotPath;

// The ride's top speed on the saved bike, two seconds into an Endless ride.
float TopSpeedOfTheNextRide(const fs::path& dir) {
    GameSessionOptions options;
    options.dataDir = dir.string();
    std::string error;
    options.ride = DevRide::Parse("Endless,TwoWay,Highway,Noon", error);
    auto run = testing_support::RunScript("9.0 expect scene gameHighwayDay\n9.0 probe\n", options);
    EXPECT_EQ(run.failure, "");
    if (run.probes.empty()) return 0;
    return std::stof(run.lastProbe().at("MotorMover.maxSpeed"));
}
}  // namespace

TEST(GarageSession, AKeyUnlocksALevelLockedBikeAndAPowerStepMakesItFaster) {
    const TempDir temp;
    const fs::path dir = temp.Path() / "data";
    const GameSessionOptions onDisk = testing_support::ProfileSetByTool(dir, "totalKeys=1 totalCash=3625");

    const std::string first =
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnMainGarage\n"
        "9.0  expect MenuGlobals.isUpgradeActive = true\n"
        "9.2  shot " +
        FreshShotPath("garage-owned-upgrade.png") +
        "\n"
        "9.4  tapon btnRightArrow\n"
        "10.0 expect GameStateManager.selectedMotorIndex = 1\n"
        "10.0 expect active panelGarageLock = true\n"
        "10.0 expect active btnUnlockBike = true\n"
        "10.0 expect active btnBuyBike = false\n"
        "10.0 expect text lblBikePriceObj = 3,000\n"
        "10.2 shot " +
        FreshShotPath("garage-level-locked.png") +
        "\n"
        "10.4 tapon btnUnlockBike\n"
        "11.0 expect PlayerStats.totalKeys = 0\n"
        "11.0 expect PlayerStats.totalCash = 625\n"
        "11.0 expect active panelGarageLock = false\n"
        "11.0 expect active imgThumbnailLock2 = false\n"
        "11.2 tapon btnGarageUpgrade\n"
        "12.0 expect text lblPowerValue = 25\n"
        "12.0 expect text lblUpgradePowerPrice = 625\n"
        "12.0 expect MenuGarageManager.powerBarWidth = 26\n"
        "12.2 tapon btnUpgradePower\n"
        "12.8 expect PlayerStats.totalCash = 0\n"
        "12.8 expect text lblPowerValue = 30\n"
        "12.8 expect text lblUpgradePowerPrice = 937\n"
        "12.8 expect MenuGarageManager.powerBarWidth = 31\n"
        "13.0 shot " +
        FreshShotPath("garage-power-bought.png") +
        "\n"
        "13.2 quit\n";
    auto run = testing_support::RunScript(first, onDisk, 60, true);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");

    // A restart finds all of it saved.
    const std::string second =
        "6.5  expect scene menuScene\n"
        "6.5  expect PlayerStats.totalKeys = 0\n"
        "6.5  expect PlayerStats.totalCash = 0\n"
        "6.5  expect GameStateManager.selectedMotorIndex = 1\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnMainGarage\n"
        "9.0  expect active panelGarageLock = false\n"
        "9.0  expect text lblPowerValue = 30\n"
        "9.0  expect active imgThumbnailLock2 = false\n"
        "9.2  quit\n";
    run = testing_support::RunScript(second, onDisk);
    EXPECT_EQ(run.failure, "");

    const float upgraded = TopSpeedOfTheNextRide(dir);
    testing_support::ProfileSetByTool(dir, "motorPowerUpgradeCur#2=0");  // the step taken back
    const float stock = TopSpeedOfTheNextRide(dir);
    EXPECT_GT(stock, 0);
    EXPECT_GT(upgraded, stock) << "the bought power step raises the bike's top speed";
}
