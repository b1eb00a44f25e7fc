// The menu's screens as a fresh player opens them, each drawn at 1280 x 720 and read back (see
// bench/BenchMenu.h for the counters): the start screen, the home view, the mode select, the
// road select, the career map, the settings and the daily bonus. The garage is garage_bench's.
// One screen per game session: --benchmark_filter=BM_MenuScreen/settings runs one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchMenu.h"
#include "core/PlayerStats.h"
#include "engine/core/Log.h"
#include "support/alloc/CountingAllocator.h"

namespace {

struct Screen {
    const char* name;
    const char* script;  // from the menu's first frames on; its last line checks that the screen is up
    int level = 1;       // the player's level (a fresh player's roads are locked)
};

const Screen kScreens[] = {
    {"start", "7.0 expect MenuManager.isOnStartingScreen = true\n"},
    {"home", "7.0 tapon btnTouchToStart\n8.0 expect MenuManager.isOnStartingScreen = false\n"},
    {"modeSelect",
     "7.0 tapon btnTouchToStart\n8.0 tapon btnPlay\n"
     "9.0 expect MenuManager.menuMode = GameMode\n"},
    {"roadSelect",
     "7.0 tapon btnTouchToStart\n8.0 tapon btnPlay\n8.8 tapon btnEndless\n9.5 tapon btnPlay\n"
     "10.5 expect MenuManager.menuMode = Location\n",
     12},
    {"careerMap",
     "7.0 tapon btnTouchToStart\n8.0 tapon btnPlay\n8.8 tapon btnCareer\n"
     "9.5 tapon btnPlay\n10.5 expect MenuManager.menuMode = Career\n"},
    {"settings",
     "7.0 tapon btnTouchToStart\n8.0 tapon btnMainSettings\n"
     "9.0 expect MenuGlobals.isSettingsActive = true\n"},
    {"dailyBonus",
     "7.0 tapon btnTouchToStart\n8.0 tapon btnDailyBonusButton\n"
     "9.0 expect MenuGlobals.isDailyBonusActive = true\n"},
};

void BM_MenuScreen(benchmark::State& state, const Screen& screen) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto quiet = engine::Log::SetSink([](std::string_view) {});
    OffscreenDrawer drawer(1280, 720);
    GameSession game({});
    game.engine().Frame();
    std::string error = benchmenu::PlayScript(game, "6.5 expect scene menuScene\n");
    PlayerStats.level = screen.level;
    if (error.empty()) error = benchmenu::PlayScript(game, screen.script);
    if (!error.empty()) {
        engine::Log::SetSink(std::move(quiet));
        state.SkipWithError(error.c_str());
        return;
    }
    benchmenu::MeasureDrawnFrames(state, game, drawer);
    engine::Log::SetSink(std::move(quiet));
    state.SetLabel(drawer.renderer().DriverName());
}

const bool registered = [] {
    for (const Screen& screen : kScreens)
        benchmark::RegisterBenchmark(("BM_MenuScreen/" + std::string(screen.name)).c_str(),
                                     [&screen](benchmark::State& state) { BM_MenuScreen(state, screen); })
            ->Iterations(300)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

}  // namespace
