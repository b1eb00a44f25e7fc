// Writes 16-bit PCM WAV files (for maintainers listening to the game's sounds).
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Samples are interleaved, channels 1 or 2. Returns false when the file cannot be written.
bool WriteWav16(const std::string& path, std::span<const int16_t> samples, int channels, int sampleRate);
// Floats in -1..1 are clipped and rounded to 16 bits.
bool WriteWavFloat(const std::string& path, std::span<const float> samples, int channels, int sampleRate);

}  // namespace engine
