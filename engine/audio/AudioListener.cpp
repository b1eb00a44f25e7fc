/*
 * Keeps the master volume and has the system send each change to its backend.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    system_.ApplyListener();
}

}  // namespace engine
