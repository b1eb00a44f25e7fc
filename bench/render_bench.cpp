// Frames per second of the GL renderer at 1280x720 on whatever GL the machine offers
// (llvmpipe here), finished every frame: a stress frame of 200 meshes, 2000 particles and 300 UI
// widgets; and the kit's ride scene (road parts, twenty vehicles, the cockpit) collected from
// its scene objects as a ride is, by night and day, with and without static batching; and a
// whole ride frame as the game draws it and reads it back (see BM_RenderedRide).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/OffscreenDrawer.h"
#include "assets/models/EffectModels.h"
#include "bench/BenchRide.h"
#include "bench/KitRideScene.h"
#include "bench/PeakMemory.h"
#include "core/GameStateManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/SceneRenderer.h"
#include "scenes/GameScenes.h"
#include "scenes/RideSceneStill.h"
#include "scenes/RideSceneWorld.h"

namespace {

using engine::Color;

// User and system time of every thread of the process so far.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
using engine::Vec3;

struct BenchScene {
    std::vector<std::shared_ptr<engine::Mesh>> meshes{
        engine::MakeCube({2, 1.4f, 4.5f}), engine::MakeCylinder(0.4f, 1, 16), engine::MakePlane(12, 400, 8)};
    std::vector<std::unique_ptr<engine::Material>> materials;
    engine::Material sky{"Sky", engine::ShaderKind::SkyGradient};
    engine::Material glass{"Glass", engine::ShaderKind::Transparent};
    engine::Material rain{"Rain", engine::ShaderKind::Transparent};
    std::shared_ptr<engine::Texture> icon;
    std::vector<engine::Particle> particles;
    std::vector<std::string> labels;

    BenchScene() {
        for (int i = 0; i < 8; ++i) {
            auto m = std::make_unique<engine::Material>("Car" + std::to_string(i));
            m->SetColor("_Color", {0.2f + 0.1f * i, 0.5f, 0.9f - 0.1f * i, 1});
            materials.push_back(std::move(m));
        }
        glass.SetColor("_Color", {0.6f, 0.8f, 1, 0.4f});
        std::vector<uint8_t> px(64 * 64 * 4);
        for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 7);
        icon = std::make_shared<engine::Texture>(64, 64, std::move(px));
        for (int i = 0; i < 2000; ++i)
            particles.push_back({Vec3(std::sin(i * 1.3f) * 8, 0.5f + (i % 40) * 0.2f, 10 + (i % 97) * 0.8f),
                                 0.06f,
                                 {0.8f, 0.85f, 1, 0.6f}});
        for (int i = 0; i < 100; ++i)
            labels.push_back("Overtake x" + std::to_string(i) + " \xE8\xB6\x85\xE8\xBD\xA6");
    }

    void Fill(engine::RenderFrame& f, int frame) const {
        f.Clear();
        f.camera.position = {0, 1.4f, float(frame % 100) * 0.1f};
        f.camera.farClip = 500;
        f.sky = &sky;
        f.fog = {true, engine::FogMode::Linear, {0.7f, 0.7f, 0.75f, 1}, 20, 300, 0};
        f.spot = {true, f.camera.position, {0, -0.2f, 1}, Color::White(), 1.5f, 65, 60};
        f.AddDraw(*meshes[2], *materials[0], glm::translate(engine::Mat4(1), Vec3(0, 0, 180)));
        for (int i = 0; i < 199; ++i) {
            const Vec3 at(float(i % 5) * 3 - 6, 0.7f, 8 + float(i / 5) * 9);
            const bool transparent = i % 10 == 0;
            f.AddDraw(*meshes[i % 2], transparent ? glass : *materials[i % materials.size()],
                      glm::translate(engine::Mat4(1), at));
        }
        f.AddParticles(&rain, particles);
        f.lensFlare = {true, {0.8f, 0.8f}, 0.7f, {1, 0.95f, 0.8f, 1}};
        const engine::UiRect clip{0, 0, 1152, 600};
        for (int i = 0; i < 200; ++i) {
            const engine::UiRect r{float(i % 20) * 56, float(i / 20) * 60, 50, 50};
            if (i % 2)
                f.ui.AddTexture(r, *icon, Color::White(), i, &clip);
            else
                f.ui.AddRect(r, {0, 0, 0, 0.5f}, i);
        }
        for (int i = 0; i < 100; ++i)
            f.ui.AddText(labels[size_t(i)], {float(i % 4) * 280, 400 + float(i / 4) * 9}, 18, Color::White(),
                         300 + i);
    }
};

void BM_RenderFrame(benchmark::State& state) {
    engine::WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    engine::Window window(options);
    engine::GLRenderer renderer(window, 1280, 720);
    BenchScene scene;
    engine::RenderFrame frame;
    int n = 0;
    for (auto _ : state) {
        scene.Fill(frame, n++);
        renderer.Render(frame);
        renderer.Finish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(renderer.DriverName());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Draws the engine's scenes once an iteration at 1280x720, with frames per second and the draws
// of a frame as counters; the last frame drawn, for the caller's own counters.
engine::RenderFrame DrawEachIteration(benchmark::State& state, engine::Engine& engine,
                                      engine::GLRenderer& renderer) {
    engine::RenderFrame frame;
    for (auto _ : state) {
        engine::SceneRenderer::Collect(engine, frame, 1280.0f / 720);
        renderer.Render(frame);
        renderer.Finish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = double(frame.draws.size());
    return frame;
}

// The game's own ride scene as a ride shows it: the highway's road parts and props, twenty
// vehicles in the lanes, rain falling ahead of the bike, the HUD over it. Args: night (1) or noon.
void BM_WorldRideScene(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    engine::WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    engine::Window window(options);
    engine::GLRenderer renderer(window, 1280, 720);
    engine::SteppedFrameClock clock;
    engine::Engine engine(&clock);
    RegisterGameScenes(engine);
    const bool night = state.range(0) == 1;
    GameStateManager.location = Location::Highway;
    GameStateManager.timeOfDay = night ? TimeOfDay::Night : TimeOfDay::Noon;
    GameStateManager.difficultyMode = DifficultyMode::TwoWay;
    engine.LoadScene(night ? "gameHighwayNight" : "gameHighwayDay");
    clock.Advance(1.0 / 60);
    engine.Frame();
    engine::Scene& scene = engine.activeScene();
    const int vehicles = PlaceStillTraffic(scene, RideLaneLayout(Location::Highway, DifficultyMode::TwoWay),
                                           GameStateManager.timeOfDay, 20);
    engine::Instantiate(engine.resources().LoadTemplate(world::kRainPath), engine::Vec3(1.5f, 6, 40),
                        engine::Quat(1, 0, 0, 0), scene.CreateObject("BenchRain"));
    for (int i = 0; i < 60; ++i) {  // a second of rain, so the drops have filled their box
        clock.Advance(1.0 / 60);
        engine.Frame();
    }
    const engine::RenderFrame frame = DrawEachIteration(state, engine, renderer);
    state.counters["vehicles"] = vehicles;
    state.counters["particles"] = double(frame.particles.size());
    state.SetLabel(renderer.DriverName());
    engine::RenderSettings::Reset();
}
BENCHMARK(BM_WorldRideScene)
    ->ArgNames({"night"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Args: night (1) or day (0), road parts batched (1) or not (0).
void BM_KitRideScene(benchmark::State& state) {
    engine::WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    engine::Window window(options);
    engine::GLRenderer renderer(window, 1280, 720);
    engine::SteppedFrameClock clock;
    engine::Engine engine(&clock);
    kitscene::Palette palette;
    const kitscene::Options sceneOptions{.night = state.range(0) == 1, .batchRoadParts = state.range(1) == 1};
    engine.RegisterScene("kit", [&](engine::Scene& s) { kitscene::Build(s, palette, sceneOptions); });
    engine.LoadScene("kit");
    for (int i = 0; i < 2; ++i) {
        clock.Advance(1.0 / 60);
        engine.Frame();
    }
    const engine::RenderFrame frame = DrawEachIteration(state, engine, renderer);
    state.SetLabel(renderer.DriverName());
    engine::RenderSettings::Reset();
}
BENCHMARK(BM_KitRideScene)
    ->ArgNames({"night", "batched"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A whole ride frame, drawn as the game draws it and read back: the headless ride of the ride
// benchmark on the Highway by night in the rain (traffic with its lamps lit, the bike's
// headlight, the HUD) or at noon, each iteration one frame of the game run and drawn at
// 1280x720, then the picture read back into memory. cpu_ms is what all the process's threads
// spent a frame (the rasteriser's threads with the main one), a figure a busy machine moves less
// than the frame rate. peak_MB: run it alone for its own figure
// (--benchmark_filter=BM_RenderedRide). Args: night (1) or noon (0).
void BM_RenderedRide(benchmark::State& state) {
    const bool night = state.range(0) == 1;
    // Noon brings no rain on this seed: any weather will do.
    benchride::RideSetup setup = benchride::kRides[0];
    if (!night) setup.expect = benchride::Precipitation::Any;
    auto quiet = engine::Log::SetSink([](std::string_view) {});
    OffscreenDrawer drawer(1280, 720);
    GameSession game(benchride::SessionOptions(setup, night ? TimeOfDay::Night : TimeOfDay::Noon));
    if (const std::string error = benchride::EnterRide(game, setup); !error.empty()) {
        engine::Log::SetSink(std::move(quiet));
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Image picture;
    game.draw = [&] {
        drawer.Draw(game.engine());
        drawer.renderer().ReadPixels(picture);
    };
    for (int i = 0; i < 30; ++i) game.StepFrame();  // the first frames upload meshes and textures
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        game.StepFrame();
        benchmark::DoNotOptimize(picture.rgba.data());
    }
    const double cpuPerFrame = (ProcessCpuSeconds() - cpuBefore) / double(state.iterations());
    const std::string riding = benchride::StillRiding(game);
    engine::Log::SetSink(std::move(quiet));
    if (!riding.empty()) {
        state.SkipWithError(riding.c_str());
        return;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["vehicles"] = TrafficManager::Instance()->activeTrafficVehicleCount;
    state.counters["peak_MB"] = benchpeak::PeakResidentMB();
    state.counters["cpu_ms"] = cpuPerFrame * 1000;
    state.counters["raining"] = GameStateManager.isRaining ? 1 : 0;
    state.counters["draws"] = drawer.renderer().MeshDrawCount();
    state.SetLabel(drawer.renderer().DriverName());
}
// A fixed count: the ride is set up once, not again for each estimate of the count.
BENCHMARK(BM_RenderedRide)
    ->ArgNames({"night"})
    ->Arg(1)
    ->Arg(0)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
