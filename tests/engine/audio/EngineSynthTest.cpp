// The engine synthesiser: its pitch follows rpm, cylinders and pitch; changes of settings glide
// without clicks; it repeats exactly, stays within range and fades out to a clean end.
#include <gtest/gtest.h>

#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/EngineSynth.h"

using engine::EngineSoundProfile;
using engine::EngineSynth;

namespace {

constexpr int kRate = 44100;

// Moves the synth on by the time taken, so consecutive calls return adjoining pieces of one
// signal. The result of Generate is ignored; tests that care about the end call it directly.
std::vector<float> Take(EngineSynth& synth, float seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    synth.Generate(out);
    return out;
}

// Gives back a synth already sounding at the wanted settings, so the next Take starts in the
// steady part.
EngineSynth Running(const EngineSoundProfile& profile, float rpm, float load = 0.5f, float pitch = 1) {
    EngineSynth synth(profile, kRate);
    synth.SetVolume(1);
    synth.SetRPM(rpm);
    synth.SetLoad(load);
    synth.SetPitch(pitch);
    synth.Restart();
    Take(synth, 0.2f);  // past the fade-in
    return synth;
}

// The shortest lag at which the signal nearly repeats (normalised autocorrelation within 2% of
// its best), in samples: the period of the sound.
int RepeatLag(const std::vector<float>& x, int minLag, int maxLag) {
    // Indexed directly by lag; the entries below minLag stay unused.
    std::vector<double> r(static_cast<size_t>(maxLag + 1), 0.0);
    double best = -1;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        double sum = 0, e0 = 0, e1 = 0;
        // The bound keeps both samples inside x, so a longer lag sums fewer pairs; dividing by the
        // two energies makes lags comparable again. x should be clearly longer than maxLag.
        for (size_t i = 0; i + static_cast<size_t>(lag) < x.size(); ++i) {
            sum += x[i] * x[i + lag];
            e0 += x[i] * x[i];
            e1 += x[i + lag] * x[i + lag];
        }
        // The small term turns silence into a correlation of 0 instead of 0/0.
        r[lag] = sum / std::sqrt(e0 * e1 + 1e-12);
        best = std::max(best, r[lag]);
    }
    // Twice the period matches as well as the period itself, so the first good lag is taken, not
    // the best. Requiring it to be no lower than its right neighbour stops the search from
    // returning on the slope before the peak, and the maxLag test comes first to keep lag + 1 in
    // range.
    for (int lag = minLag; lag <= maxLag; ++lag)
        if (r[lag] >= best - 0.02 && (lag == maxLag || r[lag] >= r[lag + 1])) return lag;
    // The best lag itself passes the test above, so this is reached only for an empty range or
    // values that don't compare, such as NaN.
    return maxLag;
}

// With roughness and noise at zero the cycles come out alike, which the search for a repeat relies
// on.
EngineSoundProfile Clean(std::vector<float> firingAngles) {
    EngineSoundProfile profile;
    profile.firingAngles = std::move(firingAngles);
    profile.roughness = 0;
    profile.noise = 0;
    return profile;
}

TEST(EngineSynth, RepeatsAtTheFiringFrequencyOfItsCylinders) {
    struct Case {
        const char* name;
        std::vector<float> firingAngles;
        float rpm, pitch, expectedHz;
    };
    // Angles cover a cycle of 720 degrees, two turns. Four firings at 3000 rpm: 25 cycles a second
    // times 4 is 100 Hz. The uneven twin has gaps of 270 and 450 degrees, so its pattern repeats
    // once a cycle, at 6000 rpm 50 times a second.
    const Case cases[] = {
        {"four at 3000 rpm fires 100 times a second", {0, 180, 360, 540}, 3000, 1, 100},
        {"four at 6000 rpm", {0, 180, 360, 540}, 6000, 1, 200},
        {"four at 12000 rpm", {0, 180, 360, 540}, 12000, 1, 400},
        {"even twin at 3000 rpm", {0, 360}, 3000, 1, 50},
        {"even twin at 9000 rpm", {0, 360}, 9000, 1, 150},
        {"uneven twin repeats once a cycle", {0, 270}, 6000, 1, 50},
        {"pitch 2 doubles it", {0, 180, 360, 540}, 3000, 2, 200},
        {"pitch 0.5 halves it", {0, 180, 360, 540}, 6000, 0.5f, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineSynth synth = Running(Clean(c.firingAngles), c.rpm, 0.5f, c.pitch);
        // 4410 samples, twice the longest lag searched: 50 Hz has a period of 882, and 2.5 times
        // that is 2205.
        auto x = Take(synth, 0.1f);
        float expectedLag = kRate / c.expectedHz;
        // Searched from well below to well above, so an octave off would show.
        int lag = RepeatLag(x, static_cast<int>(expectedLag * 0.4f), static_cast<int>(expectedLag * 2.5f));
        // The extra sample covers rounding to whole lags, which matters for short periods: 400 Hz
        // is 110.25 samples.
        EXPECT_NEAR(lag, expectedLag, expectedLag * 0.02f + 1);
    }
}

TEST(EngineSynth, StepsOfEverySettingGlideWithoutClicks) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(EngineSynth&);
    };
    const Case cases[] = {
        {"rpm 2000 to 9000", [](EngineSynth& s) { s.SetRPM(9000); }},
        {"rpm 9000 to 1000", [](EngineSynth& s) { s.SetRPM(1000); }},
        {"load 0.2 to 1", [](EngineSynth& s) { s.SetLoad(1); }},
        {"volume 0.25 to 1", [](EngineSynth& s) { s.SetVolume(1); }},
        {"volume 1 to 0", [](EngineSynth& s) { s.SetVolume(0); }},
        {"pitch 1 to 1.6", [](EngineSynth& s) { s.SetPitch(1.6f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineSynth synth(EngineSoundProfile::Four(), kRate);
        // The start settings are read from the case name, so renaming a case can change what it
        // tests. Other cases start at volume 1 and 2000 rpm.
        bool volumeUp = std::string(c.name).starts_with("volume 0.25");
        synth.SetVolume(volumeUp ? 0.25f : 1.0f);
        synth.SetRPM(std::string(c.name).starts_with("rpm 9000") ? 9000.0f : 2000.0f);
        synth.SetLoad(0.2f);
        synth.Restart();
        auto before = Take(synth, 0.3f);
        c.change(synth);
        auto during = Take(synth, 0.15f);
        auto after = Take(synth, 0.3f);
        // A click is a jump between two samples larger than the sound itself ever makes.
        float steady = std::max(audiotest::MaxStep(std::span(before).subspan(kRate / 10)),
                                audiotest::MaxStep(std::span(after).subspan(kRate / 10)));
        // The limit comes from the rougher of the two settled ends, each measured after skipping
        // 0.1 s. For volume 1 to 0 the end is silent, so the start sets it.
        EXPECT_LE(audiotest::MaxStep(during), steady * 1.25f);
    }
}

// Covers the synth's life: a soft start, a fade that ends by itself, silence afterwards and a
// restart.
TEST(EngineSynth, StartsFromSilenceAndFadesOutToAnEnd) {
    EngineSynth synth(EngineSoundProfile::Twin(), kRate);
    synth.SetVolume(1);
    synth.SetRPM(5000);
    synth.SetLoad(1);
    synth.Restart();
    auto start = Take(synth, 0.3f);
    EXPECT_LT(std::abs(start[0]), 0.01f);
    EXPECT_LE(audiotest::MaxStep(std::span(start).first(kRate / 50)),
              audiotest::MaxStep(std::span(start).subspan(kRate / 10)) * 1.25f);

    synth.FadeOut();
    std::vector<float> fade(static_cast<size_t>(0.2f * kRate));
    // Generate returns false once the sound has ended, here part-way through the buffer, and the
    // rest of the buffer must be zeros.
    EXPECT_FALSE(synth.Generate(fade)) << "ended within 0.2 s";
    EXPECT_TRUE(synth.HasEnded());
    EXPECT_EQ(fade.back(), 0.0f);
    EXPECT_LE(audiotest::MaxStep(fade), audiotest::MaxStep(start) * 1.25f);
    std::vector<float> more(64);
    EXPECT_FALSE(synth.Generate(more));
    EXPECT_EQ(audiotest::Peak(more), 0.0f);

    // Restart clears the ended state, so one synth can be used again.
    synth.Restart();
    EXPECT_FALSE(synth.HasEnded());
    EXPECT_GT(audiotest::Rms(Take(synth, 0.2f)), 0.05f);
}

// Compares floats exactly, so glides and random values must advance per sample and not per call;
// anything updated once per Generate would differ between chunk sizes.
TEST(EngineSynth, SameProfileSameSamplesWhateverTheChunkSizes) {
    auto render = [](size_t chunk) {
        EngineSynth synth(EngineSoundProfile::Four(), kRate);
        synth.SetVolume(0.8f);
        synth.SetRPM(4000);
        synth.SetLoad(0.7f);
        synth.Restart();
        std::vector<float> all(kRate / 2);
        // 22050 samples are 30 chunks of 735, but 21 of 1024 and a rest of 546, hence the min.
        for (size_t i = 0; i < all.size(); i += chunk)
            synth.Generate(std::span(all).subspan(i, std::min(chunk, all.size() - i)));
        return all;
    };
    EXPECT_EQ(render(1024), render(1024));
    EXPECT_EQ(render(1024), render(735));

    EngineSoundProfile reseeded = EngineSoundProfile::Four();
    reseeded.seed = 99;
    EngineSynth a = Running(EngineSoundProfile::Four(), 4000);
    EngineSynth b = Running(reseeded, 4000);
    EXPECT_NE(Take(a, 0.1f), Take(b, 0.1f)) << "the seed drives the roughness and noise";
}

TEST(EngineSynth, StaysInRangeAtExtremesAndIsSilentWhenStopped) {
    for (const auto& profile : {EngineSoundProfile::Four(), EngineSoundProfile::Twin()}) {
        for (float rpm : {0.0f, 500.0f, 12000.0f, 30000.0f}) {
            for (float pitch : {0.0f, 1.0f, 3.0f}) {
                SCOPED_TRACE(testing::Message() << "rpm " << rpm << " pitch " << pitch);
                EngineSynth synth = Running(profile, rpm, 1.0f, pitch);
                auto x = Take(synth, 0.2f);
                // Checked apart from the peak, because Peak passes over NaN.
                for (float v : x) ASSERT_TRUE(std::isfinite(v));
                EXPECT_LT(audiotest::Peak(x), 1.0f);
                // No turning or zero pitch means no firings, so the output must settle to near
                // silence even at full load.
                if (rpm == 0 || pitch == 0) {
                    EXPECT_LT(audiotest::Rms(x), 1e-3f);
                }
            }
        }
    }
}

TEST(EngineSynth, LouderUnderLoadAndVolumeScalesIt) {
    EngineSynth idle = Running(EngineSoundProfile::Four(), 4000, 0.0f);
    EngineSynth pulling = Running(EngineSoundProfile::Four(), 4000, 1.0f);
    float idleRms = audiotest::Rms(Take(idle, 0.3f));
    EXPECT_GT(audiotest::Rms(Take(pulling, 0.3f)), idleRms * 1.1f);
    idle.SetVolume(0.5f);
    // Lets the volume glide finish, so the next reading compares two steady levels of the same
    // synth.
    Take(idle, 0.1f);
    EXPECT_NEAR(audiotest::Rms(Take(idle, 0.3f)), idleRms * 0.5f, idleRms * 0.1f);
}

}  // namespace
