/*
 * Turns notes and hits into samples and adds them to a canvas, so layers simply sum. Each voice
 * finds its first frame, asks the canvas how many frames are worth making, and then steps an
 * oscillator or filtered noise together with an envelope. Decaying voices stop after 6.9 time
 * constants, where they are about 60 dB down. Phases are counted in cycles, not radians.
 */
#include "assets/sounds/SynthVoices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace synth {
namespace {
// Seconds until a decay with time constant `decay` is 60 dB down.
float RingTime(float decay) { return decay * 6.9f; }
}  // namespace

// The table is built on the first call. Its extra last entry closes the cycle, so interpolation
// can read one past the final step without wrapping.
const float* SineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
        return t;
    }();
    return table.data();
}

// Sums sines at whole multiples of one angle without a sine call for each, by sin((k+1)θ) = 2 cos
// θ sin kθ - sin((k-1)θ). The first amplitude belongs to the fundamental.
float HarmonicSum(float sinTheta, float cosTheta, std::span<const float> amplitudes) {
    float twoCos = 2 * cosTheta, before = 0, current = sinTheta, sum = 0;
    for (float a : amplitudes) {
        sum += a * current;
        float next = twoCos * current - before;
        before = current;
        current = next;
    }
    return sum;
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880.
float NoteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// Rises in a straight line to 1, then falls to 0.37 one decay time later. With an attack of 0 the
// second test cannot hold, so nothing divides by it.
float Strike(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// The stepwise form of Strike: multiplying by fall_ once per frame replaces an exp per sample. It
// holds its position in the note, so a new note needs a new object.
StrikeEnvelope::StrikeEnvelope(float attack, float decay)
    : attackFrames_(SynthCanvas::FrameAt(attack)), fall_(std::exp(-1.0f / (decay * kRate))) {}

float StrikeEnvelope::Next() {
    if (n_ < attackFrames_) return static_cast<float>(n_++) / static_cast<float>(attackFrames_);
    float level = level_;
    level_ *= fall_;
    return level;
}

// The release starts from the level the note had reached, even if it ended before the sustain.
// With attack 0.02, decay 0.2, sustain 0.6 and length 0.1 that is 0.84, and halfway through the
// release 0.42.
float Envelope::Level(float t, float length) const {
    if (t < 0) return 0;
    float held;
    if (t < attack) {
        held = t / attack;
    } else if (t < attack + decay) {
        held = 1 - (1 - sustain) * (t - attack) / decay;
    } else {
        held = sustain;
    }
    if (t <= length) return held;
    // Recurses one level deep, as t equal to length returns just above.
    float levelAtRelease = Level(length, length);
    float r = (t - length) / release;
    return r >= 1 ? 0 : levelAtRelease * (1 - r);
}

void AddStruck(SynthCanvas& canvas, float start, float hz, std::span<const Partial> partials, float gain,
               const Pan& pan) {
    size_t first = SynthCanvas::FrameAt(start);
    for (const auto& p : partials) {
        // Partials above 19845 Hz are dropped, since beyond half the sample rate they would fold
        // back as false lower tones.
        if (hz * p.ratio > 0.45f * kRate) continue;
        size_t ring = canvas.Usable(first, SynthCanvas::FrameAt(RingTime(p.decay)));
        // A fixed frequency: turn a phasor instead of looking up the sine.
        double angle = 2.0 * std::numbers::pi * hz * p.ratio / kRate;
        // Each frame turns the point (c, s) by one angle step and s is the sine. Doubles keep
        // rounding from building up over a long ring, and starting at s = 0 begins the note
        // without a jump.
        double turnCos = std::cos(angle), turnSin = std::sin(angle), c = 1, s = 0;
        StrikeEnvelope envelope(0.0015f, p.decay);
        float level = gain * p.amplitude;
        for (size_t n = 0; n < ring; ++n) {
            canvas.Add(first + n, level * envelope.Next() * static_cast<float>(s), pan);
            // Kept aside because the next line still needs the old c.
            double nextC = c * turnCos - s * turnSin;
            s = s * turnCos + c * turnSin;
            c = nextC;
        }
    }
}

void AddHeld(SynthCanvas& canvas, float start, float length, float hz, const HarmonicTone& tone,
             const Envelope& envelope, float gain, const Pan& pan) {
    // The harmonics that fit below the tone's limit, at least one: with maxHz 6000 and a note of
    // 1046.5 Hz there are 5. The division needs hz above 0.
    int harmonics = std::max(1, static_cast<int>(std::min(tone.maxHz, 0.45f * kRate) / hz));
    std::vector<float> amplitudes(static_cast<size_t>(harmonics));
    for (int k = 1; k <= harmonics; ++k) {
        // With a slope of 2 the third harmonic has a ninth of the fundamental's strength.
        float a = std::pow(static_cast<float>(k), -tone.slope);
        if (tone.formantHz > 0) {
            // Distance from the formant in octaves, so the boost is even on both sides in pitch. A
            // formantGain of 1.5 multiplies a harmonic at the centre by 2.5.
            float octaves = std::log2(hz * static_cast<float>(k) / tone.formantHz) / tone.formantOctaves;
            a *= 1 + tone.formantGain * std::exp(-octaves * octaves);
        }
        amplitudes[k - 1] = a;
    }
    // The waveform is the same every cycle: tabulate one, then only read it.
    constexpr int kCycle = 2048;
    // One entry more than the cycle, for the cycle[i + 1] read below.
    std::vector<float> cycle(kCycle + 1);
    for (int i = 0; i <= kCycle; ++i) {
        double phase = static_cast<double>(i) / kCycle;
        // A quarter cycle ahead, the sine is the cosine.
        cycle[i] = HarmonicSum(Sine(phase), Sine(phase + 0.25), amplitudes);
    }

    size_t first = SynthCanvas::FrameAt(start);
    size_t count = canvas.Usable(first, SynthCanvas::FrameAt(length + envelope.release));
    double phase = 0;
    for (size_t n = 0; n < count; ++n) {
        float t = SynthCanvas::SecondsAt(n);
        float wobble = tone.vibratoDepth > 0 ? 1 + tone.vibratoDepth * Sine(tone.vibratoHz * t) : 1.0f;
        double position = phase * kCycle;
        auto i = static_cast<int>(position);
        auto f = static_cast<float>(position - i);
        float value = cycle[i] + (cycle[i + 1] - cycle[i]) * f;
        canvas.Add(first + n, gain * envelope.Level(t, length) * value, pan);
        // Vibrato bends the step and not the position, so the wave stays continuous. Wrapping the
        // phase below 1 keeps i within the table.
        phase += hz * wobble / kRate;
        if (phase >= 1) phase -= 1;
    }
}

// Phase modulation: a sine at twice the pitch pushes the carrier by up to a quarter cycle, which
// adds harmonics. As that push fades with a time constant of 0.12 seconds, nearly a plain sine is
// left.
void AddPluck(SynthCanvas& canvas, float start, float hz, float gain, const Pan& pan, float decay) {
    size_t first = SynthCanvas::FrameAt(start),
           count = canvas.Usable(first, SynthCanvas::FrameAt(RingTime(decay)));
    double step = hz / kRate;
    StrikeEnvelope envelope(0.002f, decay), brightness(0, 0.12f);
    for (size_t n = 0; n < count; ++n) {
        // The modulator's depth (in cycles) fades faster than the note: bright attack, mellow tail.
        float modulator = Sine(step * static_cast<double>(n) * 2.0) * 0.25f * brightness.Next();
        canvas.Add(first + n, gain * envelope.Next() * Sine(step * static_cast<double>(n) + modulator), pan);
    }
}

// The pitch drops with a time constant of 30 ms whatever the decay: from 150 to 75 Hz it is near
// 103 after 30 ms. The phase is accumulated because the frequency changes from frame to frame.
void AddThump(SynthCanvas& canvas, float start, float fromHz, float toHz, float decay, float gain) {
    size_t first = SynthCanvas::FrameAt(start),
           count = canvas.Usable(first, SynthCanvas::FrameAt(RingTime(decay)));
    double phase = 0;
    StrikeEnvelope envelope(0.001f, decay), glide(0, 0.03f);
    for (size_t n = 0; n < count; ++n) {
        float hz = toHz + (fromHz - toHz) * glide.Next();
        canvas.Add(first + n, gain * envelope.Next() * Sine(phase));
        phase += hz / kRate;
    }
}

// The filter comes by value, so a hit works on its own state and leaves the caller's untouched.
// The same seed and settings repeat the same hit.
void AddNoiseHit(SynthCanvas& canvas, float start, engine::dsp::Biquad filter, float attack, float decay,
                 float gain, uint32_t seed, const Pan& pan) {
    engine::dsp::WhiteNoise noise(seed);
    size_t first = SynthCanvas::FrameAt(start);
    size_t count = canvas.Usable(first, SynthCanvas::FrameAt(attack + RingTime(decay)));
    StrikeEnvelope envelope(attack, decay);
    for (size_t n = 0; n < count; ++n)
        canvas.Add(first + n, gain * envelope.Next() * filter.Process(noise.Next()), pan);
}

Wobble::Wobble(float hz, uint32_t seed) : noise_(seed), first_(hz, kRate), second_(hz, kRate) {
    // Two one-poles pass about a fraction hz·π/rate of white noise's power; uniform noise has
    // variance 1/3.
    float passed = std::numbers::pi_v<float> * hz / kRate;
    // Slow noise keeps so little power that it must be raised to a level near 1: at 25 Hz the
    // factor is about 58.
    scale_ = 1.0f / std::sqrt(passed / 3.0f * 0.5f);
}

// The result has no fixed bound, so a caller that needs a range must limit it, as MetalScrapeLoop
// does with tanh.
float Wobble::Next() { return second_.LowPass(first_.LowPass(noise_.Next())) * scale_; }

}  // namespace synth
