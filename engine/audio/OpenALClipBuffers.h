// The OpenAL buffers of the clips being played: one buffer per clip, shared by every voice that
// plays it (a ride's traffic plays the same few clips on many voices at once). A voice takes its
// buffer when it starts and lets it go once it has fallen silent, so a clip that is only ready
// to play (every sound of the game has a source waiting) is not copied into OpenAL as well. A
// buffer is deleted when the last voice lets it go. Counted by hand rather than shared: a clip
// played again uploads without touching the heap (frames allocate nothing).
#pragma once
#include <AL/al.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A voice holding a buffer, asked now and then whether it still needs it.
class OpenALClipHolder {
  public:
    virtual ~OpenALClipHolder() = default;
    // Lets the buffer go (Release) when the voice no longer plays; true when it did.
    virtual bool ReleaseIfSilent() = 0;
};

class OpenALClipBuffers {
  public:
    // floatBuffers: the device takes float samples (AL_EXT_FLOAT32); else they are converted.
    explicit OpenALClipBuffers(bool floatBuffers);
    ~OpenALClipBuffers();
    OpenALClipBuffers(const OpenALClipBuffers&) = delete;
    OpenALClipBuffers& operator=(const OpenALClipBuffers&) = delete;

    // The clip's buffer, uploaded when no voice holds it yet (0 when OpenAL gives none). The
    // caller keeps the clip alive and the buffer held until it calls Release.
    ALuint Acquire(const AudioClip& clip);
    // Detach the buffer from the source first: the last release deletes it.
    void Release(ALuint buffer);
    // Buffers some voice still holds.
    size_t LiveCount() const { return entries_.size(); }

    // A voice that took a buffer, until it lets it go (Forget) or falls silent.
    void Hold(OpenALClipHolder* holder);
    void Forget(OpenALClipHolder* holder);
    // Every held voice that has stopped playing lets its buffer go.
    void ReleaseSilent();

  private:
    struct Entry {
        const AudioClip* clip;
        ALuint id;
        int holders;
    };
    ALuint Upload(const AudioClip& clip) const;

    // Room for this many sounds playing at once is made up front (a ride sets up about 35), so
    // a new crowd of them mid-ride takes no heap.
    static constexpr size_t kVoicesAtOnce = 64;

    bool floatBuffers_;
    std::vector<Entry> entries_;
    std::vector<OpenALClipHolder*> holders_;
};

}  // namespace engine
