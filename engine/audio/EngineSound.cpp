/*
 * Drives the synth's fades around the stream: stopping only begins a fade, and the stream ends
 * once the synth reports its end.
 */
#include "engine/audio/EngineSound.h"

namespace engine {

EngineSound::EngineSound(AudioSystem& system, const EngineSoundProfile& profile)
    : synth_(profile, kSampleRate), stream_(system, synth_, kSampleRate) {}

void EngineSound::Start() {
    // A sound still fading out is picked up where it is, without a restart.
    if (stream_.IsPlaying() && !synth_.HasEnded()) {
        synth_.CancelFadeOut();
        return;
    }
    synth_.Restart();
    stream_.Play();
}

void EngineSound::Stop() { synth_.FadeOut(); }

}  // namespace engine
