// Cost of the game's sound: the engine synthesiser per second of audio, the whole sound bank's
// generation at start-up, and a headless frame of mixing on the loopback device.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "assets/sounds/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EngineSound.h"
#include "engine/audio/EngineSynth.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/Log.h"

namespace {

// One second of engine sound at 44.1 kHz, with rpm and load moving as on a ride.
void BM_EngineSynthSecond(benchmark::State& state) {
    const bool twin = state.range(0) == 2;
    engine::EngineSynth synth(twin ? engine::EngineSoundProfile::Twin() : engine::EngineSoundProfile::Four(),
                              engine::EngineSound::kSampleRate);
    synth.SetVolume(1);
    synth.SetRPM(3000);
    synth.Restart();
    std::vector<float> block(735);  // one frame at 60 frames a second
    float rpm = 3000;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            rpm = rpm > 11000 ? 3000 : rpm + 150;
            synth.SetRPM(rpm);
            synth.SetLoad(frame % 20 < 10 ? 0.56f : 0.44f);
            synth.Generate(block);
            benchmark::DoNotOptimize(block.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 60 * static_cast<int64_t>(block.size()));
    state.SetLabel(twin ? "twin" : "four");
}
BENCHMARK(BM_EngineSynthSecond)->Arg(4)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_SoundBankGenerate(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank = SoundBank::Generate();
        benchmark::DoNotOptimize(bank.Entries().data());
    }
}
BENCHMARK(BM_SoundBankGenerate)->Unit(benchmark::kMillisecond);

// A headless frame: the loopback device advanced by Update with the engine sound and a number of
// looping effects playing (range), reverb on.
void BM_HeadlessAudioFrame(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto quiet = engine::Log::SetSink([](std::string_view) {});
    engine::AudioSystem system;
    system.Init(engine::AudioMode::Headless);
    engine::Log::SetSink(std::move(quiet));
    engine::ReverbZone tunnel(system);
    tunnel.SetActive(true);
    std::vector<std::unique_ptr<engine::AudioSource>> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto source =
            std::make_unique<engine::AudioSource>(system, SoundBank::Get(i % 2 ? "rain" : "coinLoop"));
        source->SetLoop(true);
        source->Play();
        sources.push_back(std::move(source));
    }
    engine::EngineSound engineSound(system);
    engineSound.SetVolume(1);
    engineSound.SetRPM(6000);
    engineSound.Start();
    for (auto _ : state) system.Update(1.0f / 60);
    state.SetLabel(system.BackendDescription());
}
BENCHMARK(BM_HeadlessAudioFrame)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
