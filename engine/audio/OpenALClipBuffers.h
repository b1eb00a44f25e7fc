// The OpenAL buffers of the clips being played: one buffer per clip, shared by every voice that
// plays it (a ride's traffic plays the same few clips on many voices at once). A buffer is
// deleted when the last voice lets it go; the list holds none itself.
#pragma once
#include <AL/al.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A clip's samples uploaded into one OpenAL buffer; deleting it deletes the buffer, so detach it
// from every source first.
class OpenALClipBuffer {
  public:
    OpenALClipBuffer(const AudioClip& clip, bool floatBuffers);
    ~OpenALClipBuffer();
    OpenALClipBuffer(const OpenALClipBuffer&) = delete;
    OpenALClipBuffer& operator=(const OpenALClipBuffer&) = delete;

    ALuint id() const { return id_; }

  private:
    ALuint id_ = 0;
};

class OpenALClipBuffers {
  public:
    // floatBuffers: the device takes float samples (AL_EXT_FLOAT32); else they are converted.
    explicit OpenALClipBuffers(bool floatBuffers) : floatBuffers_(floatBuffers) {}

    // The clip's buffer, uploaded on the first call while no voice holds it.
    std::shared_ptr<const OpenALClipBuffer> For(const std::shared_ptr<const AudioClip>& clip);
    // Buffers some voice still holds.
    size_t LiveCount() const;

  private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        std::weak_ptr<const OpenALClipBuffer> buffer;
    };
    bool floatBuffers_;
    std::vector<Entry> entries_;
};

}  // namespace engine
