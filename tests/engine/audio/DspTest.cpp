// Three biquads run side by side give, sample for sample and bit for bit, what three separate
// biquads give: the engine synthesiser's exhaust depends on it to sound as it always has.
#include <gtest/gtest.h>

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
