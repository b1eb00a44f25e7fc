// Each scene keeps its own look: the menu's home view after a noon ride has the light and colours
// it had before the ride (the ride's sky, fog and ambient light stay with the ride). The garage
// camera turns on its own, so the two frames are compared by the colour of each part of the
// screen, not pixel by pixel. Pictures in build/test-screenshots/menu-before-ride.png and
// menu-after-noon-ride.png.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "e2e/ScriptFixture.h"

namespace {
std::string ShotPath(const char* name) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    return std::string(LANESPLIT_SHOT_DIR) + "/" + name;
}
}  // namespace

TEST(SceneLookShot, TheMenuAfterANoonRideLooksAsItDidBefore) {
    const std::string before = ShotPath("menu-before-ride.png");
    const std::string after = ShotPath("menu-after-noon-ride.png");
    std::filesystem::remove(before);
    std::filesystem::remove(after);
    // The first career mission is a city ride at noon.
    const std::string script =
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  shot " +
        before +
        "\n"
        "8.2  tapon btnPlay\n"
        "9.0  tapon btnCareer\n"
        "9.6  tapon btnPlay\n"
        "10.5 tapon btnPlay\n"
        "13.0 expect scene gameCityDay\n"
        "13.0 expect GameStateManager.timeOfDay = Noon\n"
        "16.0 key down escape\n"
        "16.1 key up escape\n"
        "16.8 tapon btnPauseHome\n"
        "19.0 expect scene menuScene\n"
        "20.0 shot " +
        after + "\n";
    auto run = testing_support::RunScript(script, {}, 40, true);
    ASSERT_EQ(run.parseError, "");
    ASSERT_EQ(run.failure, "");

    int w = 0, h = 0, n = 0, w2 = 0, h2 = 0;
    unsigned char* a = stbi_load(before.c_str(), &w, &h, &n, 4);
    unsigned char* b = stbi_load(after.c_str(), &w2, &h2, &n, 4);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(w, w2);
    ASSERT_EQ(h, h2);
    // The mean colour of each of 4 x 4 parts of the screen, and of the whole.
    auto means = [&](const unsigned char* p) {
        std::vector<double> m(17 * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int cell = (y * 4 / h) * 4 + x * 4 / w;
                for (int c = 0; c < 3; ++c) {
                    const double v = p[(y * w + x) * 4 + c];
                    m[cell * 3 + c] += v * 16 / (w * h);
                    m[16 * 3 + c] += v / (w * h);
                }
            }
        return m;
    };
    const std::vector<double> ma = means(a), mb = means(b);
    stbi_image_free(a);
    stbi_image_free(b);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(ma[16 * 3 + c], mb[16 * 3 + c], 4) << "channel " << c << " of the whole frame";
    for (int cell = 0; cell < 16; ++cell)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(ma[cell * 3 + c], mb[cell * 3 + c], 24) << "part " << cell << ", channel " << c;
}
