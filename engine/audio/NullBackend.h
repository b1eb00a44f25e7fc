// The silent backend, used when OpenAL cannot open any device or when asked for no sound. It keeps
// the state a real device would: a playing clip advances by the frame time × pitch and a
// non-looping one stops at its end; a stream consumes its generator at its sample rate. So game
// logic that asks IsPlaying behaves the same with or without sound.
#pragma once
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullBackend : public AudioBackend {
  public:
    // `reason` ends up in the description (why there is no sound).
    explicit NullBackend(std::string reason = {});
    ~NullBackend() override;

    AudioBackendKind Kind() const override { return AudioBackendKind::Null; }
    std::string Description() const override;
    std::unique_ptr<AudioVoice> CreateVoice() override;
    std::unique_ptr<StreamVoice> CreateStreamVoice(SampleGenerator& generator, int sampleRate) override;
    void SetMasterGain(float) override {}
    bool HasReverb() const override { return false; }
    void SetReverb(const ReverbSettings*) override {}
    void Update(float dt) override;
    bool Render(std::span<float>) override { return false; }

  private:
    class Voice;
    class Stream;

    std::string reason_;
    std::vector<Voice*> voices_;
    std::vector<Stream*> streams_;
    // Shared by every stream: generated samples have nowhere to go.
    std::vector<float> scratch_;
};

}  // namespace engine
