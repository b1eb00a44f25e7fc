/*
 * Each constructor moves its samples into the vector of its format, then lets CountFrames both
 * validate the arguments and count, so a bad clip throws before it exists.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      format_(Format::Pcm16),
      channels_(channels),
      sampleRate_(sampleRate),
      pcm16_(std::move(samples)) {
    // Measured on the member, since the parameter was emptied by the move.
    frames_ = CountFrames(pcm16_.size());
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      format_(Format::Float32),
      channels_(channels),
      sampleRate_(sampleRate),
      float32_(std::move(samples)) {
    frames_ = CountFrames(float32_.size());
}

size_t AudioClip::CountFrames(size_t sampleCount) const {
    if (channels_ != 1 && channels_ != 2) throw std::invalid_argument("audio clip: 1 or 2 channels");
    if (sampleRate_ <= 0) throw std::invalid_argument("audio clip: sample rate must be positive");
    // Stereo: 6 samples make 3 frames, 5 throw. The channel check above keeps this divisor from
    // being zero.
    if (sampleCount % static_cast<size_t>(channels_) != 0)
        throw std::invalid_argument("audio clip: sample count is not a whole number of frames");
    return sampleCount / static_cast<size_t>(channels_);
}

// The bytes belong to the clip, so the span must not outlive it.
std::span<const std::byte> AudioClip::Bytes() const {
    if (format_ == Format::Pcm16) return std::as_bytes(std::span(pcm16_));
    return std::as_bytes(std::span(float32_));
}

}  // namespace engine
