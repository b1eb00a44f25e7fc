// A sound source playing one clip: volume, pitch, mute and looping, started from the beginning by
// Play. A plain object bound to an AudioSystem (the game's sound components own theirs). It
// keeps its settings when the system changes backend and turns silent and idle if the system
// goes away first. Main thread only; no call waits on the sound device.
#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSystem;

class AudioSource {
  public:
    // Pitch is played at no less than this (OpenAL takes no zero pitch).
    static constexpr float kMinPitch = 0.01f;

    explicit AudioSource(AudioSystem& system, std::shared_ptr<const AudioClip> clip = nullptr);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // Playback speed and pitch together: 2 plays an octave up in half the time.
    void SetPitch(float pitch);
    bool IsMuted() const { return muted_; }
    // A muted source keeps playing silently and keeps its volume.
    void SetMute(bool muted);
    bool IsLooping() const { return loop_; }
    void SetLoop(bool loop);

    // Starts the clip from its beginning, also when it is playing; does nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Position in the clip in seconds.
    float Time() const;

  private:
    friend class AudioSystem;
    // Makes a voice on `backend`, or drops it (nullptr).
    void Attach(AudioBackend* backend);
    void ApplyGain();

    AudioSystem* system_;
    std::unique_ptr<AudioVoice> voice_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool muted_ = false;
    bool loop_ = false;
};

}  // namespace engine
