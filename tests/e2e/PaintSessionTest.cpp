// Paint bought as a player buys it: with exactly the price in cash, the garage's paint tab, a
// drag over the spectrum (the bike on its stand takes the colour at once), Next (the ApplyPaint
// box), OK: the cash is gone, and the first career ride's bike wears the colour seen from the
// saddle and its thumbnail in the garage's strip shows it; the next start of the game still has
// it. Pictures in build/test-screenshots/ paint-preview.png, paint-confirm-box.png,
// paint-bought-thumbnail.png, paint-from-the-saddle.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/ScriptFixture.h"
#include "support/RunProgram.h"
#include "support/ShotPixels.h"
#include "support/TempDir.h"

namespace {
std::string Shot(const char* name) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    return std::string(LANESPLIT_SHOT_DIR) + "/" + name;
}

// From the home view into the first career mission's ride, a shot from the saddle on the way.
std::string RideFirstMission(double at, const std::string& shot) {
    auto t = [at](double dt) { return std::to_string(at + dt) + " "; };
    return t(0) + "tapon btnPlay\n" + t(0.9) + "tapon btnCareer\n" + t(1.5) + "tapon btnPlay\n" + t(2.4) +
           "tapon btnPlay\n" + t(4.9) + "expect scene gameCityDay\n" + t(7.9) + "shot " + shot + "\n";
}

// Pixels of a strong blue in the lower part of the picture (the sky is above it).
int BluePixelsBelow(const testing_support::ShotPixels& shot, float topY) {
    int n = 0;
    for (float y = topY; y > -320; y -= 6)
        for (float x = -560; x < 560; x += 6) {
            const auto p = shot.AtCanvas(x, y);
            if (p.b > p.r + 60 && p.b > p.g + 40) ++n;
        }
    return n;
}
}  // namespace

TEST(PaintSession, ABoughtColourIsTheColourSeenFromTheSaddleAndAfterARestart) {
    TempDir dir;
    GameSessionOptions options;
    options.dataDir = dir.Path().string();
    ASSERT_EQ(testing_support::RunScript("6.5 expect scene menuScene\n", options, 20).failure, "");
    const auto set =
        testing_support::RunProgram(LANESPLIT_PROFILE_TOOL, dir.Path().string() + " set totalCash=500");
    ASSERT_EQ(set.exitCode, 0) << set.output;
    const std::string preview = Shot("paint-preview.png"), box = Shot("paint-confirm-box.png"),
                      saddle = Shot("paint-from-the-saddle.png"), bought = Shot("paint-bought-thumbnail.png");
    // The spectrum's centre is at canvas (916, 291) from the top left; 40 units right of it the
    // hue is a pure blue.
    const std::string script =
        "6.5  expect scene menuScene\n"
        "6.5  expect PlayerStats.totalCash = 500\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnMainGarage\n"
        "9.0  tapon btnGaragePaint\n"
        "9.8  press 916 291\n"
        "9.9  drag 956 291\n"
        "10.0 release\n"
        "10.1 expect MenuGlobals.isPaintPreviewActive = true\n"
        "10.1 expect PlayerStats.totalCash = 500\n"
        "10.2 shot " +
        preview +
        "\n"
        "10.3 tapon btnPlay\n"
        "11.0 expect MenuGlobals.isModalBackgroundLevel3Active = true\n"
        "11.0 shot " +
        box +
        "\n"
        "11.2 tapon ButtonOK\n"
        "12.0 expect PlayerStats.totalCash = 0\n"
        "12.0 expect MenuGlobals.isPaintPreviewActive = false\n"
        "12.05 shot " +
        bought + "\n" + RideFirstMission(12.1, saddle);
    auto run = testing_support::RunScript(script, options, 40, true);
    ASSERT_EQ(run.parseError, "");
    ASSERT_EQ(run.failure, "");
    // The first thumbnail of the strip shows the bike as it is painted: the saved colour while a
    // colour is only being tried, the bought blue once it is paid for.
    auto thumbnailBlue = [](const testing_support::ShotPixels& shot) {
        return shot.CountIn(-414, -160, 100, 44,
                            [](testing_support::ShotPixel p) { return p.b > p.r + 60 && p.b > p.g + 40; });
    };
    EXPECT_LT(thumbnailBlue(testing_support::ShotPixels(preview)), 10);
    EXPECT_GT(thumbnailBlue(testing_support::ShotPixels(bought)), 60);
    const testing_support::ShotPixels seen(saddle);
    ASSERT_TRUE(seen.loaded());
    EXPECT_GT(BluePixelsBelow(seen, -100), 200) << "the scooter's shield and headset in the new blue";

    const auto dump = testing_support::RunProgram(LANESPLIT_PROFILE_TOOL, dir.Path().string());
    EXPECT_NE(dump.output.find("motorSelectedColorThumbPosition#1.x = 40"), std::string::npos) << dump.output;
    // The next start shows the same colour on the stand and from the saddle.
    const std::string again =
        "6.5  expect scene menuScene\n"
        "6.5  expect MyColorPicker.thumb = [40, 0]\n"
        "7.0  tapon btnTouchToStart\n" +
        RideFirstMission(8.1, saddle);
    auto second = testing_support::RunScript(again, options, 30, true);
    EXPECT_EQ(second.failure, "");
    EXPECT_GT(BluePixelsBelow(testing_support::ShotPixels(saddle), -100), 200);
}
