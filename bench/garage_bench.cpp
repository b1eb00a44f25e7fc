// The garage view as the game draws it at 1280 x 720, each frame read back (counters: see
// bench/BenchMenu.h): the menu scene after the start screen, the garage opened on the first bike
// (the room, its clock, the bike on its turntable, the garage's panels and thumbnail strip).
// Graphics quality High, then Low (the bike's detail parts off).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchMenu.h"
#include "core/Globals.h"
#include "core/MenuGlobals.h"
#include "engine/core/Log.h"
#include "garage/MenuGarageManager.h"
#include "garage/MenuMotorPainter.h"
#include "menu/MenuManager.h"
#include "support/alloc/CountingAllocator.h"

namespace {

// Empty once the garage is open on its first frame of rest; else what went wrong.
std::string OpenGarage(GameSession& game) {
    game.engine().Frame();
    for (int frame = 0; frame < 60 * 30 && game.sceneName() != "menuScene"; ++frame) game.StepFrame();
    if (game.sceneName() != "menuScene") return "the menu never came (scene " + game.sceneName() + ")";
    for (int frame = 0; frame < 60; ++frame) game.StepFrame();
    MenuManager* hub = MenuManager::Instance();
    hub->OnTouchToStartButtonClicked();
    for (int frame = 0; frame < 60; ++frame) game.StepFrame();
    hub->OnMainGarageButtonClicked();
    for (int frame = 0; frame < 60; ++frame) game.StepFrame();
    return MenuGlobals.isGarageActive ? std::string() : std::string("the garage did not open");
}

void BM_GarageView(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto quiet = engine::Log::SetSink([](std::string_view) {});
    OffscreenDrawer drawer(1280, 720);
    GameSession game({});
    if (const std::string error = OpenGarage(game); !error.empty()) {
        engine::Log::SetSink(std::move(quiet));
        state.SkipWithError(error.c_str());
        return;
    }
    Globals.graphicsQuality = state.range(0) ? GraphicsQuality::High : GraphicsQuality::Low;
    if (MenuGarageManager* garage = MenuGarageManager::Instance(); garage && garage->activeMotorPainter)
        garage->activeMotorPainter->AdjustGraphics();
    benchmenu::MeasureDrawnFrames(state, game, drawer);
    engine::Log::SetSink(std::move(quiet));
    state.SetLabel(drawer.renderer().DriverName() + (state.range(0) ? ", High" : ", Low"));
}
// A fixed count: the game is started once, not again for each estimate of the count.
BENCHMARK(BM_GarageView)->Arg(1)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
