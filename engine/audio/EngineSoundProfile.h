// The character of one engine for the synthesiser: when its cylinders fire in the four-stroke
// cycle (720 degrees of crank), how rough and noisy it is, and the resonances of its exhaust.
#pragma once
#include <cstdint>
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

    // An inline four: even firings every 180 degrees, smooth and high-pitched.
    static EngineSoundProfile Four();
    // A 270-degree twin: uneven firings, lumpy and deep.
    static EngineSoundProfile Twin();
};

}  // namespace engine
