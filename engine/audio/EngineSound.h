// The bike's engine sound: the facility the ride drives every frame with volume, rpm, load and
// pitch. It owns an EngineSynth and streams it through the AudioSystem (an OpenAL buffer queue,
// or the null backend consuming it with the frame time). Start fades in from silence and Stop
// fades out, so neither clicks.
#pragma once
#include "engine/audio/AudioStream.h"
#include "engine/audio/EngineSynth.h"

namespace engine {

class AudioSystem;

class EngineSound {
  public:
    static constexpr int kSampleRate = 44100;

    explicit EngineSound(AudioSystem& system, const EngineSoundProfile& profile = EngineSoundProfile::Four());
    EngineSound(const EngineSound&) = delete;
    EngineSound& operator=(const EngineSound&) = delete;

    // Starts sounding at the current settings; while it plays (or fades out) it keeps going.
    void Start();
    // Fades out over a few milliseconds, then stops.
    void Stop();
    // True from Start until the fade-out of Stop has been played.
    bool IsPlaying() const { return stream_.IsPlaying(); }

    // 0..1.
    void SetVolume(float volume) { synth_.SetVolume(volume); }
    void SetRPM(float rpm) { synth_.SetRPM(rpm); }
    // 0..1.
    void SetLoad(float load) { synth_.SetLoad(load); }
    void SetPitch(float pitch) { synth_.SetPitch(pitch); }
    // The last values set.
    float Volume() const { return synth_.Volume(); }
    float RPM() const { return synth_.RPM(); }
    float Load() const { return synth_.Load(); }
    float Pitch() const { return synth_.Pitch(); }

  private:
    EngineSynth synth_;
    AudioStream stream_;
};

}  // namespace engine
