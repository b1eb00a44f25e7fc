#include "engine/audio/OpenALVoice.h"

#include <AL/efx.h>

namespace engine {

ALuint CreateFlatALSource(ALuint auxSlot) {
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    if (auxSlot != 0)
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(auxSlot), 0, AL_FILTER_NULL);
    return source;
}

OpenALVoice::OpenALVoice(ALuint auxSlot, OpenALClipBuffers& buffers)
    : source_(CreateFlatALSource(auxSlot)), buffers_(buffers) {}

OpenALVoice::~OpenALVoice() {
    if (source_ == 0) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    ReleaseBuffer();
}

void OpenALVoice::ReleaseBuffer() {
    // Detached from the source already; the buffer goes with the last voice holding it.
    buffer_.reset();
}

void OpenALVoice::SetClip(const std::shared_ptr<const AudioClip>& clip) {
    if (source_ == 0) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    ReleaseBuffer();
    if (!clip || clip->Frames() == 0) return;

    buffer_ = buffers_.For(clip);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->id()));
}

void OpenALVoice::SetGain(float gain) {
    if (source_ != 0) alSourcef(source_, AL_GAIN, gain);
}

void OpenALVoice::SetPitch(float pitch) {
    if (source_ != 0) alSourcef(source_, AL_PITCH, pitch);
}

void OpenALVoice::SetLooping(bool loop) {
    if (source_ != 0) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALVoice::Play() {
    if (source_ == 0 || !buffer_) return;
    // A playing source restarts from the beginning.
    alSourcePlay(source_);
}

void OpenALVoice::Stop() {
    if (source_ != 0) alSourceStop(source_);
}

bool OpenALVoice::IsPlaying() const {
    if (source_ == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float OpenALVoice::Time() const {
    if (source_ == 0) return 0;
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace engine
