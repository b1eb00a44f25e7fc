// Pieces the engine synthesiser runs several samples at once give, bit for bit, what they give
// one sample at a time, so the engine sounds as it always has: three biquads side by side, and
// the limiter over a buffer.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/Dsp.h"

using engine::dsp::Biquad;
using engine::dsp::BiquadTrio;

TEST(BiquadTrio, RingsExactlyAsThreeBiquadsDo) {
    constexpr float kRate = 44100;
    struct Case {
        const char* name;
        Biquad first, second, third;
    };
    const Case cases[] = {
        {"the exhaust's band passes", Biquad::BandPass(110, 1.2f, kRate), Biquad::BandPass(420, 2, kRate),
         Biquad::BandPass(1500, 3, kRate)},
        {"a low, a high and a band pass", Biquad::LowPass(300, 0.7f, kRate),
         Biquad::HighPass(2000, 0.7f, kRate), Biquad::BandPass(60, 8, kRate)},
        {"near the top of the band", Biquad::BandPass(20000, 0.5f, kRate), Biquad::LowPass(21000, 4, kRate),
         Biquad::HighPass(15, 1, kRate)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Biquad first = c.first, second = c.second, third = c.third;
        BiquadTrio trio(first, second, third);
        engine::dsp::WhiteNoise noise(3);
        for (int i = 0; i < 20000; ++i) {
            // Noise with a loud click now and then, so every filter rings hard.
            const float x = i % 5000 == 0 ? 40.0f : noise.Next();
            const BiquadTrio::Outputs y = trio.Process(x);
            ASSERT_EQ(y.first, first.Process(x)) << "sample " << i;
            ASSERT_EQ(y.second, second.Process(x)) << "sample " << i;
            ASSERT_EQ(y.third, third.Process(x)) << "sample " << i;
        }
    }
}

TEST(SoftLimit, ABufferIsLimitedAsEachSampleIs) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float kCases[] = {0.0f,
                            -0.0f,
                            0.25f,
                            -0.5f,
                            1.0f,
                            2.999f,
                            3.0f,
                            3.0001f,
                            -3.0f,
                            -3.0001f,
                            40.0f,
                            -1e30f,
                            kInf,
                            -kInf,
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::denorm_min()};
    // Every length up to a few vectors, each case at every place in it.
    for (size_t length = 1; length <= 11; ++length) {
        for (const float c : kCases) {
            for (size_t at = 0; at < length; ++at) {
                SCOPED_TRACE(testing::Message() << "length " << length << ", sample " << at << ": " << c);
                std::vector<float> in(length, 0.7f);
                in[at] = c;
                std::vector<float> out(length);
                engine::dsp::SoftLimit(in, out);
                for (size_t i = 0; i < length; ++i)
                    ASSERT_EQ(std::bit_cast<uint32_t>(out[i]),
                              std::bit_cast<uint32_t>(engine::dsp::SoftLimit(in[i])))
                        << "sample " << i;
            }
        }
    }
}
