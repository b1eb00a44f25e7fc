// A clip voice on OpenAL: one source playing the clip's shared buffer, taken when it starts to
// play and let go once it has stopped. Gain, pitch and looping are the source's own; the source
// is flat (listener-relative at the origin, no distance fall-off) and sends to the reverb slot
// when there is one.
#pragma once
#include <AL/al.h>

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OpenALClipBuffers.h"

namespace engine {

// A flat source sending to `auxSlot` (0: no reverb). Returns 0 when OpenAL has no source left.
ALuint CreateFlatALSource(ALuint auxSlot);

class OpenALVoice : public AudioVoice, private OpenALClipHolder {
  public:
    // buffers: the backend's, which outlive every voice.
    OpenALVoice(ALuint auxSlot, OpenALClipBuffers& buffers);
    ~OpenALVoice() override;

    void SetClip(const std::shared_ptr<const AudioClip>& clip) override;
    void SetGain(float gain) override;
    void SetPitch(float pitch) override;
    void SetLooping(bool loop) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    float Time() const override;

  private:
    void ReleaseBuffer();
    bool ReleaseIfSilent() override;

    ALuint source_ = 0;
    OpenALClipBuffers& buffers_;
    std::shared_ptr<const AudioClip> clip_;  // kept alive while its buffer is held
    ALuint buffer_ = 0;
};

}  // namespace engine
