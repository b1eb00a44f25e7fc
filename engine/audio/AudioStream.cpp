/*
 * Hands the generator to a stream voice of the current backend; the system swaps that voice
 * through Attach, and without one Play and Stop do nothing.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioStream::AudioStream(AudioSystem& system, SampleGenerator& generator, int sampleRate)
    : system_(&system), generator_(generator), sampleRate_(sampleRate) {
    system_->Register(this);
}

AudioStream::~AudioStream() {
    if (system_) system_->Unregister(this);
}

void AudioStream::Attach(AudioBackend* backend) {
    // DetachAll passes null here while the old backend still exists, since voices must be
    // destroyed before it.
    voice_.reset();
    if (backend) voice_ = backend->CreateStreamVoice(generator_, sampleRate_);
}

void AudioStream::Play() {
    if (voice_) voice_->Play();
}

void AudioStream::Stop() {
    if (voice_) voice_->Stop();
}

bool AudioStream::IsPlaying() const { return voice_ && voice_->IsPlaying(); }

}  // namespace engine
