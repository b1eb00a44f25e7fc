// A long Relax ride ridden by nobody (automatic throttle, two-way Highway at noon, full traffic,
// the bike riding through it): the world shift keeps the bike within the first 10 km of the
// world however far it goes, and the ride's figures at its end are those of its start. Not part
// of ./test; run it from a Release tree:
//     build/release/bench/relax_ride_bench --benchmark_filter=BM_RelaxRide/180   # three hours
// Arguments are minutes of game time; /10 is a quick look.
//
// Counters: km (ridden), max_bike_z_m (the largest world z the bike reached), objects_grown and
// components_grown (end minus start, after the warm-up), vehicles_start and vehicles_end,
// us_per_frame_start and us_per_frame_end (wall time of a frame over the first and the last ten
// minutes of game time), peak_MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/BenchRide.h"
#include "bench/PeakMemory.h"
#include "engine/core/Engine.h"
#include "ride/traffic/TrafficManager.h"

namespace {

void BM_RelaxRide(benchmark::State& state) {
    const long frames = state.range(0) * 60L * 60L;
    const long window = std::min(frames / 2, 10L * 60L * 60L);  // ten minutes, or half a short ride
    for (auto _ : state) {
        const benchride::RideSetup setup{"Highway", Location::Highway, 1};
        GameSessionOptions options = benchride::SessionOptions(setup);
        options.ride = DevRide{GameMode::Relax, DifficultyMode::TwoWay, Location::Highway, TimeOfDay::Noon};
        GameSession game(options);
        if (const std::string error = benchride::EnterRide(game, setup); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        MotorMover* bike = engine::FindObjectOfType<MotorMover>();
        const engine::EngineCensus start = game.engine().Census();
        const int vehiclesStart = TrafficManager::Instance()->activeTrafficVehicleCount;
        double firstSeconds = 0, lastSeconds = 0, maxZ = 0;
        for (long frame = 0; frame < frames; ++frame) {
            const auto before = std::chrono::steady_clock::now();
            game.StepFrame();
            const double spent =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
            if (frame < window) firstSeconds += spent;
            if (frame >= frames - window) lastSeconds += spent;
            maxZ = std::max(maxZ, double(bike->GetPosZ()));
            if (frame % 3600 == 0) {
                if (const std::string error = benchride::StillRiding(game); !error.empty()) {
                    state.SkipWithError(error.c_str());
                    return;
                }
            }
        }
        const engine::EngineCensus end = game.engine().Census();
        state.counters["km"] = GameManager::Instance()->distanceInMeters / 1000.0;
        state.counters["max_bike_z_m"] = maxZ;
        state.counters["objects_grown"] = double(end.gameObjects) - double(start.gameObjects);
        state.counters["components_grown"] = double(end.components) - double(start.components);
        state.counters["vehicles_start"] = vehiclesStart;
        state.counters["vehicles_end"] = TrafficManager::Instance()->activeTrafficVehicleCount;
        state.counters["us_per_frame_start"] = firstSeconds / double(window) * 1e6;
        state.counters["us_per_frame_end"] = lastSeconds / double(window) * 1e6;
        state.counters["peak_MB"] = benchpeak::PeakResidentMB();
    }
}
BENCHMARK(BM_RelaxRide)->Arg(10)->Arg(180)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
