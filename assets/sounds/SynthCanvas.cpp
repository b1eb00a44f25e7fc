/*
 * Recipes mix into floats at whatever level suits them, optionally fold the result into a loop,
 * and then Finish measures the loudest sample and converts to 16 bits. Levels inside a recipe are
 * therefore relative.
 */
#include "assets/sounds/SynthCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {
constexpr float kFadeInSeconds = 0.001f;
constexpr float kFadeOutSeconds = 0.01f;
}  // namespace

// At least one frame is kept, because Add wraps by subtracting frames_ and would not end on an
// empty loop.
SynthCanvas::SynthCanvas(float seconds, int channels, bool loop)
    : frames_(std::max<size_t>(FrameAt(seconds), 1)),
      channels_(channels),
      loop_(loop),
      samples_(frames_ * static_cast<size_t>(channels)) {}

// In a canvas of 1000 frames, 300 wanted from frame 900 give 100 on a one-shot and 300 on a loop.
// The test also stops the unsigned subtraction from wrapping when first lies past the end.
size_t SynthCanvas::Usable(size_t first, size_t wanted) const {
    if (loop_) return std::min(wanted, frames_);
    return first < frames_ ? std::min(wanted, frames_ - first) : 0;
}

Pan Pan::At(float position) {
    // Maps -1..1 to a quarter circle. The centre gives 1 on both sides and hard left gives 1.41
    // and 0, so the squares sum to 2 everywhere.
    float angle = (std::clamp(position, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4;
    return {std::cos(angle) * std::numbers::sqrt2_v<float>, std::sin(angle) * std::numbers::sqrt2_v<float>};
}

void SynthCanvas::FoldTailIntoLoop(float seconds) {
    // At most half the canvas, so the tail never overlaps the start it is mixed into.
    size_t overlap = std::min(FrameAt(seconds), frames_ / 2);
    size_t length = frames_ - overlap;
    auto channels = static_cast<size_t>(channels_);
    for (size_t f = 0; f < overlap; ++f) {
        // Equal power suits the uncorrelated noise this is used for.
        float t = (static_cast<float>(f) + 0.5f) / static_cast<float>(overlap);
        // The first frame is almost purely the one that used to follow the new last frame, which
        // is what hides the seam.
        float in = std::sin(t * std::numbers::pi_v<float> / 2),
              out = std::cos(t * std::numbers::pi_v<float> / 2);
        for (size_t c = 0; c < channels; ++c)
            samples_[f * channels + c] =
                samples_[f * channels + c] * in + samples_[(length + f) * channels + c] * out;
    }
    frames_ = length;
    samples_.resize(length * channels);
    loop_ = true;
}

std::shared_ptr<const engine::AudioClip> SynthCanvas::Finish(const std::string& name, float peak) {
    float loudest = 0;
    for (float s : samples_) {
        if (!std::isfinite(s)) throw std::logic_error("sound bank: " + name + " has a non-finite sample");
        loudest = std::max(loudest, std::abs(s));
    }
    // This also protects the division by loudest below.
    if (loudest == 0) throw std::logic_error("sound bank: " + name + " is silent");

    auto channels = static_cast<size_t>(channels_);
    // A loop gets no fades, as they would be heard as a dip on each round. The cap at half keeps
    // the two fades of a very short sound apart.
    size_t fadeIn = loop_ ? 0 : std::min(FrameAt(kFadeInSeconds), frames_ / 2);
    size_t fadeOut = loop_ ? 0 : std::min(FrameAt(kFadeOutSeconds), frames_ / 2);
    std::vector<int16_t> pcm(samples_.size());
    float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (size_t f = 0; f < frames_; ++f) {
        float gain = scale;
        if (f < fadeIn) gain *= static_cast<float>(f) / static_cast<float>(fadeIn);
        // Reaches exactly 0 on the last frame. With a fadeOut of 0 no frame passes the test, so
        // nothing is divided by it.
        if (f >= frames_ - fadeOut) gain *= static_cast<float>(frames_ - 1 - f) / static_cast<float>(fadeOut);
        for (size_t c = 0; c < channels; ++c) {
            float s = std::clamp(samples_[f * channels + c] * gain, -1.0f, 1.0f);
            pcm[f * channels + c] = static_cast<int16_t>(std::lrint(s * 32767.0f));
        }
    }
    return std::make_shared<engine::AudioClip>(name, std::move(pcm), channels_, kRate);
}
