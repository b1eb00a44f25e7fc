// The results of a ride as a player sees them, drawn offscreen: the level-up shake bursts its
// sparkles around the new level.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <string>

#include "app/DevRide.h"
#include "e2e/ScriptFixture.h"
#include "support/FreshShotPath.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using testing_support::FreshShotPath;

namespace {

// Golden sparkle pixels in a box of a 1280 x 720 picture (origin top-left); -1 if it will not read.
int GoldPixels(const std::string& file, int x0, int y0, int x1, int y1) {
    int w = 0, h = 0, n = 0;
    unsigned char* p = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!p) return -1;
    int gold = 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
            const unsigned char* c = p + (y * w + x) * 4;
            gold += c[0] > 200 && c[1] > 150 && c[2] < 130 && c[0] > c[1];
        }
    stbi_image_free(p);
    return gold;
}
}  // namespace

// A profile that reaches level 5 at the settlement of mission 1: the level label shakes and the
// sparkles fly out around it, over the results, then fade before the level reward slides in.
TEST(RideResultsShot, TheLevelUpShakeBurstsSparklesAroundTheNewLevel) {
    TempDir dir;
    const auto set = testing_support::RunProgram(
        LANESPLIT_PROFILE_TOOL, dir.Path().string() + " set hasAgreedTerms=TRUE level=4 experience=16280");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    const std::string before = FreshShotPath("ride-results-before-the-shake.png");
    const std::string sparkles = FreshShotPath("ride-results-level-up-sparkles.png");
    GameSessionOptions options;
    options.dataDir = dir.Path();
    options.ride = DevRide{GameMode::Career, DifficultyMode::OneWay, Location::City, TimeOfDay::Noon};
    const auto run = testing_support::RunScript(
        "45.0  tapon btnContinueNo\n"
        "46.0  expect PlayerStats.level = 5\n"
        "46.0  expect active sparkleCam = true\n"
        "46.5  shot " +
            before +
            "\n"
            "47.0  expect active menuSparkle = true\n"
            "47.0  shot " +
            sparkles +
            "\n"
            "47.1  quit\n",
        options, 60, true);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    // Around the level label on the results' right panel.
    EXPECT_EQ(GoldPixels(before, 880, 200, 1170, 450), 0);
    EXPECT_GT(GoldPixels(sparkles, 880, 200, 1170, 450), 40);
}
