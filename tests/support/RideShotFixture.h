// The ride scenes drawn offscreen at 1280x720 for tests that write pictures of a ride to
// build/test-screenshots/, dressed so the pictures show what a player sees: the HUD's skin (else
// its controls draw as the missing-picture checkers), its texts in the game's language, and a
// real bike from the roster (else the scene's stand-in).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "app/OffscreenDrawer.h"
#include "assets/ui/UiSkin.h"
#include "core/ProcessState.h"
#include "core/TestRoster.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiLocalization.h"
#include "scenes/GameScenes.h"

namespace testing_support {

class RideShotFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        engine::Input::Reset();
        RegisterGameScenes(fx.engine());
        UiSkin::Install();
        std::string error;
        ASSERT_TRUE(engine::Localization::Load(error)) << error;
        engine::Localization::SetLanguage("Chinese");
        engine::UiLocalization::SetLookup(
            [](std::string_view key) { return engine::Localization::Get(key); });
        auto* roster = MakeRoster({{.id = 1, .owned = true, .power = 60}});
        roster->motorProperties.front()->prefabName = "Cobbleback450";
        engine::DontDestroyOnLoad(&roster->gameObject());
        fx.engine().renderHook = [&] { offscreen.Draw(fx.engine()); };
        std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    }
    void TearDown() override {
        fx.engine().renderHook = nullptr;
        engine::UiLocalization::SetLookup(nullptr);
        engine::Localization::Unload();
        engine::RenderSettings::Reset();
        ResetProcessState();
        engine::Input::Reset();
    }

    OffscreenDrawer offscreen{1280, 720};
    EngineFixture fx;
};

}  // namespace testing_support
