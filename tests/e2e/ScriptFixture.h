// Plays a script text through a whole game inside the test process, on a fresh in-memory
// profile (or a data folder), and hands back every probe and the failure, if any.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/OffscreenDrawer.h"
#include "app/ScriptSession.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/ui/UiRoot.h"

namespace testing_support {

struct ScriptRun {
    std::string parseError;
    std::string failure;                                     // "script line N: ..." or empty
    std::vector<std::map<std::string, std::string>> probes;  // one map per probe, field -> value
    std::string finalScene;

    const std::map<std::string, std::string>& lastProbe() const { return probes.back(); }
};

// With render set, the frames that `shot` lines ask for are drawn offscreen (1280 x 720, or a
// window of the given size); the others are not drawn, which keeps long scripted rides quick.
// With scene set, the game starts in that scene (named "scriptTestScene") instead of the logo.
// With onlyShotFrames, only the frames a shot asks for are drawn, which keeps a long session quick.
inline ScriptRun RunScript(const std::string& text, GameSessionOptions options = {}, double maxSeconds = 600,
                           bool render = false, std::function<void(engine::Scene&)> scene = {},
                           engine::Vec2 window = {1280, 720}) {
    ScriptRun run;
    engine::ParsedScript parsed = engine::ParseInputScript(text);
    if (!parsed.error.empty()) {
        run.parseError = parsed.error;
        return run;
    }
    std::unique_ptr<OffscreenDrawer> drawer;
    if (render)
        drawer = std::make_unique<OffscreenDrawer>(static_cast<int>(window.x), static_cast<int>(window.y));
    // The game's screen is the window's; put back for the next run.
    const engine::Vec2 screenBefore = engine::UiRoot::screenSize();
    struct ScreenBack {
        engine::Vec2 size;
        ~ScreenBack() { engine::UiRoot::SetScreenSize(size); }
    } screenBack{screenBefore};
    if (render) engine::UiRoot::SetScreenSize(window);
    GameSession game(options);
    if (scene) {
        game.engine().RegisterScene("scriptTestScene", scene);
        game.engine().LoadScene("scriptTestScene");
    }
    if (drawer)
        game.draw = [&] {
            if (engine::ScreenCapture::HasPending()) drawer->Draw(game.engine());
        };
    ScriptSession script(game, std::move(parsed.events));
    script.onProbe = [&](const ProbeLines& lines) {
        std::map<std::string, std::string> probe;
        for (auto& [name, value] : lines) probe[name] = value;
        run.probes.push_back(std::move(probe));
    };
    game.beforeInput = [&] { script.FeedDueEvents(); };
    game.engine().Frame();
    while (!script.finished() && engine::Time::unscaledTime < maxSeconds) game.StepFrame();
    run.failure = script.failure();
    run.finalScene = game.sceneName();
    return run;
}

}  // namespace testing_support
