#include "engine/audio/OpenALClipBuffers.h"

#include <AL/alext.h>

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/audio/Pcm16.h"

namespace engine {
namespace {
ALenum FormatOf(const AudioClip& clip, bool asFloat) {
    if (asFloat) return clip.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    return clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

std::vector<int16_t> Pcm16Of(std::span<const float> samples) {
    std::vector<int16_t> out(samples.size());
    ToPcm16(samples, out);
    return out;
}
}  // namespace

OpenALClipBuffer::OpenALClipBuffer(const AudioClip& clip, bool floatBuffers) {
    alGenBuffers(1, &id_);
    if (clip.SampleFormat() == AudioClip::Format::Float32 && !floatBuffers) {
        auto pcm = Pcm16Of(clip.Float32());
        alBufferData(id_, FormatOf(clip, false), pcm.data(), static_cast<ALsizei>(pcm.size() * 2),
                     clip.SampleRate());
    } else {
        auto bytes = clip.Bytes();
        bool asFloat = clip.SampleFormat() == AudioClip::Format::Float32;
        alBufferData(id_, FormatOf(clip, asFloat), bytes.data(), static_cast<ALsizei>(bytes.size()),
                     clip.SampleRate());
    }
}

OpenALClipBuffer::~OpenALClipBuffer() {
    if (id_ != 0) alDeleteBuffers(1, &id_);
}

std::shared_ptr<const OpenALClipBuffer> OpenALClipBuffers::For(const std::shared_ptr<const AudioClip>& clip) {
    // A clip gone or a buffer let go leaves its entry; a new clip may take the old one's address.
    std::erase_if(entries_, [](const Entry& e) { return e.clip.expired() || e.buffer.expired(); });
    for (const Entry& e : entries_)
        if (e.clip.lock() == clip)
            if (auto buffer = e.buffer.lock()) return buffer;
    auto buffer = std::make_shared<const OpenALClipBuffer>(*clip, floatBuffers_);
    entries_.push_back({clip, buffer});
    return buffer;
}

size_t OpenALClipBuffers::LiveCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.buffer.expired(); }));
}

}  // namespace engine
