#include "app/GameApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "app/FrameDrawer.h"
#include "app/GameSession.h"
#include "app/OffscreenDrawer.h"
#include "app/ScriptSession.h"
#include "app/StopSignals.h"
#include "assets/ui/UiSkin.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEvents.h"
#include "engine/ui/Localization.h"

namespace {
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

GameSessionOptions SessionOptions(const CommandLine& cl, bool stepped) {
    GameSessionOptions options;
    options.dataDir = cl.dataDir;
    options.seed = cl.seed;
    options.host = cl.host;
    options.steppedClock = stepped;
    options.openLinksInBrowser = !stepped;
    options.ride = cl.ride;
    options.startTime = cl.startTime;
    return options;
}

// Ends the run once the asked time is up, the screenshot is taken, a stop signal came or a
// screenshot the user asked for could not be written.
struct RunLimits {
    const CommandLine& cl;
    std::set<std::string> requiredShots;  // the command line's and the script's, not F9's
    bool shotRequested = false;
    bool shotFailed = false;
    int framesSinceShot = 0;

    bool Done(ScriptSession* script) {
        for (const engine::ScreenCapture::Failure& f : engine::ScreenCapture::TakeFailures()) {
            std::fprintf(stderr, "lanesplit: cannot write the screenshot %s: %s\n", f.path.c_str(),
                         f.reason.c_str());
            if (requiredShots.count(f.path)) shotFailed = true;
        }
        if (shotFailed || StopSignals::Received()) return true;
        if (engine::Application::quitRequested) return true;
        if (script && script->finished() && !engine::ScreenCapture::HasPending()) return true;
        if (cl.screenshotTime) {
            if (shotRequested) return ++framesSinceShot > 1;
            if (engine::Time::unscaledTime + 1e-9 >= *cl.screenshotTime) {
                engine::ScreenCapture::Request(cl.screenshotFile);
                shotRequested = true;
            }
            return false;
        }
        return cl.seconds && engine::Time::unscaledTime + 1e-9 >= *cl.seconds;
    }
};

// The exit code: a failed shot or script expectation is 1; a stop signal the shell's 128 + N.
int Finish(ScriptSession* script, const RunLimits& limits) {
    if (limits.shotFailed) return 1;
    if (const int signal = StopSignals::Received()) return 128 + signal;
    if (script && script->failed()) {
        std::fprintf(stderr, "lanesplit: %s\n", script->failure().c_str());
        return 1;
    }
    return 0;
}

std::set<std::string> RequiredShots(const CommandLine& cl, const std::vector<engine::ScriptEvent>& events) {
    std::set<std::string> shots;
    if (cl.screenshotTime) shots.insert(cl.screenshotFile);
    for (const engine::ScriptEvent& e : events)
        if (e.kind == engine::ScriptEvent::Kind::Shot) shots.insert(e.name);
    return shots;
}

}  // namespace

namespace {
// Picks the window system for SDL from the environment, unless the user named one: with no
// display at all there is nothing to show a window on (false); with only an X display SDL is
// told so, as trying Wayland first prints its complaint about a missing runtime folder.
bool ChooseVideoDriver() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (set("SDL_VIDEODRIVER")) return true;
    if (set("WAYLAND_DISPLAY")) return true;
    if (!set("DISPLAY")) return false;
    setenv("SDL_VIDEODRIVER", "x11", 0);
    return true;
}
}  // namespace

template <class Step>
void GameApp::TimedFrame(GameSession& game, Step&& step) {
    if (!frameTimes_) {
        step();
        return;
    }
    // The scene shown in this frame: a switch happens at the frame's end.
    const std::string scene = game.sceneName();
    const double start = FrameTimesLog::Now();
    step();
    frameTimes_->Frame(start, FrameTimesLog::Now(), scene);
}

int GameApp::Run() {
    const double launchedAt = FrameTimesLog::Now();
    // Every label reads the texts table, so a broken one stops the game before anything shows.
    std::string error;
    if (!engine::Localization::Load(error)) {
        std::fprintf(stderr, "lanesplit: %s\n", error.c_str());
        return 1;
    }
    std::vector<engine::ScriptEvent> events;
    if (!cl_.script.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(cl_.script, ec)) {
            std::fprintf(stderr, "lanesplit: the script %s is a folder, not a file\n", cl_.script.c_str());
            return 2;
        }
        std::string text;
        if (!ReadFile(cl_.script, text)) {
            std::fprintf(stderr, "lanesplit: cannot read the script %s\n", cl_.script.c_str());
            return 2;
        }
        engine::ParsedScript parsed = engine::ParseInputScript(text);
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "lanesplit: %s: %s\n", cl_.script.c_str(), parsed.error.c_str());
            return 2;
        }
        events = std::move(parsed.events);
    }
    // The profile is written when the session closes: a folder that cannot keep it is an error
    // now, before the player has played anything.
    if (cl_.dataDir.empty()) cl_.dataDir = engine::DefaultDataDir().string();
    if (!engine::PrepareDataDir(cl_.dataDir, error)) {
        std::fprintf(stderr, "lanesplit: %s\n", error.c_str());
        return 1;
    }
    // Another game on the folder is refused here, in one line, before any of this one's output.
    if (engine::DataDirLock(cl_.dataDir).state() == engine::DataDirLock::State::InUse) {
        std::fprintf(stderr, "lanesplit: %s\n", engine::DataDirInUse(cl_.dataDir).what());
        return 1;
    }
    if (!cl_.frameTimesFile.empty()) {
        frameTimes_ = std::make_unique<FrameTimesLog>(cl_.frameTimesFile);
        if (!frameTimes_->ok()) {
            std::fprintf(stderr, "lanesplit: cannot write the frame times to %s\n",
                         cl_.frameTimesFile.c_str());
            return 1;
        }
        frameTimes_->Launch(launchedAt);
    }
    const bool hasScript = !cl_.script.empty();
    try {
        return cl_.headless ? RunHeadless(std::move(events), hasScript)
                            : RunWindowed(std::move(events), hasScript);
    } catch (const engine::DataDirInUse& e) {
        std::fprintf(stderr, "lanesplit: %s\n", e.what());
        return 1;
    }
}

int GameApp::RunHeadless(std::vector<engine::ScriptEvent> events, bool hasScript) {
    RunLimits limits{cl_, RequiredShots(cl_, events)};
    // Frames are drawn offscreen only when a picture is asked for; otherwise nothing renders.
    std::unique_ptr<OffscreenDrawer> drawer;
    if (!limits.requiredShots.empty())
        drawer = std::make_unique<OffscreenDrawer>(engine::Screen::width, engine::Screen::height);
    GameSession game(SessionOptions(cl_, true));
    std::unique_ptr<ScriptSession> script;
    if (hasScript) {
        script = std::make_unique<ScriptSession>(game, std::move(events));
        game.beforeInput = [&] { script->FeedDueEvents(); };
    }
    if (drawer) game.draw = [&] { drawer->Draw(game.engine()); };
    // The first scene starts at the end of the first frame.
    TimedFrame(game, [&] { game.engine().Frame(); });
    game.WarmUpSoundBank();
    while (!limits.Done(script.get())) TimedFrame(game, [&] { game.StepFrame(); });
    return Finish(script.get(), limits);
}

int GameApp::RunWindowed(std::vector<engine::ScriptEvent> events, bool hasScript) {
    if (!ChooseVideoDriver()) {
        std::fprintf(stderr,
                     "lanesplit: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "run with --headless to play without a window\n");
        return 1;
    }
    RunLimits limits{cl_, RequiredShots(cl_, events)};
    // The UI skin is painted while the window and its renderer start (a few tens of milliseconds
    // each, before the logo can show); the session's install then finds it made. Should it
    // throw here, the install paints it again and the error comes there.
    std::jthread skinWarmUp([] {
        try {
            UiSkin::Prepare();
        } catch (...) {
        }
    });
    engine::WindowOptions wo;
    wo.width = engine::Screen::width;
    wo.height = engine::Screen::height;
    wo.depthBuffer = true;  // the renderer draws straight into the window, always of its size
    std::unique_ptr<engine::Window> window;
    try {
        window = std::make_unique<engine::Window>(wo);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lanesplit: cannot open a window (%s); try --headless\n", e.what());
        return 1;
    }
    engine::GLRenderer renderer(*window);
    FrameDrawer drawer(renderer);
    engine::SdlInputSource input;
    GameSession game(SessionOptions(cl_, false));
    std::unique_ptr<ScriptSession> script;
    if (hasScript) script = std::make_unique<ScriptSession>(game, std::move(events));
    engine::WindowEvents windowEvents(*window, renderer, input);
    game.beforeInput = [&] {
        windowEvents.Pump(engine::Time::unscaledDeltaTime);
        if (script) script->FeedDueEvents();
    };
    windowEvents.ApplySize();
    // The first frame starts the logo's scene at its end and shows nothing: it is not drawn.
    TimedFrame(game, [&] { game.engine().Frame(); });
    game.draw = [&] { drawer.Draw(game.engine()); };
    while (!limits.Done(script.get())) {
        const Uint64 start = SDL_GetPerformanceCounter();
        TimedFrame(game, [&] { game.StepFrame(); });
        // From the logo's first frame on, which so comes no later for it (a no-op once started).
        game.WarmUpSoundBank();
        // Vsync paces the frames where the driver has it; otherwise hold to the target rate.
        const double budget = 1.0 / std::max(1, engine::Application::targetFrameRate);
        const double spent =
            double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    return Finish(script.get(), limits);
}
