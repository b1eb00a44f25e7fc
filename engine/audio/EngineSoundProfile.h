// The character of one engine for the synthesiser: when its cylinders fire in the four-stroke
// cycle (720 degrees of crank), how rough and noisy it is, and the resonances of its exhaust.
// Five engines are named (single_small, single, twin, triple, four); ByName finds one by that
// name, with or without the "engine_" prefix the bikes' sound names carry.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct EngineSoundProfile {
    // Crank angle of each cylinder's firing in the 720-degree cycle; their count is the number
    // of cylinders, so the mean firing frequency is rpm / 60 × cylinders / 2.
    std::vector<float> firingAngles{0, 180, 360, 540};
    // Cycle-to-cycle variation of each firing's strength (0..1), scaled up by load.
    float roughness = 0.15f;
    // Exhaust hiss under full load (0..1).
    float noise = 0.35f;
    // Width of one combustion pulse in seconds (narrower sounds harder).
    float pulseWidth = 0.0016f;
    // Centre frequencies of the exhaust's low, mid and high resonances in Hz.
    float bodyHz = 110, midHz = 420, raspHz = 1500;
    // Seed of the noise, so a run repeats exactly.
    uint32_t seed = 1;

    // A small single (a scooter's): one firing per cycle, thin, buzzy and hissy.
    static EngineSoundProfile SingleSmall();
    // A big single: one heavy, wide firing per cycle through a deep exhaust.
    static EngineSoundProfile Single();
    // A 270-degree twin: uneven firings, lumpy and deep.
    static EngineSoundProfile Twin();
    // An inline triple: even firings every 240 degrees, a growl between twin and four.
    static EngineSoundProfile Triple();
    // An inline four: even firings every 180 degrees, smooth and high-pitched.
    static EngineSoundProfile Four();

    // The five names ByName knows, smallest engine first.
    static std::span<const std::string_view> Names();
    // The named engine ("twin" or "engine_twin"); nothing for any other name.
    static std::optional<EngineSoundProfile> ByName(std::string_view name);
};

}  // namespace engine
