// Traffic: three pass-by whooshes (tyre roar and engine hum swelling and dropping in pitch as a
// vehicle goes by), the car, bus and truck horns, and the bike's own horn loop.
#include <cmath>
#include <vector>

#include "assets/sounds/SoundRecipes.h"
#include "assets/sounds/SynthVoices.h"

using engine::dsp::Biquad;
using synth::kRate;

namespace recipes {
namespace {

struct Honk {
    float start, length;
};

// A horn: its tones sounded together for each honk.
SoundBank::Entry Horn(const std::string& name, float seconds, std::initializer_list<float> tones,
                      std::initializer_list<Honk> honks, const synth::HarmonicTone& tone,
                      const synth::Envelope& envelope) {
    SynthCanvas canvas(seconds, 1, false);
    for (const Honk& honk : honks)
        for (float hz : tones) synth::AddHeld(canvas, honk.start, honk.length, hz, tone, envelope, 0.3f);
    return Done(canvas, name, 0.85f);
}

}  // namespace

SoundBank::Entry TrafficPass(int variant) {
    struct Shape {
        float engineHz, passAt, width, brightHz;
    };
    const Shape shapes[] = {{95, 1.0f, 0.35f, 1800}, {70, 0.9f, 0.45f, 1200}, {120, 1.1f, 0.3f, 2400}};
    const Shape& shape = shapes[(variant - 1) % 3];
    const float kHumHarmonics[] = {1, 1 / 2.0f, 1 / 3.0f, 1 / 4.0f, 1 / 5.0f, 1 / 6.0f};
    SynthCanvas canvas(2.2f, 1, false);
    engine::dsp::WhiteNoise noise(static_cast<uint32_t>(600 + variant));
    engine::dsp::OnePole first, second;
    Biquad wind = Biquad::BandPass(600, 0.7f, kRate);
    double phase = 0;
    for (size_t n = 0; n < canvas.Frames(); ++n) {
        float t = SynthCanvas::SecondsAt(n);
        float x = (t - shape.passAt) / shape.width;
        float closeness = 1 / (1 + x * x);
        // Doppler: higher while coming, lower once past.
        float doppler = 1 - 0.09f * std::tanh((t - shape.passAt) / (shape.width * 0.6f));
        if (n % 32 == 0) {  // the corner moves slowly; no need for an exp every sample
            float cutoff = shape.brightHz * (0.5f + 0.5f * closeness);
            first.SetCorner(cutoff, kRate);
            second.SetCorner(cutoff, kRate);
        }
        float white = noise.Next();
        float roar = 3 * second.LowPass(first.LowPass(white)) * std::pow(closeness, 1.2f);
        float hum = synth::HarmonicSum(synth::Sine(phase), synth::Sine(phase + 0.25), kHumHarmonics);
        phase += shape.engineHz * doppler / kRate;
        canvas.Add(n, roar + 0.25f * hum * closeness + 0.6f * wind.Process(white) * closeness * closeness);
    }
    return Done(canvas, "trafficPass" + std::to_string(variant), 0.85f);
}

SoundBank::Entry CarHorn(int variant) {
    const synth::HarmonicTone tone{
        .slope = 0.8f, .maxHz = 6000, .formantHz = 2000, .formantGain = 2.0f, .formantOctaves = 0.7f};
    const synth::Envelope envelope{0.008f, 0.03f, 0.9f, 0.03f};
    if (variant == 1) return Horn("carHorn1", 0.6f, {415, 523}, {{0, 0.5f}}, tone, envelope);
    return Horn("carHorn2", 0.5f, {370, 466}, {{0, 0.16f}, {0.24f, 0.2f}}, tone, envelope);
}

SoundBank::Entry BusHorn(int variant) {
    const synth::HarmonicTone tone{.slope = 0.7f, .maxHz = 5000, .formantHz = 1200, .formantGain = 2.0f};
    const synth::Envelope envelope{0.02f, 0.05f, 0.9f, 0.06f};
    if (variant == 1) return Horn("busHorn1", 1.0f, {294, 370}, {{0, 0.9f}}, tone, envelope);
    return Horn("busHorn2", 0.85f, {262, 330}, {{0, 0.3f}, {0.38f, 0.4f}}, tone, envelope);
}

SoundBank::Entry TruckHorn(int variant) {
    // An air horn: three low, rich tones through a wide bell.
    const synth::HarmonicTone tone{.slope = 0.55f,
                                   .maxHz = 5000,
                                   .vibratoHz = 3,
                                   .vibratoDepth = 0.002f,
                                   .formantHz = 700,
                                   .formantGain = 3.0f};
    const synth::Envelope envelope{0.05f, 0.1f, 0.85f, 0.12f};
    if (variant == 1) return Horn("truckHorn1", 1.5f, {155, 196, 233}, {{0, 1.3f}}, tone, envelope);
    return Horn("truckHorn2", 1.35f, {139, 175, 208}, {{0, 0.5f}, {0.65f, 0.55f}}, tone, envelope);
}

SoundBank::Entry MotorHorn() {
    // Held for as long as the button is, so a loop: both tones and all their harmonics are whole
    // multiples of 2 Hz and repeat exactly every half second.
    SynthCanvas canvas(0.5f, 1, true);
    const float tones[] = {520, 650};
    std::vector<float> harmonics[2];
    for (int t = 0; t < 2; ++t)
        for (int k = 1; static_cast<float>(k) * tones[t] < 6000; ++k) {
            float octavesFromBuzz = std::log2(static_cast<float>(k) * tones[t] / 2500.0f);
            float lift = 1 + 1.5f * std::exp(-octavesFromBuzz * octavesFromBuzz);
            harmonics[t].push_back(lift / std::pow(static_cast<float>(k), 0.9f));
        }
    for (size_t n = 0; n < canvas.Frames(); ++n) {
        double seconds = static_cast<double>(n) / kRate;
        float sum = 0;
        for (int t = 0; t < 2; ++t) {
            double phase = tones[t] * seconds;
            sum += synth::HarmonicSum(synth::Sine(phase), synth::Sine(phase + 0.25), harmonics[t]);
        }
        canvas.Add(n, sum);
    }
    return Done(canvas, "motorHorn", 0.8f);
}

}  // namespace recipes
