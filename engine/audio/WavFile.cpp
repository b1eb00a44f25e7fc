/*
 * Writes samples as a WAV file with a fixed 44-byte header followed by the data. Float input is
 * first converted to 16 bits and then takes the same path.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace engine {
namespace {
// WAV is little-endian, so bytes go out lowest first on any host: 44100 (0xAC44) becomes 44 AC 00
// 00.
void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}
}  // namespace

bool WriteWav16(const std::string& path, std::span<const int16_t> samples, int channels, int sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) return false;
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts all bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, e.g. 44100 * 2 * 2 = 176400 for stereo at 44100 Hz.
    Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return static_cast<bool>(out);
}

bool WriteWavFloat(const std::string& path, std::span<const float> samples, int channels, int sampleRate) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float f) {
        return static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
    });
    return WriteWav16(path, pcm, channels, sampleRate);
}

}  // namespace engine
