// Samples handed to OpenAL as 16-bit: clamped, silent when not finite, and rounded as lrint rounds
// (to nearest, ties to even), whichever way the samples are converted: several at once or the
// ones left over at the end of a buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/Pcm16.h"

namespace {
struct Case {
    float in;
    int16_t out;
};

// 0.5 / 32767 lies exactly half way between 0 and 1 after scaling: ties go to the even step.
const Case kCases[] = {
    {0.0f, 0},
    {-0.0f, 0},
    {1.0f, 32767},
    {-1.0f, -32767},
    {1.5f, 32767},
    {-7.0f, -32767},
    {std::numeric_limits<float>::max(), 32767},
    {-std::numeric_limits<float>::max(), -32767},
    {std::numeric_limits<float>::infinity(), 0},
    {-std::numeric_limits<float>::infinity(), 0},
    {std::numeric_limits<float>::quiet_NaN(), 0},
    {std::numeric_limits<float>::denorm_min(), 0},
    {0.5f / 32767.0f, 0},
    {1.5f / 32767.0f, 2},
    {-2.5f / 32767.0f, -2},
    {0.25f, 8192},
    {-0.6f, -19660},
};
}  // namespace

TEST(Pcm16, ClampsSilencesWhatIsNotFiniteAndRoundsTiesToEven) {
    // Every length up to a few vectors, each case at every place in it.
    for (size_t length = 1; length <= 19; ++length) {
        for (const Case& c : kCases) {
            for (size_t at = 0; at < length; ++at) {
                SCOPED_TRACE(testing::Message() << "length " << length << ", sample " << at << ": " << c.in);
                std::vector<float> in(length, 0.1f);
                in[at] = c.in;
                std::vector<int16_t> out(length, -1);
                engine::ToPcm16(in, out);
                EXPECT_EQ(out[at], c.out);
                EXPECT_EQ(engine::ToPcm16(c.in), c.out);
                for (size_t i = 0; i < length; ++i) {
                    if (i != at) {
                        ASSERT_EQ(out[i], 3277) << "neighbour " << i;
                    }
                }
            }
        }
    }
}

TEST(Pcm16, ConvertsOnlyWhatBothBuffersHold) {
    const std::vector<float> in(10, 1.0f);
    std::vector<int16_t> out(13, 5);
    engine::ToPcm16(in, out);
    for (size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[i], i < in.size() ? 32767 : 5);
    }
}
