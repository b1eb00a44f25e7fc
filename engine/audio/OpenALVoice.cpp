/*
 * Plays a whole clip from one OpenAL buffer owned by the voice. SetClip uploads the samples,
 * converting floats to 16 bits when the device cannot take them, and the playback methods then act
 * on the source alone. A voice whose source could not be created stays usable: its methods do
 * nothing and report silence. CreateFlatALSource also makes the sources of streamed voices.
 */
#include "engine/audio/OpenALVoice.h"

#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
ALenum FormatOf(const AudioClip& clip, bool asFloat) {
    if (asFloat) return clip.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    return clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

// NaN and infinity become silence, and the rest is clamped before scaling so the cast cannot
// overflow: 1.5 gives 32767 and -1 gives -32767.
std::vector<int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        out[i] = static_cast<int16_t>(std::lrint(s * 32767.0f));
    }
    return out;
}
}  // namespace

ALuint CreateFlatALSource(ALuint auxSlot) {
    ALuint source = 0;
    // Clears any older error, so the check below sees only the outcome of alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Relative to the listener at zero distance, the source sounds the same wherever the listener
    // moves.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    // Uses the source's send 0, with no filter on the way to the slot.
    if (auxSlot != 0)
        alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(auxSlot), 0, AL_FILTER_NULL);
    return source;
}

OpenALVoice::OpenALVoice(ALuint auxSlot, bool floatBuffers)
    : source_(CreateFlatALSource(auxSlot)), floatBuffers_(floatBuffers) {}

OpenALVoice::~OpenALVoice() {
    if (source_ == 0) return;
    alSourceStop(source_);
    // The buffer must be detached and the source gone before ReleaseBuffer, since OpenAL does not
    // delete a buffer in use.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    ReleaseBuffer();
}

void OpenALVoice::ReleaseBuffer() {
    if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
    buffer_ = 0;
}

void OpenALVoice::SetClip(const std::shared_ptr<const AudioClip>& clip) {
    if (source_ == 0) return;
    // A playing source does not accept a buffer change, so it is stopped and detached before the
    // old buffer is freed.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    ReleaseBuffer();
    // A null or empty clip leaves buffer_ at 0, which makes Play do nothing.
    if (!clip || clip->Frames() == 0) return;

    alGenBuffers(1, &buffer_);
    auto bytes = clip->Bytes();
    if (clip->SampleFormat() == AudioClip::Format::Float32 && !floatBuffers_) {
        auto pcm = ToPcm16(clip->Float32());
        // Two bytes per sample; alBufferData copies them, so the temporary vector may go
        // afterwards.
        alBufferData(buffer_, FormatOf(*clip, false), pcm.data(), static_cast<ALsizei>(pcm.size() * 2),
                     clip->SampleRate());
    } else {
        bool asFloat = clip->SampleFormat() == AudioClip::Format::Float32;
        alBufferData(buffer_, FormatOf(*clip, asFloat), bytes.data(), static_cast<ALsizei>(bytes.size()),
                     clip->SampleRate());
    }
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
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
    if (source_ == 0 || buffer_ == 0) return;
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
