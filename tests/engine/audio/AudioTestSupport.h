// Helpers for the sound tests: keep OpenAL off any sound card, build test clips, measure signals.
#pragma once
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

// Before the first OpenAL call of the process; ctest sets the same.
inline void UseNullSoundDriver() { setenv("ALSOFT_DRIVERS", "null", 0); }

// Starts at phase zero. With the defaults, one second holds 440 whole cycles, so a looped clip has
// no jump at its seam.
inline std::shared_ptr<const engine::AudioClip> Sine(float seconds, float hz = 440, float amplitude = 0.5f,
                                                     int rate = 44100) {
    // The sample count is cut to a whole number, so a very short duration can give an empty clip.
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) / rate);
    return std::make_shared<engine::AudioClip>("sine", std::move(samples), 1, rate);
}

// Value-initialised 16-bit samples are zero; Sine hands over floats, so the two helpers build
// clips from different sample types.
inline std::shared_ptr<const engine::AudioClip> Silence(float seconds, int rate = 44100) {
    return std::make_shared<engine::AudioClip>(
        "silence", std::vector<int16_t>(static_cast<size_t>(seconds * rate)), 1, rate);
}

// Sums in double so long spans keep their precision, and returns 0 for an empty span instead of
// dividing by zero. A full sine of amplitude 0.5 gives about 0.354.
inline float Rms(std::span<const float> x) {
    if (x.empty()) return 0;
    double sum = 0;
    for (float v : x) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(x.size())));
}

// Largest absolute sample, 0 for an empty span. A NaN is passed over by the comparison in
// std::max, so callers must test for it separately.
inline float Peak(std::span<const float> x) {
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::abs(v));
    return peak;
}

// Largest jump between neighbouring samples, used to find clicks; 0 for fewer than two samples. A
// 440 Hz sine of amplitude 0.5 at 44100 Hz gives about 0.031.
inline float MaxStep(std::span<const float> x) {
    float step = 0;
    for (size_t i = 1; i < x.size(); ++i) step = std::max(step, std::abs(x[i] - x[i - 1]));
    return step;
}

}  // namespace audiotest
