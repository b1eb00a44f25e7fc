/*
 * Settings live in the source itself and are forwarded to a voice made by the current backend.
 * Registering attaches the first voice, and the system swaps it when the backend changes. Without
 * a voice the setters still store, Play does nothing and Time gives 0.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::AudioSource(AudioSystem& system, std::shared_ptr<const AudioClip> clip)
    : system_(&system), clip_(std::move(clip)) {
    system_->Register(this);
}

AudioSource::~AudioSource() {
    // Null when the system was destroyed first.
    if (system_) system_->Unregister(this);
}

void AudioSource::Attach(AudioBackend* backend) {
    voice_.reset();
    if (!backend) return;
    voice_ = backend->CreateVoice();
    // A new voice knows none of the settings, so they are all sent again; playback is not resumed.
    voice_->SetClip(clip_);
    voice_->SetPitch(std::max(pitch_, kMinPitch));
    voice_->SetLooping(loop_);
    ApplyGain();
}

void AudioSource::ApplyGain() {
    if (voice_) voice_->SetGain(muted_ ? 0.0f : volume_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    if (voice_) voice_->SetClip(clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    // The raw value is kept: after SetPitch(0), Pitch() gives 0 while the voice gets 0.01.
    pitch_ = pitch;
    if (voice_) voice_->SetPitch(std::max(pitch_, kMinPitch));
}

void AudioSource::SetMute(bool muted) {
    muted_ = muted;
    ApplyGain();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) voice_->SetLooping(loop_);
}

void AudioSource::Play() {
    if (voice_ && clip_) voice_->Play();
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
}

bool AudioSource::IsPlaying() const { return voice_ && voice_->IsPlaying(); }

float AudioSource::Time() const { return voice_ ? voice_->Time() : 0.0f; }

}  // namespace engine
