// The desktop's stand-in for a rewarded video, as a player meets it: the cash button on the menu
// covers the screen with a panel reading "video" and the seconds left, which closes as the cash
// arrives. Picture: build/test-screenshots/video-stand-in.png.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>

#include "e2e/ScriptFixture.h"

TEST(VideoStandInShot, TheCashVideoShowsItsPanelAndCountdownUntilItPays) {
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    const std::string shot = std::string(LANESPLIT_SHOT_DIR) + "/video-stand-in.png";
    std::filesystem::remove(shot);
    const auto run = testing_support::RunScript(
        "6.5  expect scene menuScene\n"
        "7.0  tapon btnTouchToStart\n"
        "8.0  tapon btnAddCash\n"
        "8.3  expect active lblVideoStandIn = true\n"
        "8.3  expect text lblVideoStandIn = 视频\n"
        "8.3  expect text lblVideoStandInSeconds = 3 秒后领取奖励\n"
        "9.3  expect text lblVideoStandInSeconds = 2 秒后领取奖励\n"
        "9.3  shot " +
            shot +
            "\n"
            "9.4  tapon btnAddGold\n"  // the panel takes the press: no second video, no gold
            "10.9 expect PlayerStats.totalCash = 0\n"
            "11.3 expect PlayerStats.totalCash = 2000\n"
            "11.3 expect PlayerStats.totalGold = 0\n",
        {}, 30, true);
    EXPECT_EQ(run.parseError, "");
    EXPECT_EQ(run.failure, "");
    // The stand-in's dark cover fills the picture around its panel.
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    int dark = 0;
    for (int x = 0; x < w; ++x) dark += pixels[(10 * w + x) * 4] < 20 && pixels[((h - 10) * w + x) * 4] < 20;
    stbi_image_free(pixels);
    EXPECT_GT(dark, w * 9 / 10);
}
