#include "app/GameApp.h"

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/FilePrefsStore.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Localization.h"
#include "scenes/GameScenes.h"

namespace {
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
}

int GameApp::Run() {
    // Every label reads the texts table, so a broken one stops the game before anything shows.
    std::string error;
    if (!engine::Localization::Load(error)) {
        std::fprintf(stderr, "lanesplit: %s\n", error.c_str());
        return 1;
    }
    return RunHeadless();
}

int GameApp::RunHeadless() {
    engine::SteppedFrameClock clock;
    engine::FilePrefsStore prefs(cl_.dataDir.empty() ? engine::DefaultDataDir()
                                                     : std::filesystem::path(cl_.dataDir));
    engine::SetPrefs(&prefs);
    engine::Engine engine(&clock);
    engine::Random::Seed(cl_.seed);
    engine::Application::quitRequested = false;
    RegisterGameScenes(engine);
    engine.inputHook = [] { engine::Input::BeginFrame(); };
    engine.renderHook = [&engine] {
        engine::ImmediateGui::Clear();
        engine.RunOnGUI();
        engine::ScreenCapture::Take();  // nothing to capture without a renderer
    };
    engine.LoadScene(kFirstScene);
    engine.Frame();  // the first scene starts at the end of this frame
    while (!engine::Application::quitRequested) {
        if (cl_.seconds && engine::Time::unscaledTime + 1e-9 >= *cl_.seconds) break;
        clock.Advance(kHeadlessFrameSeconds);
        engine.Frame();
    }
    engine::SetPrefs(nullptr);
    return 0;
}
