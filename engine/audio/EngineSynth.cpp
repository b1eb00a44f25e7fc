#include "engine/audio/EngineSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kRpmGlide = 0.025f;  // seconds, time constant of the settings' glide
constexpr float kLoadGlide = 0.04f;
constexpr float kPitchGlide = 0.025f;
constexpr float kVolumeGlide = 0.012f;
constexpr float kSilence = 1e-4f;

float GlideFactor(float seconds, float sampleRate) {
    return 1.0f - std::exp(-static_cast<float>(EngineSynth::kBlockFrames) / (seconds * sampleRate));
}

// A smooth bump over u in 0..1, zero with zero slope at both ends.
float Bump(float u) {
    float v = u * (1.0f - u);
    return 16.0f * v * v;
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
    voice_.body = dsp::Biquad::BandPass(profile.bodyHz, 1.2f, sampleRate_);
    voice_.mid = dsp::Biquad::BandPass(profile.midHz, 2.0f, sampleRate_);
    voice_.rasp = dsp::Biquad::BandPass(profile.raspHz, 3.0f, sampleRate_);
    if (profile_.firingAngles.empty()) profile_.firingAngles = {0};
    // No engine the game makes has more cylinders than this; any past it stay silent.
    for (float angle : profile_.firingAngles) {
        if (voice_.cylinderCount == kMaxCylinders) break;
        double offset = std::fmod(static_cast<double>(angle) / 720.0, 1.0);
        voice_.cylinders[voice_.cylinderCount++] = {offset < 0 ? offset + 1 : offset};
    }
}

void EngineSynth::SetVolume(float volume) { target_.volume = std::clamp(volume, 0.0f, 1.0f); }
void EngineSynth::SetRPM(float rpm) { target_.rpm = std::max(rpm, 0.0f); }
void EngineSynth::SetLoad(float load) { target_.load = std::clamp(load, 0.0f, 1.0f); }
void EngineSynth::SetPitch(float pitch) { target_.pitch = std::max(pitch, 0.0f); }

void EngineSynth::Restart() {
    current_ = target_;
    current_.volume = 0;
    volume_ = 0;
    cycleStep_ = current_.rpm / 120.0 * current_.pitch / sampleRate_;
    blockPosition_ = 0;
    fadingOut_ = false;
    ended_ = false;
}

void EngineSynth::FadeOut() { fadingOut_ = true; }

void EngineSynth::FollowSettings() {
    float volumeTarget = fadingOut_ ? 0.0f : target_.volume;
    current_.rpm += (target_.rpm - current_.rpm) * gliderRpm_;
    current_.load += (target_.load - current_.load) * gliderLoad_;
    current_.pitch += (target_.pitch - current_.pitch) * gliderPitch_;
    current_.volume += (volumeTarget - current_.volume) * gliderVolume_;

    float load = current_.load;
    float cycleHz = current_.rpm / 120.0f * current_.pitch;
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
    outputGain_ = (0.75f + 0.35f * load) * 0.36f / std::sqrt(duty);
}

// The combustion pulses and the exhaust hiss of one sample: the only part that depends on the
// cycle phase and draws noise, so it runs first for a whole block.
float EngineSynth::NextPulse(Voice& v, double cycleStep) const {
    v.phase += cycleStep;
    if (v.phase >= 1.0) v.phase -= std::floor(v.phase);

    float pulses = 0;
    const double pulseCycles = pulseCycles_;
    const float toPulse = toPulse_;
    for (size_t i = 0; i < v.cylinderCount; ++i) {
        Cylinder& cylinder = v.cylinders[i];
        double sinceFiring = v.phase - cylinder.offset;
        if (sinceFiring < 0) sinceFiring += 1.0;
        if (pulseCycles > 0 && sinceFiring < pulseCycles) {
            if (!cylinder.inPulse) {
                cylinder.inPulse = true;
                cylinder.strength = 1.0f + roughness_ * v.noise.Next();
            }
            pulses += cylinder.strength * Bump(static_cast<float>(sinceFiring) * toPulse);
        } else {
            cylinder.inPulse = false;
        }
    }

    float hiss = v.noiseTone.LowPass(v.noise.Next()) * noiseGain_ * (0.15f + pulses);
    return pulses + hiss;
}

// One block in three passes over a small buffer: the pulses, then the resonances and the output
// stage (recursive filters, each its own chain the processor overlaps), then the limiter, which
// has no state and runs several samples at once.
void EngineSynth::RenderBlock(Voice& v, std::span<float> out, double stepDelta, float volumeDelta) {
    const size_t n = out.size();
    float x[kBlockFrames];
    float volume[kBlockFrames];
    for (size_t k = 0; k < n; ++k) {
        ++blockPosition_;
        const float f = static_cast<float>(blockPosition_) / kBlockFrames;
        x[k] = NextPulse(v, stepFrom_ + stepDelta * f);
        volume[k] = volumeFrom_ + volumeDelta * f;
    }
    const float raspGain = raspGain_;
    const float outputGain = outputGain_;
    for (size_t k = 0; k < n; ++k) {
        const float in = x[k];
        const float resonant =
            0.35f * in + 1.1f * v.body.Process(in) + 0.8f * v.mid.Process(in) + raspGain * v.rasp.Process(in);
        x[k] = v.dcBlock.HighPass(resonant) * outputGain * volume[k];
    }
    for (size_t k = 0; k < n; ++k) out[k] = dsp::SoftLimit(x[k]);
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
