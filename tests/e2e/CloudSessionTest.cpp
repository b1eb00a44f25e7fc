// The cloud save as a player uses it, with the desktop's folder of snapshots: save a new snapshot
// from the settings, ride and earn cash, load the snapshot back through the confirmation, find
// the cash restored after a restart, then delete the snapshot. Screenshots of each step go to
// the shot folder (cloud-*.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "core/LanguageHelper.h"
#include "e2e/ScriptFixture.h"
#include "garage/FakeSavedGames.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Shot(const char* name) {
    fs::create_directories(LANESPLIT_SHOT_DIR);
    return std::string(LANESPLIT_SHOT_DIR) + "/" + name;
}

int SnapshotFiles(const fs::path& dir) {
    int count = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) ++count;
    return count;
}

// The first row of the service's list screen, in canvas pixels.
constexpr const char* kFirstRow = "576 139";

}  // namespace

TEST(CloudSession, SaveRideLoadRestartAndDelete) {
    TempDir dir;
    const fs::path data = dir.Path() / "data";
    const auto set = testing_support::RunProgram(
        LANESPLIT_PROFILE_TOOL, data.string() + " set hasAgreedTerms=TRUE totalCash=5000 totalGold=12");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    GameSessionOptions options;
    options.dataDir = data.string();
    options.host.cloud = DesktopHostSettings::Cloud::Local;

    const std::string saved = LanguageHelper::GetCloudSaveSuccessText();
    const std::string script =
        "6.5  expect scene menuScene\n"
        "6.5  expect PlayerStats.totalCash = 5000\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnMainSettings\n"
        "9.0  tapon btnSettingsCloud\n"
        "9.5  expect active panelSavedGames = true\n"
        "9.5  shot " +
        Shot("cloud-list-empty.png") +
        "\n"
        "10.0 tapon btnCloudNew\n"
        "11.5 expect text Message = " +
        saved +
        "\n"
        "11.5 expect PlayerStats.everSavedToCloud = true\n"
        "11.5 shot " +
        Shot("cloud-save-result.png") +
        "\n"
        "11.6 tapon ButtonOK\n"
        "12.5 tapon btnSettingsClose\n"
        // A career ride earns some cash.
        "13.5 tapon btnPlay\n"
        "14.3 tapon btnCareer\n"
        "15.0 tapon btnPlay\n"
        "16.0 tapon btnPlay\n"
        "19.0 expect scene gameCityDay\n"
        "60.0 tapon btnContinueNo\n"
        "66.0 tapon btnGameOverHome\n"
        "72.0 expect scene menuScene\n"
        "72.0 expect PlayerStats.totalCash = 5012\n"
        // Back to the snapshot.
        "72.5 tapon btnMainSettings\n"
        "73.5 tapon btnSettingsCloud\n"
        "74.0 shot " +
        Shot("cloud-list.png") +
        "\n"
        "74.5 tap " +
        kFirstRow +
        "\n"
        "75.5 expect MenuGlobals.isCloudActive = true\n"
        "75.5 expect active panelCloudButtonGroup = true\n"
        "75.5 shot " +
        Shot("cloud-panel-ready.png") +
        "\n"
        "76.0 tapon btnCloudSave\n"
        "77.0 shot " +
        Shot("cloud-confirm-save.png") +
        "\n"
        "77.5 tapon btnCloudInfoClose\n"
        "78.5 tapon btnCloudDelete\n"
        "79.5 shot " +
        Shot("cloud-confirm-delete.png") +
        "\n"
        "80.0 tapon btnCloudInfoClose\n"
        "81.0 tapon btnCloudLoad\n"
        "82.0 expect text lblCloudInfoTotalCashLeft = " +
        LanguageHelper::GetCloudTotalCashText("5,000") +
        "\n"
        "82.0 expect text lblCloudInfoTotalCashRight = " +
        LanguageHelper::GetCloudTotalCashText("5,012") +
        "\n"
        "82.0 shot " +
        Shot("cloud-confirm-load.png") +
        "\n"
        "82.5 tapon btnCloudInfoLoad\n"
        "83.5 expect text Message = " +
        LanguageHelper::GetCloudLoadSuccessText() +
        "\n"
        "83.5 expect PlayerStats.totalCash = 5000\n"
        "83.5 expect text lblTotalCash = 5,000\n"
        "83.5 shot " +
        Shot("cloud-load-result.png") +
        "\n"
        "84.0 tapon ButtonOK\n"
        "85.0 quit\n";
    const auto first = testing_support::RunScript(script, options, 120, true);
    ASSERT_EQ(first.parseError, "");
    ASSERT_EQ(first.failure, "");
    EXPECT_EQ(SnapshotFiles(data / "snapshots"), 1);

    // After a restart the restored cash is still there; Delete then removes the file.
    const std::string again =
        "6.5  expect PlayerStats.totalCash = 5000\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnMainSettings\n"
        "9.0  tapon btnSettingsCloud\n"
        "9.5  tap " +
        std::string(kFirstRow) +
        "\n"
        "10.5 tapon btnCloudDelete\n"
        "11.5 tapon btnCloudInfoDelete\n"
        "12.5 expect text Message = " +
        LanguageHelper::GetCloudDeleteSuccessText() +
        "\n"
        "12.5 shot " +
        Shot("cloud-delete-result.png") +
        "\n"
        "13.0 quit\n";
    const auto second = testing_support::RunScript(again, options, 60, true);
    ASSERT_EQ(second.failure, "");
    EXPECT_EQ(SnapshotFiles(data / "snapshots"), 0);
}

// With a service that has not answered yet, the panel shows its waiting line and no buttons.
TEST(CloudSession, ThePanelWaitsForTheSnapshot) {
    testing_support::FakeSavedGames service;  // installed for the game: cloud=off leaves it in place
    service.snapshots["A1"] = "";
    service.loadAnswer = testing_support::FakeSavedGames::Answer::Never;
    const std::string script =
        "6.5  tapon btnTouchToStart\n"
        "7.5  tapon btnMainSettings\n"
        "8.5  tapon btnSettingsCloud\n"
        "9.0  tapon rowCloudA1\n"
        "10.0 expect active lblCouldPleaseWait = true\n"
        "10.0 expect active panelCloudButtonGroup = false\n"
        "10.0 shot " +
        Shot("cloud-panel-waiting.png") +
        "\n"
        "10.1 quit\n";
    const auto run = testing_support::RunScript(script, {}, 30, true);
    EXPECT_EQ(run.failure, "");
}

// The edition's default: no service, so the cloud button opens nothing.
TEST(CloudSession, WithNoServiceTheCloudButtonOpensNothing) {
    const std::string script =
        "6.5  tapon btnTouchToStart\n"
        "7.5  tapon btnMainSettings\n"
        "8.5  tapon btnSettingsCloud\n"
        "9.5  expect active panelSavedGames = false\n"
        "9.5  expect MenuGlobals.isCloudActive = false\n"
        "9.5  expect MenuGlobals.isSettingsActive = true\n"
        "9.6  quit\n";
    EXPECT_EQ(testing_support::RunScript(script, {}, 30).failure, "");
}
