// Frames per second of the garage view as the game draws it at 1280 x 720 on whatever GL the
// machine offers (llvmpipe here), each frame read back: the menu scene after the start screen,
// the garage opened on the first bike (the room, its clock, the bike on its turntable, the
// garage's panels and thumbnail strip). Counters: fps, draws (the scene's draw items in the
// frame) and cpu_ms (the CPU time of all the process's threads per frame, the rasteriser's
// included: steadier than fps on a shared machine). Graphics quality High, then Low (the bike's detail parts
// off).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "app/GameSession.h"
#include "app/OffscreenDrawer.h"
#include "core/Globals.h"
#include "core/MenuGlobals.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "garage/MenuGarageManager.h"
#include "garage/MenuMotorPainter.h"
#include "menu/MenuManager.h"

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

// CPU time of every thread of the process (the rasteriser's too).
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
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
    engine::Image picture;
    game.draw = [&] {
        drawer.Draw(game.engine());
        drawer.renderer().ReadPixels(picture);
    };
    for (int i = 0; i < 20; ++i) game.StepFrame();  // the first frames upload meshes and pictures
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        game.StepFrame();
        benchmark::DoNotOptimize(picture.rgba.data());
    }
    const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
    engine::Log::SetSink(std::move(quiet));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = static_cast<double>(drawer.drawer().lastFrame().draws.size());
    state.counters["cpu_ms"] = 1e3 * cpuSeconds / double(state.iterations());
    state.SetLabel(drawer.renderer().DriverName() + (state.range(0) ? ", High" : ", Low"));
}
// A fixed count: the game is started once, not again for each estimate of the count.
BENCHMARK(BM_GarageView)->Arg(1)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
