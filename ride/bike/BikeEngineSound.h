// The object that carries the bike's engine sound: made from the bike's engine-sound profile
// ("_BikeSounds/" + name) under the main camera, so the listener hears it at the rider's head.
// It owns the synthesised sound, starts it silent, and lets it fade out when the object goes.
#pragma once
#include <memory>

#include "engine/audio/EngineSound.h"
#include "engine/core/Component.h"

class BikeEngineSound : public engine::Component {
  public:
    explicit BikeEngineSound(const engine::EngineSoundProfile& profile);
    engine::EngineSound& sound() { return *sound_; }
    void OnDisable() override;

  private:
    std::unique_ptr<engine::EngineSound> sound_;
};
