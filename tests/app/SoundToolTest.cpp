#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/RunProgram.h"

namespace fs = std::filesystem;
using testing_support::RunProgram;

namespace {
// The 16-bit mono samples of a WAV file the tool wrote (44-byte header).
std::vector<int16_t> ReadWav(const fs::path& path, int& rate) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> samples;
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return samples;
    std::memcpy(&rate, bytes.data() + 24, 4);
    samples.resize((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

double Rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// The strongest period between 1 and 40 ms by autocorrelation, as a frequency.
double Fundamental(const std::vector<int16_t>& s, int rate) {
    const size_t n = std::min<size_t>(s.size(), rate / 2);
    int bestLag = 0;
    double best = 0;
    for (int lag = rate / 1000; lag < rate / 25; ++lag) {
        double sum = 0;
        for (size_t i = 0; i + lag < n; ++i) sum += double(s[i]) * s[i + lag];
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return bestLag ? double(rate) / bestLag : 0;
}
}  // namespace

TEST(SoundTool, EngineAtHigherRpmIsAudibleAndHigher) {
    const fs::path dir = fs::temp_directory_path() / "lanesplit-sound-tool";
    fs::create_directories(dir);
    double freq[2], rms[2];
    const char* rpms[2] = {"2000", "9000"};
    for (int i = 0; i < 2; ++i) {
        const fs::path wav = dir / (std::string("engine-") + rpms[i] + ".wav");
        auto r = RunProgram(LANESPLIT_SOUND_TOOL, std::string("engine ") + rpms[i] + " 0.5 1 " + wav.string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        int rate = 0;
        const auto samples = ReadWav(wav, rate);
        ASSERT_GT(samples.size(), 40000u);
        rms[i] = Rms(samples);
        freq[i] = Fundamental(samples, rate);
    }
    EXPECT_GT(rms[0], 300);
    EXPECT_GT(rms[1], 300);
    EXPECT_GT(freq[1], freq[0] * 2);
}

TEST(SoundTool, ListsTheBankAndWritesAClip) {
    auto list = RunProgram(LANESPLIT_SOUND_TOOL, "list");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.output.find("buttonClick\n"), std::string::npos);
    EXPECT_NE(list.output.find("menuMusic (loop)\n"), std::string::npos);
    const fs::path wav = fs::temp_directory_path() / "lanesplit-sound-tool-click.wav";
    EXPECT_EQ(RunProgram(LANESPLIT_SOUND_TOOL, "clip buttonClick " + wav.string()).exitCode, 0);
    EXPECT_GT(fs::file_size(wav), 44u);
    EXPECT_EQ(RunProgram(LANESPLIT_SOUND_TOOL, "clip noSuchSound " + wav.string()).exitCode, 1);
    EXPECT_EQ(RunProgram(LANESPLIT_SOUND_TOOL, "engine fast 0.5 1 x.wav").exitCode, 2);
}
