#include "app/GameApp.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScriptSession.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/DataDir.h"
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
}  // namespace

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
    std::unique_ptr<ScriptSession> script;
    std::vector<engine::ScriptEvent> events;
    if (!cl_.script.empty()) {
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

    GameSessionOptions options;
    options.dataDir = cl_.dataDir.empty() ? engine::DefaultDataDir().string() : cl_.dataDir;
    options.seed = cl_.seed;
    options.host = cl_.host;
    GameSession game(options);
    if (!cl_.script.empty()) {
        script = std::make_unique<ScriptSession>(game, std::move(events));
        game.beforeInput = [&] { script->FeedDueEvents(); };
    }
    game.engine().Frame();  // the first scene starts at the end of this frame
    while (!engine::Application::quitRequested) {
        if (cl_.seconds && engine::Time::unscaledTime + 1e-9 >= *cl_.seconds) break;
        if (script && script->finished()) break;
        game.StepFrame();
    }
    if (script && script->failed()) {
        std::fprintf(stderr, "lanesplit: %s\n", script->failure().c_str());
        return 1;
    }
    return 0;
}
