// OpenAL Soft as the backend: on the default (or a named) sound device, or on the loopback
// device of ALC_SOFT_loopback, which mixes into memory instead of a sound card. The loopback is
// either advanced by Update with the frame time (so sources still start, play and end as they
// would on a card) or rendered only by its caller (tests reading the mix). EFX reverb is used
// when the device offers it. Only one OpenAL backend may exist at a time: OpenAL has one
// current context per process.
#pragma once
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OpenALClipBuffers.h"

namespace engine {

class OpenALStreamVoice;

class OpenALBackend : public AudioBackend {
  public:
    static constexpr int kLoopbackRate = 44100;

    // nullptr when the device does not open; `whyNot` then says why.
    static std::unique_ptr<OpenALBackend> OpenDevice(const std::string& deviceName, std::string& whyNot);
    static std::unique_ptr<OpenALBackend> OpenLoopback(bool renderedByCaller, std::string& whyNot);
    ~OpenALBackend() override;

    AudioBackendKind Kind() const override;
    std::string Description() const override;
    std::unique_ptr<AudioVoice> CreateVoice() override;
    std::unique_ptr<StreamVoice> CreateStreamVoice(SampleGenerator& generator, int sampleRate) override;
    void SetMasterGain(float gain) override;
    bool HasReverb() const override { return slot_ != 0; }
    void SetReverb(const ReverbSettings* settings) override;
    void Update(float dt) override;
    bool Render(std::span<float> out) override;

    // Clip buffers some voice holds (one per clip however many voices play it); a voice that has
    // stopped lets its buffer go at an Update within half a second.
    size_t ClipBufferCount() const { return clipBuffers_->LiveCount(); }

    void AddStream(OpenALStreamVoice* stream);
    void RemoveStream(OpenALStreamVoice* stream);

  private:
    enum class Output { Device, LoopbackByUpdate, LoopbackByCaller };

    static bool Claim(std::string& whyNot);
    OpenALBackend(ALCdevice* device, ALCcontext* context, Output output);
    void LoadReverb();
    void RefillStreams();
    // Mixes `frames` stereo frames into `out` (or scratch when out is null), refilling streams
    // between chunks so no stream runs dry inside one long render.
    void RenderChunks(float* out, size_t frames);

    ALCdevice* device_;
    ALCcontext* context_;
    Output output_;
    std::string deviceName_;
    std::unique_ptr<OpenALClipBuffers> clipBuffers_;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
    double pendingFrames_ = 0;
    // Seconds between the times voices that fell silent let their clip buffers go.
    static constexpr float kBufferReleaseInterval = 0.5f;
    float sinceBufferRelease_ = 0;
    std::vector<float> scratch_;
    std::vector<OpenALStreamVoice*> streams_;

    LPALGENEFFECTS genEffects_ = nullptr;
    LPALDELETEEFFECTS deleteEffects_ = nullptr;
    LPALEFFECTI effecti_ = nullptr;
    LPALEFFECTF effectf_ = nullptr;
    LPALGENAUXILIARYEFFECTSLOTS genSlots_ = nullptr;
    LPALDELETEAUXILIARYEFFECTSLOTS deleteSlots_ = nullptr;
    LPALAUXILIARYEFFECTSLOTI sloti_ = nullptr;
    ALuint effect_ = 0;
    ALuint slot_ = 0;
};

}  // namespace engine
