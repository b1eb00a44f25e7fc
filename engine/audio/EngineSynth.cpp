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
      gliderVolume_(GlideFactor(kVolumeGlide, sampleRate_)),
      noise_(profile.seed),
      noiseTone_(2800, sampleRate_),
      dcBlock_(18, sampleRate_),
      body_(dsp::Biquad::BandPass(profile.bodyHz, 1.2f, sampleRate_)),
      mid_(dsp::Biquad::BandPass(profile.midHz, 2.0f, sampleRate_)),
      rasp_(dsp::Biquad::BandPass(profile.raspHz, 3.0f, sampleRate_)) {
    if (profile_.firingAngles.empty()) profile_.firingAngles = {0};
    for (float angle : profile_.firingAngles) {
        double offset = std::fmod(static_cast<double>(angle) / 720.0, 1.0);
        cylinders_.push_back({offset < 0 ? offset + 1 : offset});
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
    float firingInterval = cycleHz > 0 ? 1.0f / (cycleHz * static_cast<float>(cylinders_.size())) : 1.0f;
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

float EngineSynth::NextSample(double cycleStep, float volume) {
    phase_ += cycleStep;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);

    float pulses = 0;
    double cycleSeconds = cycleStep > 0 ? 1.0 / (cycleStep * sampleRate_) : 0.0;
    for (Cylinder& cylinder : cylinders_) {
        double sinceFiring = phase_ - cylinder.offset;
        if (sinceFiring < 0) sinceFiring += 1.0;
        auto t = static_cast<float>(sinceFiring * cycleSeconds);
        if (cycleStep > 0 && t < pulseWidth_) {
            if (!cylinder.inPulse) {
                cylinder.inPulse = true;
                cylinder.strength = 1.0f + roughness_ * noise_.Next();
            }
            pulses += cylinder.strength * Bump(t / pulseWidth_);
        } else {
            cylinder.inPulse = false;
        }
    }

    float hiss = noiseTone_.LowPass(noise_.Next()) * noiseGain_ * (0.15f + pulses);
    float x = pulses + hiss;
    float y = 0.35f * x + 1.1f * body_.Process(x) + 0.8f * mid_.Process(x) + raspGain_ * rasp_.Process(x);
    y = dcBlock_.HighPass(y) * outputGain_ * volume;
    return dsp::SoftLimit(y);
}

bool EngineSynth::Generate(std::span<float> out) {
    for (float& sample : out) {
        if (ended_) {
            sample = 0;
            continue;
        }
        if (blockPosition_ == 0) {
            stepFrom_ = cycleStep_;
            volumeFrom_ = volume_;
            FollowSettings();
            cycleStep_ = current_.rpm / 120.0 * current_.pitch / sampleRate_;
            volume_ = current_.volume;
        }
        ++blockPosition_;
        float f = static_cast<float>(blockPosition_) / kBlockFrames;
        sample =
            NextSample(stepFrom_ + (cycleStep_ - stepFrom_) * f, volumeFrom_ + (volume_ - volumeFrom_) * f);
        if (blockPosition_ == kBlockFrames) {
            blockPosition_ = 0;
            if (fadingOut_ && volume_ < kSilence) ended_ = true;
        }
    }
    return !ended_;
}

}  // namespace engine
