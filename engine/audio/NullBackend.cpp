/*
 * Keeps playback time for clips and streams without producing sound. Voices and streams enter
 * themselves in the backend's lists when constructed and leave them when destroyed, so the backend
 * must outlive them. Update walks both lists: a voice moves its clock, while a stream runs its
 * generator into a shared scratch buffer and stops when the generator reports its end.
 */
#include "engine/audio/NullBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Larger frame times are cut so a long stall does not make a stream generate seconds at once.
constexpr float kMaxStep = 0.25f;
constexpr size_t kScratchFrames = 1024;

template <typename T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

class NullBackend::Voice : public AudioVoice {
  public:
    explicit Voice(NullBackend& backend) : backend_(backend) { backend_.voices_.push_back(this); }
    ~Voice() override { Erase(backend_.voices_, this); }

    void SetClip(const std::shared_ptr<const AudioClip>& clip) override {
        // Changing the clip ends playback, so the old position is never measured against the new
        // length.
        Stop();
        length_ = clip ? clip->Length() : 0.0f;
        hasClip_ = clip && clip->Frames() > 0;
    }
    void SetGain(float) override {}
    void SetPitch(float pitch) override { pitch_ = pitch; }
    void SetLooping(bool loop) override { loop_ = loop; }
    void Play() override {
        time_ = 0;
        // Without a clip, or with one of no frames, Play leaves the voice stopped.
        playing_ = hasClip_;
    }
    void Stop() override {
        playing_ = false;
        time_ = 0;
    }
    bool IsPlaying() const override { return playing_; }
    float Time() const override { return static_cast<float>(time_); }

    void Advance(float dt) {
        if (!playing_) return;
        time_ += static_cast<double>(dt) * pitch_;
        if (time_ < length_) return;
        if (loop_ && length_ > 0) {
            // The remainder keeps the overshoot, even over several loops: 7.5 s in a 3 s clip
            // continues at 1.5 s.
            time_ = std::fmod(time_, static_cast<double>(length_));
        } else {
            Stop();
        }
    }

  private:
    NullBackend& backend_;
    bool hasClip_ = false;
    float length_ = 0;
    float pitch_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    double time_ = 0;  // double so a long loop does not drift
};

class NullBackend::Stream : public StreamVoice {
  public:
    Stream(NullBackend& backend, SampleGenerator& generator, int sampleRate)
        : backend_(backend), generator_(generator), sampleRate_(sampleRate) {
        backend_.streams_.push_back(this);
    }
    ~Stream() override { Erase(backend_.streams_, this); }

    void Play() override {
        playing_ = true;
        pendingFrames_ = 0;
    }
    void Stop() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }

    void Advance(float dt, std::vector<float>& scratch) {
        if (!playing_) return;
        // The fraction of a frame is carried over: 0.0167 s at 44100 Hz is 736.47, so 736 frames
        // are generated and 0.47 waits. Dropping it would make the stream run slow.
        pendingFrames_ += static_cast<double>(dt) * sampleRate_;
        auto frames = static_cast<size_t>(pendingFrames_);
        pendingFrames_ -= static_cast<double>(frames);
        while (frames > 0 && playing_) {
            size_t chunk = std::min(frames, scratch.size());
            // False from the generator ends the stream, and the frames still due are dropped.
            playing_ = generator_.Generate(std::span(scratch.data(), chunk));
            frames -= chunk;
        }
    }

  private:
    NullBackend& backend_;
    SampleGenerator& generator_;
    int sampleRate_;
    bool playing_ = false;
    double pendingFrames_ = 0;
};

// The scratch buffer must not be empty: Advance would then take chunks of 0 frames and never
// finish.
NullBackend::NullBackend(std::string reason) : reason_(std::move(reason)), scratch_(kScratchFrames) {}

NullBackend::~NullBackend() = default;

std::string NullBackend::Description() const {
    std::string text = "null backend (silent)";
    if (!reason_.empty()) text += "; " + reason_;
    return text;
}

std::unique_ptr<AudioVoice> NullBackend::CreateVoice() { return std::make_unique<Voice>(*this); }

std::unique_ptr<StreamVoice> NullBackend::CreateStreamVoice(SampleGenerator& generator, int sampleRate) {
    return std::make_unique<Stream>(*this, generator, sampleRate);
}

void NullBackend::Update(float dt) {
    // A negative frame time counts as 0, since a negative frame count could not be converted to
    // size_t.
    dt = std::max(dt, 0.0f);
    // Clips take the whole frame time, as moving a clock costs the same for any step; only streams
    // are cut to kMaxStep.
    for (Voice* voice : voices_) voice->Advance(dt);
    for (Stream* stream : streams_) stream->Advance(std::min(dt, kMaxStep), scratch_);
}

}  // namespace engine
