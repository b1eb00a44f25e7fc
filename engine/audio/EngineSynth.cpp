#include "engine/audio/EngineSynth.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {
constexpr float kRpmGlide = 0.025f;  // seconds, time constant of the settings' glide
constexpr float kLoadGlide = 0.04f;
constexpr float kPitchGlide = 0.025f;
constexpr float kVolumeGlide = 0.012f;
constexpr float kSilence = 1e-4f;

float GlideFactor(float seconds, float sampleRate) {
    // The share of the remaining distance covered in one block. For 0.025 s at 44100 Hz: 1 -
    // exp(-32 / 1102.5), about 0.029, so 2.9% a block.
    return 1.0f - std::exp(-static_cast<float>(EngineSynth::kBlockFrames) / (seconds * sampleRate));
}

// A smooth bump over u in 0..1, zero with zero slope at both ends.
float Bump(float u) {
    float v = u * (1.0f - u);
    return 16.0f * v * v;
}
// Since its cylinder fired, as a fraction of the cycle.
double SinceFiring(double phase, double offset) {
    const double since = phase - offset;
    return since < 0 ? since + 1.0 : since;
}
}  // namespace

EngineSynth::EngineSynth(const EngineSoundProfile& profile, int sampleRate)
    : profile_(profile),
      sampleRate_(static_cast<float>(sampleRate)),
      gliderRpm_(GlideFactor(kRpmGlide, sampleRate_)),
      gliderLoad_(GlideFactor(kLoadGlide, sampleRate_)),
      gliderPitch_(GlideFactor(kPitchGlide, sampleRate_)),
      gliderVolume_(GlideFactor(kVolumeGlide, sampleRate_)) {
    voice_.noise = dsp::WhiteNoise(profile.seed);
    voice_.noiseTone = dsp::OnePole(2800, sampleRate_);
    voice_.dcBlock = dsp::OnePole(18, sampleRate_);
    voice_.exhaust = dsp::BiquadTrio(dsp::Biquad::BandPass(profile.bodyHz, 1.2f, sampleRate_),
                                     dsp::Biquad::BandPass(profile.midHz, 2.0f, sampleRate_),
                                     dsp::Biquad::BandPass(profile.raspHz, 3.0f, sampleRate_));
    if (profile_.firingAngles.empty()) profile_.firingAngles = {0};
    // No engine the game makes has more cylinders than this; any past it stay silent.
    for (float angle : profile_.firingAngles) {
        if (voice_.cylinderCount == kMaxCylinders) break;
        double offset = std::fmod(static_cast<double>(angle) / 720.0, 1.0);
        voice_.offsets[voice_.cylinderCount] = offset < 0 ? offset + 1 : offset;
        voice_.strengths[voice_.cylinderCount++] = 1;
    }
}

void EngineSynth::SetVolume(float volume) { target_.volume = std::clamp(volume, 0.0f, 1.0f); }
void EngineSynth::SetRPM(float rpm) { target_.rpm = std::max(rpm, 0.0f); }
void EngineSynth::SetLoad(float load) { target_.load = std::clamp(load, 0.0f, 1.0f); }
void EngineSynth::SetPitch(float pitch) { target_.pitch = std::max(pitch, 0.0f); }

void EngineSynth::Restart() {
    // Rpm, load and pitch jump straight to their targets, and only the volume glides up from 0.
    // The voice's phase and filter state are left as they are.
    current_ = target_;
    current_.volume = 0;
    volume_ = 0;
    // Rpm / 120 is cycles per second, as a cycle takes two revolutions: 6000 rpm at pitch 1 is 50
    // cycles a second. Setting the step here keeps the first block from ramping up from an old
    // speed.
    cycleStep_ = current_.rpm / 120.0 * current_.pitch / sampleRate_;
    blockPosition_ = 0;
    fadingOut_ = false;
    ended_ = false;
}

void EngineSynth::FadeOut() { fadingOut_ = true; }

void EngineSynth::FollowSettings() {
    // The stored target volume is untouched by a fade, so CancelFadeOut can glide back to it.
    float volumeTarget = fadingOut_ ? 0.0f : target_.volume;
    current_.rpm += (target_.rpm - current_.rpm) * gliderRpm_;
    current_.load += (target_.load - current_.load) * gliderLoad_;
    current_.pitch += (target_.pitch - current_.pitch) * gliderPitch_;
    current_.volume += (volumeTarget - current_.volume) * gliderVolume_;

    float load = current_.load;
    float cycleHz = current_.rpm / 120.0f * current_.pitch;
    // Four cylinders at 6000 rpm fire every 1 / (50 × 4) = 0.005 s. A stopped engine takes 1 s
    // instead of dividing by zero.
    float firingInterval = cycleHz > 0 ? 1.0f / (cycleHz * static_cast<float>(voice_.cylinderCount)) : 1.0f;
    // Pulses sharpen under load and never overlap the next firing.
    pulseWidth_ = std::min(profile_.pulseWidth * (1.25f - 0.5f * load), 0.6f * firingInterval);
    roughness_ = std::clamp(profile_.roughness * (0.5f + load), 0.0f, 0.9f);
    // A stopped engine (rpm near 0) makes no hiss either.
    float running = std::clamp(current_.rpm * current_.pitch / 400.0f, 0.0f, 1.0f);
    noiseGain_ = profile_.noise * (0.25f + 0.75f * load) * running;
    raspGain_ = 0.15f + 0.6f * load;
    // More firings a second carry more energy; this keeps redline within a few dB of idle.
    float duty = std::clamp(pulseWidth_ / firingInterval, 0.02f, 0.6f);
    // With the Four profile at no load, 6000 rpm gives a duty of 0.002 / 0.005 = 0.4 and a gain of
    // about 0.43; 1200 rpm gives 0.08 and about 0.95.
    outputGain_ = (0.75f + 0.35f * load) * 0.36f / std::sqrt(duty);
}

// The first pass of a block: the combustion pulses and the exhaust hiss, the only part that
// depends on the cycle phase and draws noise. What it changes is kept in locals, so nothing is
// stored and read back every sample.
//
// Which cylinders are within their pulse changes only where a cylinder's pulse ends, where the
// phase reaches a cylinder's firing point or wraps round, and where the pulse length changes
// (a block starts). Between those the cylinders outside their pulse stay outside (the time since
// each fired only grows), so only those within theirs are looked at; all of them are looked at
// again at each of those points.
void EngineSynth::PulsePass(Voice& v, float* x, float* volume, size_t n, double stepDelta,
                            float volumeDelta) {
    double phase = v.phase;
    dsp::WhiteNoise noise = v.noise;
    dsp::OnePole noiseTone = v.noiseTone;
    uint32_t pulsing = v.pulsing;
    int position = blockPosition_;
    const size_t cylinders = v.cylinderCount;
    const double pulseCycles = pulseCycles_;
    const float toPulse = toPulse_, roughness = roughness_, noiseGain = noiseGain_;
    const double stepFrom = stepFrom_;
    const float volumeFrom = volumeFrom_;

    // The cylinders within their pulse at `phase`, and the next firing point after it (2 for
    // none before the phase wraps).
    double nextFiring = 2;
    auto lookAtAll = [&] {
        uint32_t within = 0;
        nextFiring = 2;
        for (size_t i = 0; i < cylinders; ++i) {
            const double offset = v.offsets[i];
            if (pulseCycles > 0 && SinceFiring(phase, offset) < pulseCycles) within |= 1u << i;
            if (offset > phase && offset < nextFiring) nextFiring = offset;
        }
        return within;
    };
    uint32_t within = lookAtAll();
    for (size_t k = 0; k < n; ++k) {
        ++position;
        const float f = static_cast<float>(position) / kBlockFrames;
        phase += stepFrom + stepDelta * f;
        bool wrapped = false;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            wrapped = true;
        }
        volume[k] = volumeFrom + volumeDelta * f;

        if (wrapped || phase >= nextFiring) {
            within = lookAtAll();
        } else {
            for (uint32_t left = within; left != 0; left &= left - 1) {
                const int i = std::countr_zero(left);
                if (!(SinceFiring(phase, v.offsets[i]) < pulseCycles)) within &= ~(1u << i);
            }
        }

        float pulses = 0;
        const uint32_t starting = within & ~pulsing;
        pulsing = within;
        for (uint32_t left = within; left != 0; left &= left - 1) {
            const int i = std::countr_zero(left);
            if (starting >> i & 1u) v.strengths[i] = 1.0f + roughness * noise.Next();
            pulses += v.strengths[i] * Bump(static_cast<float>(SinceFiring(phase, v.offsets[i])) * toPulse);
        }
        const float hiss = noiseTone.LowPass(noise.Next()) * noiseGain * (0.15f + pulses);
        x[k] = pulses + hiss;
    }
    v.phase = phase;
    v.noise = noise;
    v.noiseTone = noiseTone;
    v.pulsing = pulsing;
    blockPosition_ = position;
}

// One block in three passes over a small buffer: the pulses, then the resonances and the output
// stage (recursive filters, each its own chain the processor overlaps), then the limiter, which
// has no state and runs several samples at once.
void EngineSynth::RenderBlock(Voice& v, std::span<float> out, double stepDelta, float volumeDelta) {
    const size_t n = out.size();
    float x[kBlockFrames];
    float volume[kBlockFrames];
    PulsePass(v, x, volume, n, stepDelta, volumeDelta);
    const float raspGain = raspGain_;
    const float outputGain = outputGain_;
    for (size_t k = 0; k < n; ++k) {
        const float in = x[k];
        const dsp::BiquadTrio::Outputs ring = v.exhaust.Process(in);
        const float resonant = 0.35f * in + 1.1f * ring.first + 0.8f * ring.second + raspGain * ring.third;
        x[k] = v.dcBlock.HighPass(resonant) * outputGain * volume[k];
    }
    dsp::SoftLimit(std::span<const float>(x, n), out);
}

bool EngineSynth::Generate(std::span<float> out) {
    Voice voice = voice_;
    size_t done = 0;
    // A block at a time, so the per-sample loops carry no block bookkeeping.
    while (done < out.size() && !ended_) {
        if (blockPosition_ == 0) {
            stepFrom_ = cycleStep_;
            volumeFrom_ = volume_;
            FollowSettings();
            cycleStep_ = current_.rpm / 120.0 * current_.pitch / sampleRate_;
            volume_ = current_.volume;
            // The pulse's length as a share of the cycle, once a block: no division per sample.
            pulseCycles_ = static_cast<double>(pulseWidth_) * cycleStep_ * sampleRate_;
            toPulse_ = pulseCycles_ > 0 ? static_cast<float>(1.0 / pulseCycles_) : 0.0f;
        }
        const size_t n = std::min(out.size() - done, static_cast<size_t>(kBlockFrames - blockPosition_));
        RenderBlock(voice, out.subspan(done, n), cycleStep_ - stepFrom_, volume_ - volumeFrom_);
        done += n;
        if (blockPosition_ == kBlockFrames) {
            blockPosition_ = 0;
            if (fadingOut_ && volume_ < kSilence) ended_ = true;
        }
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), 0.0f);
    voice_ = voice;
    return !ended_;
}

}  // namespace engine
