// Building blocks of the sound recipes: a table sine, envelopes, and notes (struck partials for
// bells and metal, sustained harmonic tones for horns and pads, a plucked electric-piano tone)
// mixed straight into a SynthCanvas.
#pragma once
#include <cstdint>
#include <span>

#include "assets/sounds/SynthCanvas.h"
#include "engine/audio/Dsp.h"

namespace synth {

constexpr float kRate = static_cast<float>(SynthCanvas::kRate);

// The sine over one cycle, tabulated (kSineTableSize steps, plus the first again at the end).
inline constexpr int kSineTableSize = 4096;
const float* SineTable();

// sin(2π × phase), phase in cycles (any sign); linear interpolation in the table.
inline float Sine(double phase) {
    auto whole = static_cast<int64_t>(phase);
    if (phase < static_cast<double>(whole)) --whole;
    double position = (phase - static_cast<double>(whole)) * kSineTableSize;
    auto i = static_cast<int>(position);
    auto f = static_cast<float>(position - i);
    const float* table = SineTable();
    return table[i] + (table[i + 1] - table[i]) * f;
}
// sin(kθ) for k = 1..amplitudes.size(), weighted and summed, from sin θ and cos θ (by the
// Chebyshev recurrence: one multiply-add per harmonic).
float HarmonicSum(float sinTheta, float cosTheta, std::span<const float> amplitudes);
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(int midi);
// Linear rise over `attack`, then exponential decay with time constant `decay`.
float Strike(float t, float attack, float decay);

// Strike as a running envelope, one sample at a time, with no exp per sample.
class StrikeEnvelope {
  public:
    StrikeEnvelope(float attack, float decay);
    float Next();

  private:
    size_t attackFrames_, n_ = 0;
    float level_ = 1, fall_;
};

struct Envelope {
    float attack = 0.01f, decay = 0.1f, sustain = 0.8f, release = 0.05f;
    // Level at t seconds of a note held for `length` seconds (the release follows it).
    float Level(float t, float length) const;
};

// One partial of a struck sound: frequency ratio to the note, amplitude, decay time constant.
struct Partial {
    float ratio, amplitude, decay;
};

// A struck note (bell, coin, metal) whose partials ring out; lasts until they are quiet.
void AddStruck(SynthCanvas& canvas, float start, float hz, std::span<const Partial> partials, float gain,
               const Pan& pan = {});

struct HarmonicTone {
    float slope = 1;           // harmonic k has amplitude 1 / k^slope
    float maxHz = 8000;        // harmonics above are left out
    float vibratoHz = 0;       // frequency wobble
    float vibratoDepth = 0;    // as a fraction of the frequency
    float formantHz = 0;       // a resonance lifting the harmonics near it (0: none)
    float formantGain = 0;     // extra amplitude at the resonance's centre
    float formantOctaves = 1;  // its width
};

// A held note made of harmonics, shaped by `envelope` over `length` plus its release.
void AddHeld(SynthCanvas& canvas, float start, float length, float hz, const HarmonicTone& tone,
             const Envelope& envelope, float gain, const Pan& pan = {});

// A soft electric-piano pluck (two-operator FM whose brightness dies away).
void AddPluck(SynthCanvas& canvas, float start, float hz, float gain, const Pan& pan = {},
              float decay = 0.35f);

// A kick-drum thump: a sine falling from `fromHz` to `toHz`.
void AddThump(SynthCanvas& canvas, float start, float fromHz, float toHz, float decay, float gain);

// A burst of filtered noise: rises over `attack`, decays with time constant `decay`.
void AddNoiseHit(SynthCanvas& canvas, float start, engine::dsp::Biquad filter, float attack, float decay,
                 float gain, uint32_t seed, const Pan& pan = {});

// Smooth random movement: noise low-passed at `hz`, scaled to about unit spread.
class Wobble {
  public:
    Wobble(float hz, uint32_t seed);
    float Next();

  private:
    engine::dsp::WhiteNoise noise_;
    engine::dsp::OnePole first_, second_;
    float scale_;
};

}  // namespace synth
