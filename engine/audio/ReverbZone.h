// A reverberant space (the road's tunnels) that is switched on and off as the player enters and
// leaves it. While any zone of a system is on, every source is heard with the reverb of the one
// switched on last. Without EFX on the device the switch only keeps its state.
#pragma once
#include "engine/audio/ReverbSettings.h"

namespace engine {

class AudioSystem;

class ReverbZone {
  public:
    explicit ReverbZone(AudioSystem& system, const ReverbSettings& settings = {});
    ~ReverbZone();
    ReverbZone(const ReverbZone&) = delete;
    ReverbZone& operator=(const ReverbZone&) = delete;

    // Starts off.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    const ReverbSettings& Settings() const { return settings_; }
    void SetSettings(const ReverbSettings& settings);
    // True when the reverb is really heard (the device offers EFX).
    bool IsAvailable() const;

  private:
    friend class AudioSystem;

    AudioSystem* system_;
    ReverbSettings settings_;
    bool active_ = false;
};

}  // namespace engine
