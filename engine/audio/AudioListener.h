// The ear of the game: one per AudioSystem, holding the master volume applied to every sound.
#pragma once

namespace engine {

class AudioSystem;

class AudioListener {
  public:
    explicit AudioListener(AudioSystem& system) : system_(system) {}
    AudioListener(const AudioListener&) = delete;
    AudioListener& operator=(const AudioListener&) = delete;

    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);

  private:
    AudioSystem& system_;
    float volume_ = 1;
};

}  // namespace engine
