// The HUD fixture drawn offscreen at 1280x720 with the game's skin, its text table in the game's
// language and real font measures, for tests that write pictures of the HUD to
// build/test-screenshots/, so the pictures show what a player sees.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "HudFixture.h"
#include "app/OffscreenDrawer.h"
#include "assets/ui/UiSkin.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiLocalization.h"
#include "engine/ui/UiRoot.h"

namespace testing_support {

class HudShotFixture : public HudFixture {
protected:
    std::unique_ptr<OffscreenDrawer> drawer;
    engine::FontTextMeasurer measurer;

    void SetUp() override {
        HudFixture::SetUp();
        std::string error;
        ASSERT_TRUE(engine::Localization::Load(error)) << error;
        engine::Localization::SetLanguage("Chinese");
        engine::UiLocalization::SetLookup([](std::string_view key) { return engine::Localization::Get(key); });
        drawer = std::make_unique<OffscreenDrawer>(1280, 720);
        engine::SetTextMeasurer(&measurer);
        UiSkin::Install();
        engine::UiRoot::SetScreenSize({1280, 720});
        fx.engine().renderHook = [this] { drawer->Draw(fx.engine()); };
        std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    }
    void TearDown() override {
        fx.engine().renderHook = nullptr;
        engine::SetTextMeasurer(nullptr);
        engine::UiRoot::SetScreenSize({1152, 648});
        engine::UiLocalization::SetLookup(nullptr);
        engine::Localization::Unload();
        HudFixture::TearDown();
    }
    // Draws the next frame into the named picture and checks it was written.
    void Shot(const std::string& name) {
        const std::string path = std::string(LANESPLIT_SHOT_DIR) + "/" + name;
        std::filesystem::remove(path);
        engine::ScreenCapture::Request(path);
        fx.Step();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

}  // namespace testing_support
