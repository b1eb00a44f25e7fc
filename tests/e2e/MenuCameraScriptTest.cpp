// The menu camera as a player meets it: on the home view the garage turns by itself; a drag
// across the middle of the screen spins it (5.4 degrees a second per screen pixel of the last
// movement: a 10-pixel script drag is 11.1 pixels of a 1280 x 720 screen); a drag near the left
// edge does nothing; the second mouse button sets no speed, so the slow turn dies away.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "e2e/ScriptFixture.h"

namespace {
double Number(const std::map<std::string, std::string>& probe, const std::string& field) {
    auto it = probe.find(field);
    if (it == probe.end()) return -1e9;
    double v = 0;
    std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
    return v;
}
}  // namespace

TEST(MenuCameraScript, TheGarageTurnsByItselfUntilADragAcrossTheMiddleSpinsIt) {
    const std::string script =
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "7.5  probe\n"
        "8.5  probe\n"
        // Near the left edge (below the daily-bonus button): ignored.
        "8.6  press 100 450\n"
        "8.7  drag 110 450\n"
        "8.8  release\n"
        "8.9  expect RTSCam.dragged = false\n"
        "8.9  expect RTSCam.orbitSpeedY ~ 4 ± 0.001\n"
        // The second button marks the camera dragged and sets no speed: the turn dies away.
        "9.0  press 576 324 right\n"
        "9.1  drag 600 324 right\n"
        "9.11 expect RTSCam.dragged = true\n"
        "9.11 expect RTSCam.orbitSpeedY ~ 3.88 ± 0.05\n"
        "9.2  release right\n"
        // Across the middle: the speed follows the movement, then dies away.
        "9.3  press 576 324\n"
        "9.4  drag 586 324\n"
        "9.41 expect RTSCam.orbitSpeedY ~ 59 ± 1.5\n"
        "9.5  release\n"
        "11.5 expect RTSCam.orbitSpeedY ~ 0 ± 2\n";
    auto run = testing_support::RunScript(script, {}, 20);
    ASSERT_EQ(run.parseError, "");
    ASSERT_EQ(run.failure, "");
    ASSERT_EQ(run.probes.size(), 2u);
    const double turned = Number(run.probes[1], "RTSCam.yaw") - Number(run.probes[0], "RTSCam.yaw");
    EXPECT_NEAR(turned, 4, 0.1) << "four degrees in the second before any drag";
    EXPECT_EQ(run.probes[1].at("RTSCam.dragged"), "false");
}
