// A source that plays what a generator makes as it goes (the engine synthesiser): the backend
// pulls samples on the main thread from AudioSystem::Update and queues them a few tens of
// milliseconds ahead. Bound to an AudioSystem like AudioSource.
#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSystem;

class AudioStream {
  public:
    // The generator must outlive the stream.
    AudioStream(AudioSystem& system, SampleGenerator& generator, int sampleRate);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    int SampleRate() const { return sampleRate_; }
    // Starts pulling from the generator afresh.
    void Play();
    // Stops at once; what was queued is dropped.
    void Stop();
    // True until stopped, or until the generator ended and its last samples were played.
    bool IsPlaying() const;

  private:
    friend class AudioSystem;
    void Attach(AudioBackend* backend);

    AudioSystem* system_;
    SampleGenerator& generator_;
    int sampleRate_;
    std::unique_ptr<StreamVoice> voice_;
};

}  // namespace engine
