// The menu's screens drawn as the game draws them, for the garage and menu benchmarks: a session
// brought to a screen by a script of taps (as a player would, see README "Scripted sessions"),
// then frames drawn at 1280 x 720 on whatever GL the machine offers and read back each frame.
//
// Counters: fps; cpu_ms (the CPU time of every thread of the process per frame, the rasteriser's
// included: steadier than fps on a shared machine); draws (the scene's draw items in the last
// frame); the wall time of a frame split into game_ms (the game's frame without its drawing),
// submit_ms (the scene and widgets walked and handed to GL: on llvmpipe this thread also shades
// the vertices and bins the triangles) and readback_ms (glReadPixels, which waits for the
// rasteriser's threads to finish the frame, then copies it); allocs_per_frame and frames_allocating (heap
// allocations on the main thread over the measured frames, which start after a second of the screen being
// drawn). A benchmark that includes this header must include "support/alloc/CountingAllocator.h" itself too,
// so that its program is linked with the counting allocator (bench/CMakeLists.txt looks for that line).
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

#include "app/GameSession.h"
#include "app/OffscreenDrawer.h"
#include "app/ScriptSession.h"
#include "engine/platform/InputScript.h"
#include "engine/render/Image.h"
#include "support/alloc/CountingAllocator.h"

namespace benchmenu {

constexpr int kSettleFrames = 60;  // the first second of a screen: tweens, first uploads

// Plays the script into the game until every line has run; empty, or what went wrong. Its times
// are the game's (summed frame time since the start), so a second script goes on from the first.
inline std::string PlayScript(GameSession& game, const std::string& text, int maxFrames = 60 * 60) {
    engine::ParsedScript parsed = engine::ParseInputScript(text);
    if (!parsed.error.empty()) return "script: " + parsed.error;
    ScriptSession script(game, std::move(parsed.events));
    script.onProbe = [](const ProbeLines&) {};
    game.beforeInput = [&] { script.FeedDueEvents(); };
    for (int frame = 0; frame < maxFrames && !script.finished(); ++frame) game.StepFrame();
    game.beforeInput = nullptr;
    if (script.failed()) return script.failure();
    return script.finished() ? std::string() : std::string("the script did not finish");
}

inline double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Draws the screen the game is on: a second unmeasured, then the state's frames.
inline void MeasureDrawnFrames(benchmark::State& state, GameSession& game, OffscreenDrawer& drawer) {
    using Clock = std::chrono::steady_clock;
    engine::Image picture;
    double submit = 0, readback = 0;
    game.draw = [&] {
        const auto start = Clock::now();
        drawer.Draw(game.engine());
        const auto submitted = Clock::now();
        drawer.renderer().ReadPixels(picture);
        submit += std::chrono::duration<double>(submitted - start).count();
        readback += std::chrono::duration<double>(Clock::now() - submitted).count();
    };
    for (int i = 0; i < kSettleFrames; ++i) game.StepFrame();
    submit = readback = 0;
    long allocations = 0, framesAllocating = 0;
    const double cpuStart = ProcessCpuSeconds();
    const auto wallStart = Clock::now();
    for (auto _ : state) {
        const alloc_count::Scope frame;
        game.StepFrame();
        const long made = frame.allocations();
        allocations += made;
        framesAllocating += made > 0 ? 1 : 0;
        benchmark::DoNotOptimize(picture.rgba.data());
    }
    const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    game.draw = nullptr;
    const double frames = double(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = 1e3 * cpuSeconds / frames;
    state.counters["game_ms"] = 1e3 * (wallSeconds - submit - readback) / frames;
    state.counters["submit_ms"] = 1e3 * submit / frames;
    state.counters["readback_ms"] = 1e3 * readback / frames;
    state.counters["draws"] = static_cast<double>(drawer.drawer().lastFrame().draws.size());
    state.counters["allocs_per_frame"] = double(allocations) / frames;
    state.counters["frames_allocating"] = double(framesAllocating);
}

}  // namespace benchmenu
