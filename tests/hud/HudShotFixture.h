// The HUD fixture drawn offscreen at 1280x720 with the game's skin, its text table in the game's
// language and real font measures, for tests that write pictures of the HUD to
// build/test-screenshots/, so the pictures show what a player sees.
#pragma once
#include <stb/stb_image.h>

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
#include "support/PictureChecks.h"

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
        engine::UiLocalization::SetLookup(
            [](std::string_view key) { return engine::Localization::Get(key); });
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
    // Draws the next frame into the named picture and hands it back as written, for the checks
    // of PictureChecks.h (empty when it was not written).
    engine::Image Shot(const std::string& name) {
        const std::string path = std::string(LANESPLIT_SHOT_DIR) + "/" + name;
        std::filesystem::remove(path);
        engine::ScreenCapture::Request(path);
        fx.Step();
        engine::Image picture;
        int channels = 0;
        unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
        EXPECT_NE(pixels, nullptr) << path;
        if (!pixels) return {};
        picture.rgba.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 4);
        stbi_image_free(pixels);
        return picture;
    }
};

}  // namespace testing_support
