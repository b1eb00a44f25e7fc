// Owner of the sound backend. Init picks what plays the sound and never fails: OpenAL on the
// sound device, else OpenAL's loopback device mixed into memory, else the null backend; one log
// line names the choice. The main loop calls Update once a frame with the real frame time; it
// refills streams and, where no sound card keeps time, advances the sources. Sources, streams and
// reverb zones bind to a system at construction and move with it when Init changes the backend.
// Main thread only; nothing here waits on the device.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"

namespace engine {

class AudioSource;
class AudioStream;
class ReverbZone;

enum class AudioMode {
    // The sound device (deviceName, or the system's default); else the loopback device advanced
    // by Update; else the null backend.
    Device,
    // No sound card: the loopback device advanced by Update (sounds start and end with the
    // frame time, as on a card, so stepped runs repeat exactly); else the null backend.
    Headless,
    // Tests: the loopback device mixed only by RenderLoopback; else the null backend.
    Loopback,
    // No OpenAL at all.
    Null,
};

class AudioSystem {
  public:
    // Starts on the null backend until Init.
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Chooses the backend (see AudioMode) and moves every bound source to it; a source that was
    // playing is stopped. Headless and Loopback keep OpenAL off any sound card
    // (ALSOFT_DRIVERS=null unless already set).
    void Init(AudioMode mode, const std::string& deviceName = {});
    // Back to the null backend, releasing OpenAL.
    void Shutdown();
    // Once a frame, with the real (unscaled) frame time in seconds.
    void Update(float dt);

    AudioBackendKind BackendKind() const { return backend_->Kind(); }
    std::string BackendDescription() const { return backend_->Description(); }
    bool HasReverb() const { return backend_->HasReverb(); }
    AudioListener& Listener() { return listener_; }
    // Sources and streams bound to this system now (a long run's check that none are left over).
    size_t SourceCount() const { return sources_.size(); }
    size_t StreamCount() const { return streams_.size(); }

    // Loopback mode: mixes `frames` frames and returns them as interleaved stereo floats. Empty on
    // any other backend.
    std::vector<float> RenderLoopback(int frames);

  private:
    friend class AudioListener;
    friend class AudioSource;
    friend class AudioStream;
    friend class ReverbZone;

    // Binds a new object and gives it a voice on the current backend.
    void Register(AudioSource* source);
    void Register(AudioStream* stream);
    // Room for every zone to be on at once: switching one on mid-ride never allocates.
    void Register(ReverbZone* zone) {
        zones_.push_back(zone);
        activeZones_.reserve(zones_.size());
    }
    void Unregister(AudioSource* source);
    void Unregister(AudioStream* stream);
    void Unregister(ReverbZone* zone);
    void ZoneSwitched(ReverbZone* zone);
    void ApplyReverb();
    void ApplyListener();
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    void DetachAll();

    std::unique_ptr<AudioBackend> backend_;
    AudioListener listener_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioStream*> streams_;
    std::vector<ReverbZone*> zones_;
    // Zones that are on, in the order they were switched on.
    std::vector<ReverbZone*> activeZones_;
};

// The process's current sound system, installed by the game session. Until one is installed it
// is a system on the null backend, so code and tests that make sounds need no sound card.
AudioSystem& Audio();
// Installs the current system (nullptr restores the built-in null one); the caller keeps it
// alive while installed. Objects bind to the system current when they are made.
void SetAudio(AudioSystem* system);

}  // namespace engine
