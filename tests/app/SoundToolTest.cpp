/*
 * Runs the sound tool as a separate program, reads back the WAV files it writes and measures them,
 * so the engine notes are judged by pitch, roughness and loudness and not sample by sample.
 * ReadWav supplies the samples and their rate; the measuring functions turn these into single
 * numbers, which the tests compare by ratio or with wide margins. The exit codes for bad arguments
 * are checked as well. The files go to fixed names in the system's temp directory, and nothing
 * here removes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // A short or foreign file gives an empty result and leaves `rate` as it was. Callers start it
    // at 0 and then check the sample count, so such a file fails there.
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return samples;
    // The sample rate sits at byte 24 of the header, low byte first, so a plain copy is right on a
    // little-endian machine. An odd last byte is dropped by the division below.
    std::memcpy(&rate, bytes.data() + 24, 4);
    samples.resize((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

// Loudness in sample units, summed as double because the squares of a second of sound overflow an
// int. For {3, -4} it is the root of 25 / 2, about 3.54.
double Rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// The strongest period between 1 and 40 ms by autocorrelation, as a frequency.
double Fundamental(const std::vector<int16_t>& s, int rate) {
    // Half a second at most, which bounds the cost of the nested loops.
    const size_t n = std::min<size_t>(s.size(), rate / 2);
    int bestLag = 0;
    double best = 0;
    // At 44100 Hz, for example, the lags run from 44 to 1763, or about 1002 down to 25 Hz.
    for (int lag = rate / 1000; lag < rate / 25; ++lag) {
        double sum = 0;
        for (size_t i = 0; i + lag < n; ++i) sum += double(s[i]) * s[i + lag];
        // Starting from 0 with a strict comparison, silence finds no lag and returns 0, and a tie
        // keeps the shorter lag.
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return bestLag ? double(rate) / bestLag : 0;
}
// The period of a held engine note: the shortest lag (20 Hz to 1 kHz) whose autocorrelation is a
// local peak within 10% of the strongest, as a frequency. Skips the fade-in at the start.
double FirstPeakFundamental(const std::vector<int16_t>& all, int rate) {
    // Takes a quarter of a second after the first tenth, so `all` must hold at least 0.35 s; the
    // caller checks for 0.9 s beforehand.
    const std::vector<int16_t> s(all.begin() + rate / 10, all.begin() + rate / 10 + rate / 4);
    // The two spare entries give the longest lag, rate / 20, a right-hand neighbour to be compared
    // with.
    std::vector<double> ac(static_cast<size_t>(rate / 20) + 2, 0);
    // Every third sample is enough to place the peaks and cuts the work to a third.
    for (size_t lag = static_cast<size_t>(rate / 1000); lag < ac.size(); ++lag)
        for (size_t i = 0; i + lag < s.size(); i += 3) ac[lag] += double(s[i]) * s[i + lag];
    const double best = *std::max_element(ac.begin(), ac.end());
    // A periodic note matches itself at two and three periods nearly as well as at one, so taking
    // the strongest lag could report half the pitch. The search starts one lag late because the
    // entry before the first computed one is still 0 and would make a false peak.
    for (size_t lag = static_cast<size_t>(rate / 1000) + 1; lag + 1 < ac.size(); ++lag)
        if (ac[lag] > 0.9 * best && ac[lag] >= ac[lag - 1] && ac[lag] >= ac[lag + 1])
            return double(rate) / lag;
    return 0;
}

// Sign changes per second: how bright or rough the note is.
double ZeroCrossings(const std::vector<int16_t>& s, int rate) {
    int n = 0;
    // Zero counts as positive: -1 to 0 is a crossing, 0 to 5 is not. A pure tone gives about twice
    // its frequency.
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return s.empty() ? 0 : double(n) * rate / double(s.size());
}

// The margin is a share of the larger value: with 0.1, 100 and 89 differ, while 100 and 92 do not.
// Meant for values that are not negative.
bool Differ(double a, double b, double share) { return std::abs(a - b) > share * std::max(a, b); }
}  // namespace

// Each of the bikes' five engines: audible, its note three times higher at 9000 rpm than at 3000
// (the firing rate follows the engine speed), and at either speed unlike each other engine in
// note, brightness or loudness.
TEST(SoundTool, EachEngineProfileFollowsRpmAndSoundsItsOwn) {
    const fs::path dir = fs::temp_directory_path() / "lanesplit-sound-tool-profiles";
    fs::create_directories(dir);
    const char* profiles[] = {"single_small", "single", "twin", "triple", "engine_four"};
    struct Note {
        double fundamental, crossings, rms;
    };
    Note notes[5][2];
    for (int p = 0; p < 5; ++p)
        for (int r = 0; r < 2; ++r) {
            const std::string rpm = r == 0 ? "3000" : "9000";
            SCOPED_TRACE(std::string(profiles[p]) + " at " + rpm);
            const fs::path wav = dir / (std::string(profiles[p]) + "-" + rpm + ".wav");
            auto run = RunProgram(LANESPLIT_SOUND_TOOL, std::string("engine ") + profiles[p] + " " + rpm +
                                                            " 0.5 1 " + wav.string());
            ASSERT_EQ(run.exitCode, 0) << run.output;
            int rate = 0;
            const auto samples = ReadWav(wav, rate);
            // Nine tenths of the second asked for; this also protects the fixed slice in
            // FirstPeakFundamental.
            ASSERT_GT(samples.size(), size_t(rate) * 9 / 10);
            notes[p][r] = {FirstPeakFundamental(samples, rate), ZeroCrossings(samples, rate), Rms(samples)};
            EXPECT_GT(notes[p][r].rms, 1000);
        }
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(profiles[p]);
        // A note with no pitch found is 0 and would be the divisor on the next line.
        ASSERT_GT(notes[p][0].fundamental, 0);
        EXPECT_NEAR(notes[p][1].fundamental / notes[p][0].fundamental, 3.0, 0.15);
        // Starting at p + 1 compares each pair once: ten pairs, at two speeds. One clear
        // difference among the three measures is enough.
        for (int q = p + 1; q < 5; ++q)
            for (int r = 0; r < 2; ++r) {
                const Note &a = notes[p][r], &b = notes[q][r];
                EXPECT_TRUE(Differ(a.fundamental, b.fundamental, 0.1) ||
                            Differ(a.crossings, b.crossings, 0.15) || Differ(a.rms, b.rms, 0.15))
                    << profiles[p] << " and " << profiles[q] << " sound alike at " << (r ? 9000 : 3000)
                    << " rpm";
            }
    }
    const fs::path wav = dir / "none.wav";
    EXPECT_EQ(RunProgram(LANESPLIT_SOUND_TOOL, "engine v8 3000 0.5 1 " + wav.string()).exitCode, 2);
}

TEST(SoundTool, EngineAtHigherRpmIsAudibleAndHigher) {
    const fs::path dir = fs::temp_directory_path() / "lanesplit-sound-tool";
    fs::create_directories(dir);
    double freq[2], rms[2];
    const char* rpms[2] = {"2000", "9000"};
    for (int i = 0; i < 2; ++i) {
        const fs::path wav = dir / (std::string("engine-") + rpms[i] + ".wav");
        auto r =
            RunProgram(LANESPLIT_SOUND_TOOL, std::string("engine ") + rpms[i] + " 0.5 1 " + wav.string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        int rate = 0;
        const auto samples = ReadWav(wav, rate);
        ASSERT_GT(samples.size(), 40000u);
        rms[i] = Rms(samples);
        freq[i] = Fundamental(samples, rate);
    }
    EXPECT_GT(rms[0], 300);
    EXPECT_GT(rms[1], 300);
    // The speed rises 4.5 times but only a doubling is asked, because Fundamental takes the
    // strongest lag, which may be a multiple of the true period.
    EXPECT_GT(freq[1], freq[0] * 2);
}

TEST(SoundTool, ListsTheBankAndWritesAClip) {
    auto list = RunProgram(LANESPLIT_SOUND_TOOL, "list");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.output.find("buttonClick\n"), std::string::npos);
    EXPECT_NE(list.output.find("menuMusic (loop)\n"), std::string::npos);
    const fs::path wav = fs::temp_directory_path() / "lanesplit-sound-tool-click.wav";
    EXPECT_EQ(RunProgram(LANESPLIT_SOUND_TOOL, "clip buttonClick " + wav.string()).exitCode, 0);
    // More than the bare header, so the clip holds samples.
    EXPECT_GT(fs::file_size(wav), 44u);
    // An unknown clip name exits with 1, while a bad engine argument exits with 2.
    EXPECT_EQ(RunProgram(LANESPLIT_SOUND_TOOL, "clip noSuchSound " + wav.string()).exitCode, 1);
    EXPECT_EQ(RunProgram(LANESPLIT_SOUND_TOOL, "engine fast 0.5 1 x.wav").exitCode, 2);
}
