#include "engine/audio/OpenALStreamVoice.h"

#include "engine/audio/OpenALBackend.h"
#include "engine/audio/OpenALVoice.h"
#include "engine/audio/Pcm16.h"

namespace engine {

OpenALStreamVoice::OpenALStreamVoice(OpenALBackend& backend, SampleGenerator& generator, int sampleRate,
                                     ALuint auxSlot)
    : backend_(backend),
      generator_(generator),
      sampleRate_(sampleRate),
      source_(CreateFlatALSource(auxSlot)),
      samples_(kBufferFrames),
      pcm_(kBufferFrames) {
    if (source_ != 0) alGenBuffers(kBufferCount, buffers_.data());
    backend_.AddStream(this);
}

OpenALStreamVoice::~OpenALStreamVoice() {
    // Leaves the backend's list first, so it holds no pointer to a voice being torn down.
    backend_.RemoveStream(this);
    if (source_ == 0) return;
    Stop();
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

void OpenALStreamVoice::Play() {
    if (source_ == 0) return;
    // Empties the queue first, because OpenAL refuses new data for a buffer that is still queued.
    Stop();
    playing_ = true;
    generatorEnded_ = false;
    for (ALuint buffer : buffers_) {
        // A short sound may end before all four buffers are used; the rest stay unqueued.
        if (generatorEnded_) break;
        FillAndQueue(buffer);
    }
    alSourcePlay(source_);
}

void OpenALStreamVoice::Stop() {
    playing_ = false;
    if (source_ == 0) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);  // unqueues everything
}

void OpenALStreamVoice::FillAndQueue(ALuint buffer) {
    generatorEnded_ = !generator_.Generate(samples_);
    ToPcm16(samples_, pcm_);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm_.data(), static_cast<ALsizei>(pcm_.size() * sizeof(int16_t)),
                 sampleRate_);
    alSourceQueueBuffers(source_, 1, &buffer);
}

void OpenALStreamVoice::Refill() {
    if (!playing_ || source_ == 0) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Nothing played out since the last refill: the source still plays what was queued (one
    // that ran dry or came to its end has played out at least one buffer).
    if (processed <= 0) return;
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (!generatorEnded_) FillAndQueue(buffer);
    }
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_PLAYING) return;
    if (queued == 0) {
        playing_ = false;  // the generator ended and its last samples were heard
    } else {
        alSourcePlay(source_);  // ran dry during a long frame
    }
}

}  // namespace engine
