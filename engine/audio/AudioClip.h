// A sound held in memory: interleaved mono or stereo samples, 16-bit or float, at one sample rate.
// Clips are immutable once made and shared between sources (std::shared_ptr<const AudioClip>).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    enum class Format { Pcm16, Float32 };

    // Throws std::invalid_argument unless channels is 1 or 2, sampleRate > 0 and the sample
    // count is a whole number of frames.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    const std::string& Name() const { return name_; }
    Format SampleFormat() const { return format_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // Samples per channel.
    size_t Frames() const { return frames_; }
    // Duration in seconds at normal pitch.
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

    // The interleaved samples; the span of the other format is empty.
    std::span<const int16_t> Pcm16() const { return pcm16_; }
    std::span<const float> Float32() const { return float32_; }
    // The raw sample bytes, in the clip's format.
    std::span<const std::byte> Bytes() const;

  private:
    size_t CountFrames(size_t sampleCount) const;

    std::string name_;
    Format format_;
    int channels_;
    int sampleRate_;
    size_t frames_ = 0;
    std::vector<int16_t> pcm16_;
    std::vector<float> float32_;
};

}  // namespace engine
