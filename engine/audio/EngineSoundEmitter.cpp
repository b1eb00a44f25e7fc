/*
 * Makes the sound on first use, fades it out on disable and frees it on destruction.
 */
#include "engine/audio/EngineSoundEmitter.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

EngineSound& EngineSoundEmitter::Sound() {
    if (!sound_) sound_ = std::make_unique<EngineSound>(Audio(), profile);
    return *sound_;
}

void EngineSoundEmitter::OnDisable() {
    if (sound_) sound_->Stop();
}

void EngineSoundEmitter::OnDestroy() { sound_.reset(); }

}  // namespace engine
