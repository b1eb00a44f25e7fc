#include "app/GameApp.h"

#include "app/DesktopHost.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/FilePrefsStore.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/ImmediateGui.h"
#include "scenes/GameScenes.h"

namespace {
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
}

int GameApp::Run() { return RunHeadless(); }

int GameApp::RunHeadless() {
    engine::SteppedFrameClock clock;
    engine::FilePrefsStore prefs(cl_.dataDir.empty() ? engine::DefaultDataDir()
                                                     : std::filesystem::path(cl_.dataDir));
    engine::SetPrefs(&prefs);
    // A headless run never starts a browser.
    engine::LoggingUrlOpener loggedUrls;
    engine::SdlUrlOpener browser;
    DesktopHost host(cl_.host, cl_.headless ? static_cast<engine::UrlOpener&>(loggedUrls) : browser);
    engine::HostActivity::SetCurrent(&host);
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
    engine::HostActivity::SetCurrent(nullptr);
    engine::SetPrefs(nullptr);
    return 0;
}
