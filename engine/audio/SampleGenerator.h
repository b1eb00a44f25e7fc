// Something that makes sound sample by sample (a synthesiser) for a streamed voice. The backend
// pulls it on the main thread from AudioSystem::Update, never from the mixer's thread.
#pragma once
#include <span>

namespace engine {

class SampleGenerator {
  public:
    virtual ~SampleGenerator() = default;
    // Fills all of `out` with the next mono samples in -1..1 (zeros past the end). Returns false
    // when the sound has ended with these samples.
    virtual bool Generate(std::span<float> out) = 0;
};

}  // namespace engine
