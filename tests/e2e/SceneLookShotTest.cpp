// Each scene keeps its own look: the menu's home view after a noon ride is the frame it was
// before the ride (the ride's sky, fog and ambient light stay with the ride). Pictures in
// build/test-screenshots/menu-before-ride.png and menu-after-noon-ride.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/ScriptFixture.h"
#include <stb/stb_image.h>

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
        "8.0  shot " + before + "\n"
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
        "20.0 shot " + after + "\n";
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
    int differing = 0;
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a[i * 4 + c]) - int(b[i * 4 + c])) > 6) {
                ++differing;
                break;
            }
    stbi_image_free(a);
    stbi_image_free(b);
    // The same frame, give or take a few pixels of a moving widget.
    EXPECT_LT(differing, w * h / 200) << differing << " of " << w * h << " pixels differ";
}
