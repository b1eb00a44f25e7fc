#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>

#include "e2e/ScriptFixture.h"

namespace {
std::string ShotPath(const char* name) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    return std::string(LANESPLIT_SHOT_DIR) + "/" + name;
}
}  // namespace

// The logo half a second in, and the menu once the start-up flow has arrived there.
TEST(StartScreensShot, LogoThenMenuAreDrawn) {
    const std::string logo = ShotPath("logo-scene.png");
    const std::string menu = ShotPath("menu-scene.png");
    std::filesystem::remove(logo);
    std::filesystem::remove(menu);
    auto run = testing_support::RunScript(
        "0.5 shot " + logo + "\n6 expect scene menuScene\n6 shot " + menu + "\n", {}, 30, true);
    EXPECT_EQ(run.failure, "");
    EXPECT_TRUE(std::filesystem::exists(logo));
    EXPECT_TRUE(std::filesystem::exists(menu));
    // The logo's white ring crosses the picture's centre column above the middle.
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(logo.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    int bright = 0;
    for (int y = 0; y < h / 2; ++y) bright += pixels[(y * w + w / 2) * 4] > 200;
    stbi_image_free(pixels);
    EXPECT_GT(bright, 5);
}

// The very first frame, drawn before the logo scene has a camera, is black like the logo.
TEST(StartScreensShot, TheFirstFrameIsBlack) {
    const std::string first = ShotPath("first-frame.png");
    std::filesystem::remove(first);
    auto run = testing_support::RunScript("0 shot " + first + "\n", {}, 5, true);
    EXPECT_EQ(run.failure, "");
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(first.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    int lit = 0;
    for (int i = 0; i < w * h; ++i) lit += (pixels[i * 4] | pixels[i * 4 + 1] | pixels[i * 4 + 2]) > 8;
    stbi_image_free(pixels);
    EXPECT_EQ(lit, 0);
}
