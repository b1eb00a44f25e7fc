// The procedural engine sound: a four-stroke cycle phase driven by rpm × pitch fires each
// cylinder's combustion pulse at its crank angle; the pulses (with load-dependent cycle-to-cycle
// roughness and exhaust noise) ring through three exhaust resonances. Settings glide to their
// new values over a few tens of milliseconds and the cycle phase is continuous, so steps in rpm,
// load or volume never click. Deterministic: the noise is seeded by the profile.
#pragma once
#include <array>
#include <cstdint>

#include "engine/audio/Dsp.h"
#include "engine/audio/EngineSoundProfile.h"
#include "engine/audio/SampleGenerator.h"

namespace engine {

class EngineSynth : public SampleGenerator {
  public:
    // Settings are followed once per block of this many samples, ramped within the block.
    static constexpr int kBlockFrames = 32;

    EngineSynth(const EngineSoundProfile& profile, int sampleRate);

    // 0..1.
    void SetVolume(float volume);
    // Crankshaft revolutions per minute, 0 or more.
    void SetRPM(float rpm);
    // Throttle load 0..1: harder, rougher, noisier and a little louder when high.
    void SetLoad(float load);
    // Multiplies every frequency (0 or more).
    void SetPitch(float pitch);
    float Volume() const { return target_.volume; }
    float RPM() const { return target_.rpm; }
    float Load() const { return target_.load; }
    float Pitch() const { return target_.pitch; }

    // Makes the next samples start at the current rpm, load and pitch, fading in from silence.
    void Restart();
    // Glides to silence; Generate then reports the end.
    void FadeOut();
    // Takes back a fade-out that has not ended yet.
    void CancelFadeOut() { fadingOut_ = false; }
    // The fade-out finished: Generate returns only silence.
    bool HasEnded() const { return ended_; }

    bool Generate(std::span<float> out) override;

  private:
    struct Settings {
        float volume = 0, rpm = 0, load = 0, pitch = 1;
    };
    static constexpr size_t kMaxCylinders = 8;
    // Everything a sample changes. Generate works on a copy of its own, which the compiler keeps
    // in registers: written through the output, the members would be stored and read back
    // every sample.
    struct Voice {
        double phase = 0;  // cycle phase 0..1 (one cycle is two crank revolutions); never drifts
        // Each cylinder's firing point as a fraction of the cycle, and the strength of its
        // current (or last) pulse.
        std::array<double, kMaxCylinders> offsets{};
        std::array<float, kMaxCylinders> strengths{};
        uint32_t pulsing = 0;  // one bit for each cylinder within its pulse
        size_t cylinderCount = 0;
        dsp::WhiteNoise noise;
        dsp::OnePole noiseTone;
        dsp::OnePole dcBlock;
        dsp::BiquadTrio exhaust;  // the body, mid and rasp resonances
    };

    void FollowSettings();
    void PulsePass(Voice& voice, float* x, float* volume, size_t n, double stepDelta, float volumeDelta);
    void RenderBlock(Voice& voice, std::span<float> out, double stepDelta, float volumeDelta);

    EngineSoundProfile profile_;
    float sampleRate_;
    Settings target_;
    Settings current_;
    float gliderRpm_, gliderLoad_, gliderPitch_, gliderVolume_;
    bool fadingOut_ = false;
    bool ended_ = false;

    double cycleStep_ = 0;  // phase advance per sample at the end of the last block
    float volume_ = 0;      // volume at the end of the last block
    // Samples done of the current block, and where its ramps started.
    int blockPosition_ = 0;
    double stepFrom_ = 0;
    float volumeFrom_ = 0;
    float pulseWidth_ = 0;    // seconds, for the current block
    double pulseCycles_ = 0;  // the pulse's length as a share of the cycle, for the current block
    float toPulse_ = 0;       // 1 / pulseCycles_
    float roughness_ = 0, noiseGain_ = 0, raspGain_ = 0, outputGain_ = 0;
    Voice voice_;
};

}  // namespace engine
