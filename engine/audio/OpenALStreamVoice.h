// A streamed voice on OpenAL: a small queue of 16-bit buffers that the backend refills from a
// generator on the main thread. When a long frame lets the queue run dry the source is restarted
// at the next refill instead of staying stopped.
#pragma once
#include <AL/al.h>

#include <array>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenALBackend;

class OpenALStreamVoice : public StreamVoice {
  public:
    static constexpr int kBufferCount = 4;
    static constexpr int kBufferFrames = 1024;

    OpenALStreamVoice(OpenALBackend& backend, SampleGenerator& generator, int sampleRate, ALuint auxSlot);
    ~OpenALStreamVoice() override;

    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return playing_; }

    // Replaces played buffers with new samples; called by the backend.
    void Refill();

  private:
    void FillAndQueue(ALuint buffer);

    OpenALBackend& backend_;
    SampleGenerator& generator_;
    int sampleRate_;
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
    bool playing_ = false;
    bool generatorEnded_ = false;
    std::vector<float> samples_;
    std::vector<int16_t> pcm_;
};

}  // namespace engine
