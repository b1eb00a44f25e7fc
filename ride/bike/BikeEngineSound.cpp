/*
 * Ties a synthesised engine sound to a component: construction creates it, disabling the component
 * stops it.
 */
#include "ride/bike/BikeEngineSound.h"

#include "engine/audio/AudioSystem.h"

BikeEngineSound::BikeEngineSound(const engine::EngineSoundProfile& profile)
    : sound_(std::make_unique<engine::EngineSound>(engine::Audio(), profile)) {}

void BikeEngineSound::OnDisable() { sound_->Stop(); }
