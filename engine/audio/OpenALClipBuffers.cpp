/*
 * Keeps two lists: entries pairing a clip's address with its OpenAL buffer and a count, and
 * holders to be polled for silence. Acquire raises the count or uploads; Release lowers it and
 * deletes at zero. ReleaseSilent asks the holders, whose answers call back into Release, so
 * entries_ may shrink while holders_ is being filtered.
 */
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

ALuint OpenALClipBuffers::Upload(const AudioClip& clip) const {
    ALuint id = 0;
    // Clears an error left by earlier calls, so the check below sees only that of alGenBuffers.
    alGetError();
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    if (clip.SampleFormat() == AudioClip::Format::Float32 && !floatBuffers_) {
        auto pcm = Pcm16Of(clip.Float32());
        alBufferData(id, FormatOf(clip, false), pcm.data(), static_cast<ALsizei>(pcm.size() * 2),
                     clip.SampleRate());
    } else {
        auto bytes = clip.Bytes();
        bool asFloat = clip.SampleFormat() == AudioClip::Format::Float32;
        alBufferData(id, FormatOf(clip, asFloat), bytes.data(), static_cast<ALsizei>(bytes.size()),
                     clip.SampleRate());
    }
    return id;
}

OpenALClipBuffers::OpenALClipBuffers(bool floatBuffers) : floatBuffers_(floatBuffers) {
    entries_.reserve(kVoicesAtOnce);
    holders_.reserve(kVoicesAtOnce);
}

OpenALClipBuffers::~OpenALClipBuffers() {
    for (const Entry& e : entries_) alDeleteBuffers(1, &e.id);
}

ALuint OpenALClipBuffers::Acquire(const AudioClip& clip) {
    // Clips match by address, not content, so a clip must outlive its entry; otherwise a new clip
    // at the same address would get the old sound.
    for (Entry& e : entries_)
        if (e.clip == &clip) {
            ++e.holders;
            return e.id;
        }
    const ALuint id = Upload(clip);
    if (id != 0) entries_.push_back({&clip, id, 1});
    return id;
}

void OpenALClipBuffers::Release(ALuint buffer) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == buffer; });
    // An unknown id is ignored. With two holders the first release leaves 1 and returns; the
    // second reaches 0 and deletes.
    if (it == entries_.end() || --it->holders > 0) return;
    alDeleteBuffers(1, &it->id);
    *it = entries_.back();
    entries_.pop_back();
}

void OpenALClipBuffers::Hold(OpenALClipHolder* holder) {
    if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end()) holders_.push_back(holder);
}

void OpenALClipBuffers::Forget(OpenALClipHolder* holder) { std::erase(holders_, holder); }

void OpenALClipBuffers::ReleaseSilent() {
    // Returning true drops the holder from the list, so ReleaseIfSilent must not call Forget,
    // which would change holders_ during this walk.
    std::erase_if(holders_, [](OpenALClipHolder* holder) { return holder->ReleaseIfSilent(); });
}

}  // namespace engine
