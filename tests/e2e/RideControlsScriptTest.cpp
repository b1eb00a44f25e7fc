// The ride's controls played as a player plays them, through the window's input layer: the
// on-screen handlebar turned by a finger, the window lost mid-ride and in a countdown, a key held
// through a scene change, and the developer read-out.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "app/DevRide.h"
#include "support/FreshShotPath.h"

using testing_support::FreshShotPath;
using testing_support::RunScript;

namespace {
GameSessionOptions EndlessHighwayNoon() {
    GameSessionOptions options;
    options.ride = DevRide{};
    return options;
}

float ProbedNumber(const std::map<std::string, std::string>& probe, const std::string& field) {
    const auto it = probe.find(field);
    return it == probe.end() ? std::nanf("") : std::stof(it->second);
}

// Pixels that differ clearly between two pictures inside a box (pixels, origin top-left).
int ChangedPixels(const std::string& a, const std::string& b, int x0, int y0, int x1, int y1) {
    int wa = 0, ha = 0, wb = 0, hb = 0, n = 0;
    unsigned char* pa = stbi_load(a.c_str(), &wa, &ha, &n, 4);
    unsigned char* pb = stbi_load(b.c_str(), &wb, &hb, &n, 4);
    int changed = -1;
    if (pa && pb && wa == wb && ha == hb) {
        changed = 0;
        for (int y = std::max(0, y0); y < std::min(ha, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(wa, x1); ++x) {
                const unsigned char* p = pa + (y * wa + x) * 4;
                const unsigned char* q = pb + (y * wa + x) * 4;
                changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 90;
            }
    }
    stbi_image_free(pa);
    stbi_image_free(pb);
    return changed;
}

// The settings panel of the pause menu switched to the on-screen handlebar, then the ride resumed.
const char* kChooseHandlebar =
    "9.0   expect scene gameHighwayDay\n"
    "12.0  key down escape\n"
    "12.1  key up escape\n"
    "12.8  tapon btnPauseSettings\n"
    "13.6  choose comboSteering Handlebar\n"
    "14.4  expect ControllerStates.steeringType = Handlebar\n"
    "14.5  key down escape\n"
    "14.6  key up escape\n"
    "15.0  key down escape\n"
    "15.1  key up escape\n";
}  // namespace

// A finger on the left handle dragged right turns the bar on screen and takes the bike right;
// let go, the steering eases back to straight.
TEST(RideControlsScript, AFingerOnTheHandlebarSteersTheBikeAndTurnsTheBar) {
    const std::string straight = FreshShotPath("ride-handlebar-straight.png");
    const std::string turning = FreshShotPath("ride-handlebar-mid-turn.png");
    const auto run = RunScript(std::string(kChooseHandlebar) +
                                   "17.0  expect active LeftHandle = true\n"
                                   "17.0  expect active LeftHandleThumb = true\n"
                                   "17.0  key down up\n"
                                   "18.0  shot " +
                                   straight +
                                   "\n"
                                   "18.0  probe\n"
                                   "18.1  press 176 539\n"
                                   "18.2  drag 236 539\n"
                                   "18.6  expect InputController.isHandlebarPressed = true\n"
                                   "18.6  expect InputController.handlebarTilt ~ 0.923 ± 0.01\n"
                                   "18.6  expect InputController.tilt ~ 0.923 ± 0.01\n"
                                   "18.6  shot " +
                                   turning +
                                   "\n"
                                   "18.6  probe\n"
                                   "18.7  release\n"
                                   "19.2  expect InputController.isHandlebarPressed = false\n"
                                   "19.2  expect InputController.tilt ~ 0 ± 0.01\n"
                                   "19.3  quit\n",
                               EndlessHighwayNoon(), 60, true);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    ASSERT_EQ(run.probes.size(), 2u);
    EXPECT_GT(ProbedNumber(run.probes[1], "MotorMover.positionX") -
                  ProbedNumber(run.probes[0], "MotorMover.positionX"),
              0.3f);
    // The bar (left of the bottom edge, 1280 x 720) is drawn turned: its grips stand elsewhere.
    EXPECT_GT(ChangedPixels(straight, turning, 50, 520, 340, 680), 300);
}

// The window loses the player mid-ride: the ride pauses under the pause panel and stays paused
// when they come back, until they resume it themselves.
TEST(RideControlsScript, LosingTheWindowMidRidePausesItUntilThePlayerResumes) {
    const std::string paused = FreshShotPath("ride-paused-after-focus-loss.png");
    const auto run = RunScript(
        "9.0   expect scene gameHighwayDay\n"
        "12.0  expect GameManager.isOnFirstCountdown = false\n"
        "12.0  key down up\n"
        "14.0  focus lost\n"
        "14.5  expect InGameHUDManager.isPanelPauseActive = true\n"
        "14.5  expect Engine.timeScale ~ 0 ± 0.001\n"
        "14.5  shot " +
            paused +
            "\n"
            "14.5  probe\n"
            "17.0  focus back\n"
            "20.0  expect InGameHUDManager.isPanelPauseActive = true\n"
            "20.0  probe\n"
            "20.0  tapon btnPauseContinue\n"
            "22.5  expect InGameHUDManager.isPanelPauseActive = false\n"
            "22.5  expect Engine.timeScale ~ 1 ± 0.001\n"
            "22.6  quit\n",
        EndlessHighwayNoon(), 60, true);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    ASSERT_EQ(run.probes.size(), 2u);
    EXPECT_NEAR(ProbedNumber(run.probes[1], "GameManager.distanceInMeters"),
                ProbedNumber(run.probes[0], "GameManager.distanceInMeters"), 0.01);
}

// The first countdown refuses a pause, as the pause button does; a resume countdown is called
// off and the pause panel comes back, so the ride never restarts while the player is away.
TEST(RideControlsScript, LosingTheWindowInACountdown) {
    const auto run = RunScript(
        "3.5   expect GameManager.isOnFirstCountdown = true\n"
        "3.5   focus lost\n"
        "3.6   focus back\n"
        "5.0   expect GameManager.isOnFirstCountdown = false\n"
        "5.0   expect InGameHUDManager.isPanelPauseActive = false\n"
        "5.0   expect Engine.timeScale ~ 1 ± 0.001\n"
        "12.0  expect GameManager.isOnFirstCountdown = false\n"
        "12.0  key down escape\n"
        "12.1  key up escape\n"
        "12.8  expect InGameHUDManager.isPanelPauseActive = true\n"
        "12.8  key down escape\n"
        "12.9  key up escape\n"
        "13.3  expect InGameHUDManager.isPanelPauseActive = false\n"
        "13.3  focus lost\n"
        "13.4  focus back\n"
        "13.6  expect InGameHUDManager.isPanelPauseActive = true\n"
        "16.0  expect InGameHUDManager.isPanelPauseActive = true\n"
        "16.0  expect Engine.timeScale ~ 0 ± 0.001\n"
        "16.1  quit\n",
        EndlessHighwayNoon(), 60);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
}

// The throttle key held from the loading screen into the ride, and through a restart, is
// throttle as soon as the countdown lets it act.
TEST(RideControlsScript, AThrottleKeyHeldThroughASceneChangeStillCounts) {
    const auto run = RunScript(
        "2.0   key down up\n"
        "3.0   expect scene gameHighwayDay\n"
        "5.0   expect GameManager.isOnFirstCountdown = false\n"
        "5.0   expect InputController.gasPressed = true\n"
        "5.0   tapon btnPause\n"
        "5.6   tapon btnPauseRestart\n"
        "6.5   expect GameManager.isOnFirstCountdown = true\n"
        "9.0   expect GameManager.isOnFirstCountdown = false\n"
        "9.0   expect InputController.gasPressed = true\n"
        "11.0  probe\n"
        "11.0  key up up\n"
        "11.2  expect InputController.gasPressed = false\n"
        "11.3  quit\n",
        EndlessHighwayNoon(), 60);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    ASSERT_EQ(run.probes.size(), 1u);
    EXPECT_GT(ProbedNumber(run.probes[0], "MotorMover.curSpeed") * 2.5f,
              30);  // km/h, past the 20 of an idle start
}

// The developer read-out: off by default, on from the start with the host's debug=on, and F3
// toggles it. The three rides are the same frame for frame, so the pictures differ only where
// the read-out's lines are drawn (left, in the lower half).
TEST(RideControlsScript, TheDeveloperReadOutShowsWithDebugOnAndF3TogglesIt) {
    struct Case {
        const char* name;
        bool debugOn;
        bool pressF3;
    };
    const Case cases[] = {
        {"default", false, false}, {"debug=on", true, false}, {"debug=on, then F3", true, true}};
    std::vector<std::string> shots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSessionOptions options = EndlessHighwayNoon();
        options.host.debugReadout = c.debugOn;
        shots.push_back(
            FreshShotPath(std::string("ride-debug-readout-") + std::to_string(shots.size()) + ".png"));
        const std::string f3 = c.pressF3 ? "8.0  key down f3\n8.05 key up f3\n" : "";
        const auto run = RunScript(f3 + "9.0  shot " + shots.back() + "\n9.1  quit\n", options, 30, true);
        EXPECT_EQ(run.failure, "");
    }
    // 1280 x 720: the read-out's box starts at the left edge, halfway down.
    EXPECT_GT(ChangedPixels(shots[0], shots[1], 0, 360, 450, 470), 200);
    EXPECT_EQ(ChangedPixels(shots[0], shots[1], 500, 0, 1280, 720), 0);
    EXPECT_EQ(ChangedPixels(shots[0], shots[2], 0, 0, 1280, 720), 0);
}
