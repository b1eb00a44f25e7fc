/*
 * Plays a clip through one source; when the source could not be created its id stays 0 and the
 * calls do nothing. SetClip drops the old buffer and remembers the clip, and Play acquires the new
 * buffer, attaches it and registers the voice for polling. The buffer goes back through
 * ReleaseBuffer on a clip change or destruction, or through ReleaseIfSilent after playback. Both
 * need the source detached first, because OpenAL refuses to delete an attached buffer.
 */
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
    // Stopped first because OpenAL rejects changing the buffer of a playing source.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    ReleaseBuffer();
}

void OpenALVoice::ReleaseBuffer() {
    // Detached from the source already; the buffer goes with the last voice holding it.
    if (buffer_ == 0) return;
    buffers_.Release(buffer_);
    buffer_ = 0;
    buffers_.Forget(this);
}

bool OpenALVoice::ReleaseIfSilent() {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A paused source could resume, so it keeps its buffer.
    if (state == AL_PLAYING || state == AL_PAUSED) return false;
    alSourcei(source_, AL_BUFFER, 0);
    buffers_.Release(buffer_);
    buffer_ = 0;
    return true;
}

void OpenALVoice::SetClip(const std::shared_ptr<const AudioClip>& clip) {
    if (source_ == 0) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    // Must come before clip_ changes: the buffer's entry points at the old clip, which clip_ may
    // be the last to own.
    ReleaseBuffer();
    // An empty clip counts as none, so Play then does nothing.
    clip_ = clip && clip->Frames() > 0 ? clip : nullptr;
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
    if (source_ == 0 || !clip_) return;
    // A replay before the buffer is let go needs no upload; after that buffer_ is 0 and it is
    // acquired again.
    if (buffer_ == 0) {
        buffer_ = buffers_.Acquire(*clip_);
        if (buffer_ == 0) return;
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
        buffers_.Hold(this);
    }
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
    // The position within the clip, not time elapsed: at pitch 2 it advances two seconds per
    // second.
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace engine
