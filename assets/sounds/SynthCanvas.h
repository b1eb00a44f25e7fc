// A float buffer that sound recipes mix into before it becomes a 16-bit AudioClip. Mono or
// stereo; on a loop canvas whatever runs past the end wraps round to the start, so note tails
// and echoes continue seamlessly across the loop point. Noise loops are made seamless by
// generating a little extra and folding it back over the start (FoldTailIntoLoop).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// Constant-power stereo position: -1 left, 0 centre (both sides at 1), 1 right.
struct Pan {
    float left = 1, right = 1;
    static Pan At(float position);
};

class SynthCanvas {
  public:
    static constexpr int kRate = 44100;

    SynthCanvas(float seconds, int channels, bool loop);

    size_t Frames() const { return frames_; }
    int Channels() const { return channels_; }
    bool IsLoop() const { return loop_; }
    static size_t FrameAt(float seconds) { return static_cast<size_t>(seconds * kRate + 0.5f); }
    static float SecondsAt(size_t frame) { return static_cast<float>(frame) / kRate; }
    // How many of `wanted` frames from `first` on are worth making: those before the end, or on a
    // loop at most one time round.
    size_t Usable(size_t first, size_t wanted) const;

    // Adds one sample (both sides of a stereo canvas, as placed by `pan`). Frames past the end
    // are dropped, or wrap round on a loop.
    void Add(size_t frame, float value, const Pan& pan = {}) {
        AddStereo(frame, value * pan.left, value * pan.right);
    }
    // A mono canvas takes the mean of the two.
    void AddStereo(size_t frame, float left, float right) {
        if (loop_) {
            while (frame >= frames_) frame -= frames_;  // notes start within the loop: once or twice round
        } else if (frame >= frames_) {
            return;
        }
        if (channels_ == 1) {
            samples_[frame] += 0.5f * (left + right);
        } else {
            samples_[2 * frame] += left;
            samples_[2 * frame + 1] += right;
        }
    }

    // Turns the last `seconds` into a cross-fade over the start and makes the canvas a loop that
    // much shorter.
    void FoldTailIntoLoop(float seconds);

    // Scales the sound to `peak` (0..1) and makes the clip; a one-shot gets a short fade at both
    // ends so it starts and ends at silence. Throws std::logic_error if the recipe produced a
    // non-finite sample or nothing at all.
    std::shared_ptr<const engine::AudioClip> Finish(const std::string& name, float peak);

  private:
    size_t frames_;
    int channels_;
    bool loop_;
    std::vector<float> samples_;
};
