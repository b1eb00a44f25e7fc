// How fast the game rides headless: a seeded two-way Endless night ride on each location, full
// traffic, rain on the Highway and snow in Winter, the HUD up and the sound mixed every frame on
// OpenAL's loopback device; each frame also walks the scene and the widgets for the renderer,
// as a drawn frame does, into a renderer that draws nothing.
//
// Counters: game_s_per_wall_s (game seconds ridden per second of wall time, as the headless game
// runs: without the renderer's walk; game_s_per_wall_s_walked with it), the cost of one frame
// split by its steps in microseconds (*_us), allocs_per_frame and frames_allocating (heap
// allocations of the main loop over the measured frames after the warm-up, the walk's apart in
// walk_allocs_per_frame), vehicles (on the road, on average) and peak_MB (the process's peak resident memory
// so far: run one benchmark per process for the figure of one ride, e.g.
// --benchmark_filter=BM_HeadlessRide/Highway).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/FrameDrawer.h"
#include "bench/BenchRide.h"
#include "bench/PeakMemory.h"
#include "engine/core/FrameStepTimes.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/ImmediateGui.h"
#include "support/alloc/CountingAllocator.h"

namespace {

constexpr int kMeasuredFrames = 60 * 120;  // two minutes of riding after the warm-up

// The session's headless render hook, with its parts timed: the frame's sound mixed, OnGUI, and
// then what a drawn frame adds before the GPU: the scene and the widgets collected for the
// renderer.
class TimedHeadlessFrame {
  public:
    struct Seconds {
        double audio = 0, gui = 0, walk = 0;
    };

    explicit TimedHeadlessFrame(GameSession& game) : drawer_(renderer_) {
        game.engine().renderHook = [this, &game] {
            using Clock = std::chrono::steady_clock;
            const auto start = Clock::now();
            game.audio().Update(engine::Time::unscaledDeltaTime);
            const auto mixed = Clock::now();
            engine::ImmediateGui::Clear();
            game.engine().RunOnGUI();
            const auto gui = Clock::now();
            const alloc_count::Scope walkAllocations;
            drawer_.Draw(game.engine());
            walkAllocs += walkAllocations.allocations();
            const auto walked = Clock::now();
            seconds.audio += std::chrono::duration<double>(mixed - start).count();
            seconds.gui += std::chrono::duration<double>(gui - mixed).count();
            seconds.walk += std::chrono::duration<double>(walked - gui).count();
        };
    }

    Seconds seconds;
    long walkAllocs = 0;  // allocations of the renderer's walk

  private:
    engine::NullRenderer renderer_;
    FrameDrawer drawer_;
};

void ReportSplit(benchmark::State& state, const engine::FrameStepTimes& steps,
                 const TimedHeadlessFrame::Seconds& hook) {
    const double perFrame = steps.frames > 0 ? 1e6 / double(steps.frames) : 0;
    state.counters["input_us"] = steps.input * perFrame;
    state.counters["fixed_us"] = steps.fixedSteps * perFrame;
    state.counters["update_us"] = steps.update * perFrame;
    state.counters["sequences_us"] = steps.sequences * perFrame;
    state.counters["tweens_us"] = steps.tweens * perFrame;
    state.counters["late_us"] = steps.lateUpdate * perFrame;
    state.counters["ui_us"] = (steps.ui + hook.gui) * perFrame;  // the UI step and OnGUI
    state.counters["audio_us"] = hook.audio * perFrame;
    state.counters["walk_us"] = hook.walk * perFrame;
    state.counters["flush_us"] = steps.flush * perFrame;
    state.counters["frame_us"] = steps.Total() * perFrame;
}

void BM_HeadlessRide(benchmark::State& state, const benchride::RideSetup& setup) {
    auto quiet = engine::Log::SetSink([](std::string_view) {});
    GameSession game(benchride::SessionOptions(setup));
    if (const std::string error = benchride::EnterRide(game, setup); !error.empty()) {
        engine::Log::SetSink(std::move(quiet));
        state.SkipWithError(error.c_str());
        return;
    }
    TimedHeadlessFrame hook(game);
    for (int i = 0; i < 5 * 60; ++i) game.StepFrame();  // the walk's buffers grow to their size
    hook.seconds = {};
    hook.walkAllocs = 0;
    engine::FrameStepTimes steps;
    game.engine().stepTimes = &steps;
    TrafficManager* traffic = TrafficManager::Instance();
    long allocations = 0, framesAllocating = 0, vehicles = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const alloc_count::Scope frame;
        const long walkBefore = hook.walkAllocs;
        game.StepFrame();
        const long made = frame.allocations() - (hook.walkAllocs - walkBefore);
        allocations += made;
        framesAllocating += made > 0 ? 1 : 0;
        vehicles += traffic->activeTrafficVehicleCount;
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game.engine().stepTimes = nullptr;
    const std::string riding = benchride::StillRiding(game);
    engine::Log::SetSink(std::move(quiet));
    if (!riding.empty()) {
        state.SkipWithError(riding.c_str());
        return;
    }
    const double frames = double(state.iterations());
    // The headless game does not walk the scene for a renderer; a drawn frame does.
    state.counters["game_s_per_wall_s"] = frames / 60 / (wallSeconds - hook.seconds.walk);
    state.counters["game_s_per_wall_s_walked"] = frames / 60 / wallSeconds;
    ReportSplit(state, steps, hook.seconds);
    state.counters["allocs_per_frame"] = double(allocations) / frames;
    state.counters["walk_allocs_per_frame"] = double(hook.walkAllocs) / frames;
    state.counters["frames_allocating"] = double(framesAllocating);
    state.counters["vehicles"] = double(vehicles) / frames;
    state.counters["peak_MB"] = benchpeak::PeakResidentMB();
    state.SetLabel(game.audio().BackendDescription());
}

const bool registered = [] {
    for (const benchride::RideSetup& setup : benchride::kRides)
        benchmark::RegisterBenchmark(("BM_HeadlessRide/" + std::string(setup.name)).c_str(),
                                     [&setup](benchmark::State& state) { BM_HeadlessRide(state, setup); })
            ->Iterations(kMeasuredFrames)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    return true;
}();

}  // namespace
