// The loading screen as the player sees it between scenes: the drive-safely line of the run's
// first loading screen, the loading label with its dots and the progress bar.
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "assets/ui/UiSkin.h"
#include "core/Globals.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/ui/UiRoot.h"
#include "scenes/GameScenes.h"

TEST(LoadingSceneShot, LabelsDotsAndBarAreDrawn) {
    OffscreenDrawer offscreen(1280, 720);
    engine::FontTextMeasurer font;
    engine::SetTextMeasurer(&font);
    UiSkin::Install();
    engine::UiRoot::SetScreenSize({1280, 720});
    Globals = {};
    Globals.sceneToBeLoaded = "nowhere";  // never arrives: the screen stays up
    {
        testing_support::EngineFixture fx;
        RegisterGameScenes(fx.engine());
        fx.engine().renderHook = [&] { offscreen.Draw(fx.engine()); };
        fx.engine().LoadScene("loadingScene");
        fx.Step(40);  // the dots have moved on
        const engine::Image img = offscreen.renderer().ReadPixels();
        std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
        engine::SavePng(img, std::string(LANESPLIT_SHOT_DIR) + "/loading-scene.png");
        // Light text above the middle (drive safely) and below it (loading).
        int upper = 0, lower = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = img.width / 3; x < 2 * img.width / 3; ++x)
                if (img.Pixel(x, y).r > 0.8f) (y < img.height / 2 ? upper : lower)++;
        EXPECT_GT(upper, 50);
        EXPECT_GT(lower, 50);
    }
    engine::SetTextMeasurer(nullptr);
    Globals = {};
}
