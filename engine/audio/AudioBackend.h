// The seam between the audio classes and what plays them: OpenAL Soft (a sound device or the
// loopback device) or the null backend that only keeps time. AudioSystem owns one backend; every
// voice it hands out is destroyed before the backend is.
#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ReverbSettings.h"
#include "engine/audio/SampleGenerator.h"

namespace engine {

enum class AudioBackendKind {
    Device,    // OpenAL on a sound device
    Loopback,  // OpenAL on the loopback device: mixed, never sent to a sound card
    Null,      // no mixing; sources keep time only
};

// One source playing a clip.
class AudioVoice {
  public:
    virtual ~AudioVoice() = default;
    // Stops the voice and makes it play `clip` (nullptr: nothing).
    virtual void SetClip(const std::shared_ptr<const AudioClip>& clip) = 0;
    virtual void SetGain(float gain) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLooping(bool loop) = 0;
    // From the start of the clip, also when already playing.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // Playback position in seconds of the clip.
    virtual float Time() const = 0;
};

// One source fed by a generator, refilled by the backend.
class StreamVoice {
  public:
    virtual ~StreamVoice() = default;
    // Starts afresh: drops what was queued and pulls new samples.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // True until stopped, or until the generator ended and its last samples were played.
    virtual bool IsPlaying() const = 0;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual AudioBackendKind Kind() const = 0;
    // For the log line: what plays the sound.
    virtual std::string Description() const = 0;
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    // The generator must outlive the voice.
    virtual std::unique_ptr<StreamVoice> CreateStreamVoice(SampleGenerator& generator, int sampleRate) = 0;
    virtual void SetMasterGain(float gain) = 0;
    virtual bool HasReverb() const = 0;
    // Switches the reverb on with these settings, or off with nullptr.
    virtual void SetReverb(const ReverbSettings* settings) = 0;
    // Once a frame with the real frame time: refills streams, advances time where the backend
    // keeps it itself.
    virtual void Update(float dt) = 0;
    // Only on a loopback device rendered by its caller: mixes out.size() / 2 stereo frames into
    // `out`. Returns false (and leaves `out` alone) on any other backend.
    virtual bool Render(std::span<float> out) = 0;
};

}  // namespace engine
