// The game-services panel played from the start screen: on the desktop a sign-in fails and its
// box offers the services' page; with the services answering it swaps to sign-out. More games
// opens the project's page. The shots are written under build/test-screenshots/ for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e/ScriptFixture.h"
#include "support/LogCapture.h"
#include "support/ShotPixels.h"

namespace {
// The script and the pixel checks both build their path here, so the same name leads to the same
// file. The folder is made first, as a shot may be the first thing written there.
std::string Shot(const char* name) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    return std::string(LANESPLIT_SHOT_DIR) + "/" + name;
}
// Exactly one whole-line match passes: a missing line fails, and so does one logged twice.
bool Logged(const LogCapture& log, const std::string& line) {
    return std::count(log.Lines().begin(), log.Lines().end(), line) == 1;
}
using testing_support::ShotPixel;
// Green must lead red by more than 40 and blue by more than 60: (70, 160, 60) passes, while white
// or grey, with equal channels, does not.
bool IsGreen(ShotPixel p) { return p.g > p.r + 40 && p.g > p.b + 60; }
// A dark grey leaning to blue, such as (90, 100, 110). The last clause matters: (70, 160, 80)
// meets the red and blue limits but is a green.
bool IsGrey(ShotPixel p) { return p.b >= p.r && p.b - p.r < 40 && p.r > 60 && p.r < 140 && !IsGreen(p); }
bool IsLight(ShotPixel p) { return p.r > 220 && p.g > 220 && p.b > 220; }

// The one sign-in or sign-out button sits here on the panel.
constexpr float kSignX = 0, kSignY = 40;
}  // namespace

// Default options leave the services unavailable. Sign-in and sign-out share one spot on the
// panel, so the colour there tells which is showing: green for sign-in, grey for sign-out.
TEST(GameServicesSession, ASignInOnTheDesktopFailsAndTheBoxOpensTheServicesPage) {
    // Each step starts with its time, and the checks come some tenths after the tap they follow.
    // ButtonOK does two things: it closes the box, checked in the script, and opens the services'
    // page, checked in the log.
    const std::string script =
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnMainSocial\n"
        "8.8  expect MenuGlobals.isSocialActive = true\n"
        "8.8  expect active btnGooglePlaySignIn = true\n"
        "8.8  expect active btnGooglePlaySignOut = false\n"
        "8.8  shot " +
        Shot("game-services-before.png") +
        "\n"
        "9.0  tapon btnGooglePlaySignIn\n"
        "9.8  expect active PanelMessageBox = true\n"
        "9.8  expect PlayerStats.tryToConnectGPGSAtStart = false\n"
        "9.8  shot " +
        Shot("game-services-failure-box.png") +
        "\n"
        "10.0 tapon ButtonOK\n"
        "10.8 expect active PanelMessageBox = false\n"
        "10.8 expect active btnGooglePlaySignIn = true\n"
        "10.8 shot " +
        Shot("game-services-after-failure.png") +
        "\n"
        "11.0 tapon btnGooglePlayClose\n"
        "11.8 expect MenuGlobals.isSocialActive = false\n"
        "12.0 tapon btnMainMoreGames\n"
        "12.5 quit\n";
    // Has to exist before the run, or the lines checked below would not be caught.
    LogCapture log;
    auto run = testing_support::RunScript(script, {}, 60, true);
    ASSERT_EQ(run.parseError, "");
    // Not fatal, unlike the parse check: after a failed step the log and the shots still get
    // checked and help to show how far the run came.
    EXPECT_EQ(run.failure, "");
    EXPECT_TRUE(Logged(log, "host: game services sign-in"));
    EXPECT_TRUE(Logged(log, "GPGS Failed... Reason: not available on this desktop"));
    EXPECT_TRUE(Logged(log, "url: would open https://lanesplit.example/game-services"));
    EXPECT_TRUE(Logged(log, "host: MoreGame"));
    EXPECT_TRUE(Logged(log, "url: would open https://lanesplit.example/more-games"));

    const testing_support::ShotPixels before(Shot("game-services-before.png"));
    ASSERT_TRUE(before.loaded());
    EXPECT_TRUE(IsGreen(before.AtCanvas(kSignX, kSignY))) << "the sign-in button";
    const testing_support::ShotPixels box(Shot("game-services-failure-box.png"));
    ASSERT_TRUE(box.loaded());
    EXPECT_TRUE(IsLight(box.AtCanvas(-250, -40))) << "the box's card over the panel";
    EXPECT_TRUE(IsGreen(box.AtCanvas(0, -112))) << "the box's Inspect button";
    const testing_support::ShotPixels after(Shot("game-services-after-failure.png"));
    ASSERT_TRUE(after.loaded());
    // Green at the same point as before the attempt: the box no longer covers the panel, and the
    // failure did not swap the button.
    EXPECT_TRUE(IsGreen(after.AtCanvas(kSignX, kSignY))) << "still the sign-in button";
}

// The stored tryToConnectGPGSAtStart follows the player's last choice: true after the sign-in,
// false again after the sign-out.
TEST(GameServicesSession, WithTheServicesAnsweringASignInSwapsToSignOut) {
    const std::string script =
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnMainSocial\n"
        "9.0  tapon btnGooglePlaySignIn\n"
        "9.8  expect active PanelMessageBox = false\n"
        "9.8  expect active btnGooglePlaySignIn = false\n"
        "9.8  expect active btnGooglePlaySignOut = true\n"
        "9.8  expect PlayerStats.tryToConnectGPGSAtStart = true\n"
        "9.8  shot " +
        Shot("game-services-after-sign-in.png") +
        "\n"
        "10.0 tapon btnGooglePlaySignOut\n"
        "10.5 expect active btnGooglePlaySignIn = true\n"
        "10.5 expect PlayerStats.tryToConnectGPGSAtStart = false\n"
        "10.6 quit\n";
    GameSessionOptions options;
    // The one setting that differs from the failing run; the taps up to the sign-in are the same.
    options.host.services = DesktopHostSettings::Services::Ok;
    auto run = testing_support::RunScript(script, options, 60, true);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    const testing_support::ShotPixels after(Shot("game-services-after-sign-in.png"));
    ASSERT_TRUE(after.loaded());
    // The shot was taken between sign-in and sign-out. IsGrey rejects green, so a sign-in button
    // still standing here would fail.
    EXPECT_TRUE(IsGrey(after.AtCanvas(kSignX, kSignY))) << "the sign-out button";
}
