// The garage's screens as a player meets them, drawn offscreen under build/test-screenshots/:
// a gold bike's lock panel, the gloves tab, the strip at the first and the last bike, and the
// garage in a 21:9 window, each checked for what the player would see there.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <string>

#include "e2e/ScriptFixture.h"
#include "support/FreshShotPath.h"
#include "support/TempDir.h"
#include "support/ToolProfile.h"

namespace fs = std::filesystem;

namespace {
using testing_support::FreshShotPath;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    explicit Picture(const std::string& path) {
        int channels = 0;
        unsigned char* p = stbi_load(path.c_str(), &w, &h, &channels, 4);
        if (p) rgba.assign(p, p + static_cast<size_t>(w) * h * 4);
        stbi_image_free(p);
    }
    // Pixels in the box (fractions of the picture) that pass the test.
    template <class F>
    int Count(float x0, float y0, float x1, float y1, F test) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
            for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
                const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                n += test(p[0], p[1], p[2]);
            }
        return n;
    }
};
bool Gold(int r, int g, int b) { return r > 200 && g > 150 && b < 90; }
bool Lit(int r, int g, int b) { return r + g + b > 330; }

std::string Taps(const char* object, int times, double from, double step) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += std::to_string(from + step * i) + " tapon " + object + "\n";
    return lines;
}
}  // namespace

TEST(GarageScreensShot, AGoldBikeTheGlovesAndBothEndsOfTheStrip) {
    const TempDir temp;
    const GameSessionOptions options =
        testing_support::ProfileSetByTool(temp.Path() / "data", "level=14 totalGold=150");
    const std::string first = FreshShotPath("garage-strip-first.png"),
                      gloves = FreshShotPath("garage-gloves.png"),
                      gold = FreshShotPath("garage-gold-bike.png"),
                      last = FreshShotPath("garage-strip-last.png");
    const std::string script =
        "6.5 expect scene menuScene\n"
        "7.0 tapon btnTouchToStart\n"
        "8.0 tapon btnMainGarage\n"
        "9.5 shot " +
        first +
        "\n"
        // A drag on a thumbnail drags the strip and selects nothing.
        "9.52 press 576 492\n"
        "9.55 drag 476 492\n"
        "9.58 drag 376 492\n"
        "9.6 release\n"
        "9.62 expect MenuThumbnailManager.scrollOffset ~ -100 ± 20\n"
        "9.62 expect GameStateManager.selectedMotorIndex = 0\n"
        "9.65 tapon thumbnail3\n"
        "9.7 expect GameStateManager.selectedMotorIndex = 2\n"
        "9.7 expect MenuThumbnailManager.springTarget = 100\n"
        "10.5 tapon thumbnail1\n"
        "10.6 expect GameStateManager.selectedMotorIndex = 0\n"
        "10.7 tapon btnGarageGloves\n"
        "11.5 shot " +
        gloves +
        "\n"
        "11.6 tapon btnGarageGloves\n" +
        Taps("btnRightArrow", 11, 11.9, 0.1) +
        "13.9 expect GameStateManager.selectedMotorIndex = 11\n"
        "13.9 expect active imgGoldObj = true\n"
        "13.9 expect active imgMoneyObj = false\n"
        "13.9 expect active btnBuyBike = true\n"
        "13.9 expect active btnUnlockBike = false\n"
        "13.9 expect text lblBikePriceObj = 150\n"
        "13.9 shot " +
        gold + "\n" + Taps("btnRightArrow", 14, 14.1, 0.1) +
        "17.1 expect GameStateManager.selectedMotorIndex = 25\n"
        "17.1 expect MenuThumbnailManager.scrollOffset ~ -4076 ± 1\n"
        "17.1 shot " +
        last +
        "\n"
        "17.2 quit\n";
    auto run = testing_support::RunScript(script, options, 60, true);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");

    const Picture goldBike(gold);
    ASSERT_FALSE(goldBike.rgba.empty());
    // The gold coin beside the price, in the lock panel on the right.
    EXPECT_GT(goldBike.Count(0.6f, 0.35f, 1.0f, 0.6f, Gold), 100);
    const Picture glovesTab(gloves);
    // Ten glove pictures fill the panel on the right, over the properties.
    EXPECT_GT(glovesTab.Count(0.62f, 0.3f, 0.98f, 0.62f, Lit), 2000);
}

TEST(GarageScreensShot, AWideWindowSpreadsTheStripAcrossIt) {
    const std::string wide = FreshShotPath("garage-wide-21x9.png");
    const std::string script =
        "6.5 expect scene menuScene\n"
        "7.0 tapon btnTouchToStart\n"
        "8.0 tapon btnMainGarage\n"
        "9.5 expect MenuThumbnailManager.maxScroll = -80\n"
        "9.5 expect MenuThumbnailManager.minScroll = -3896\n"
        "9.5 shot " +
        wide +
        "\n"
        "9.6 quit\n";
    auto run = testing_support::RunScript(script, {}, 60, true, {}, {1680, 720});
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    const Picture picture(wide);
    ASSERT_EQ(picture.w, 1680);
    // Thumbnails reach from near the left edge to near the right one (the strip's band).
    EXPECT_GT(picture.Count(0.02f, 0.72f, 0.1f, 0.84f, Lit), 100);
    EXPECT_GT(picture.Count(0.9f, 0.72f, 0.98f, 0.84f, Lit), 100);
}
