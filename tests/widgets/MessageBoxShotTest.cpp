// Draws the developer scene offscreen with a reward box open (a gold picture, Chinese text, the
// OK button) over the modal cover and saves build/test-screenshots/message-box.png.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "assets/ui/UiSkin.h"
#include "core/FreshHolders.h"
#include "engine/core/Find.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiRoot.h"
#include "widgets/MenuItemMoverOptimized.h"
#include "widgets/MenuMessageManager.h"
#include "widgets/WidgetTestBench.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const unsigned char* pixels, int w, int x, int y) {
    const unsigned char* p = pixels + (static_cast<size_t>(y) * w + x) * 4;
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST(MessageBoxShot, AnOpenRewardBoxIsDrawnOverTheCover) {
    ResetAllHolders();
    const std::string path = std::string(LANESPLIT_SHOT_DIR) + "/message-box.png";
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    std::filesystem::remove(path);

    OffscreenDrawer drawer(1280, 720);
    engine::FontTextMeasurer measurer;
    engine::SetTextMeasurer(&measurer);
    UiSkin::Install();
    engine::UiRoot::SetScreenSize({1280, 720});

    {
        testing_support::EngineFixture fx;
        fx.engine().renderHook = [&] { drawer.Draw(fx.engine()); };
        RegisterWidgetTestScenes(fx.engine());
        fx.engine().LoadScene(kWidgetTestScene);
        fx.Step();
        auto* bench = engine::FindObjectOfType<WidgetTestBench>();
        ASSERT_NE(bench, nullptr);
        bench->ShowSampleBox(0);  // a gold reward with its passive line
        fx.RunSeconds(1);
        ASSERT_EQ(bench->box->panelMessageBoxMover->state, MenuItemMoveState::Inside);
        engine::ScreenCapture::Request(path);
        fx.Step();
    }
    engine::SetTextMeasurer(nullptr);
    engine::UiRoot::SetScreenSize({1152, 648});
    ResetAllHolders();

    ASSERT_TRUE(std::filesystem::exists(path));
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    // Rows from the top. The card is light just above the message; the cover darkens the corner;
    // the badge above the card is orange (gold reward).
    const Rgb card = PixelAt(pixels, w, w / 2 - 250, h / 2 - 40);
    const Rgb corner = PixelAt(pixels, w, 20, h - 20);
    const Rgb badge = PixelAt(pixels, w, w / 2 - 70, h / 2 - static_cast<int>(180 * h / 648.0f));
    stbi_image_free(pixels);
    EXPECT_GT(card.r + card.g + card.b, 3 * 220);
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 20);
    EXPECT_GT(badge.r, 200);
    EXPECT_GT(badge.g, 100);
    EXPECT_LT(badge.b, 80);
}
