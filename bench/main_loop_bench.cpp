// How fast the headless main loop runs the game in an empty menu scene: the counter
// "game_s_per_wall_s" is simulated game seconds per second of wall time, "allocs_per_frame" the
// heap allocations of the main loop's thread in one frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PrefsStore.h"
#include "scenes/GameScenes.h"
#include "support/alloc/CountingAllocator.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

void BM_HeadlessMenuFrames(benchmark::State& state) {
    engine::MemoryPrefsStore prefs;
    engine::SetPrefs(&prefs);
    engine::SteppedFrameClock clock;
    engine::Engine engine(&clock);
    engine.inputHook = [] { engine::Input::BeginFrame(); };
    RegisterGameScenes(engine);
    engine.LoadScene(kFirstScene);
    while (engine.activeScene().name() != "menuScene") {
        clock.Advance(kFrame);
        engine.Frame();
    }
    alloc_count::Scope allocations;
    for (auto _ : state) {
        clock.Advance(kFrame);
        engine.Frame();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.allocations()) / static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
    engine::SetPrefs(nullptr);
}
BENCHMARK(BM_HeadlessMenuFrames);
}  // namespace
