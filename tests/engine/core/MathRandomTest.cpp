/*
 * Checks clamped interpolation and the seeded random sequence. Random keeps one shared state
 * behind static calls, so each random test seeds it first and replays it by seeding again with the
 * same number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(MathTest, FloatLerpClampsItsFactor) {
    struct Case {
        float t, expected;
    };
    for (const Case c : {Case{-1, 10}, Case{0, 10}, Case{0.25f, 15}, Case{1, 30}, Case{7.5f, 30}}) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(Lerp(10.0f, 30.0f, c.t), c.expected);
        // Swapping the ends mirrors the result about 20: at 0.25 it is 15 upwards and 40 - 15 = 25
        // downwards.
        EXPECT_FLOAT_EQ(Lerp(30.0f, 10.0f, c.t), 40 - c.expected);  // downwards too
    }
}

TEST(RandomTest, InsideUnitSphereFillsTheBallEvenlyAndRepeatsForASeed) {
    Random::Seed(42);
    constexpr int kDraws = 20000;
    std::vector<Vec3> first;
    Vec3 sum{0, 0, 0};
    int inner = 0;  // within radius 1/2: an eighth of the volume
    int octants[8] = {};
    for (int i = 0; i < kDraws; ++i) {
        const Vec3 p = Random::InsideUnitSphere();
        first.push_back(p);
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        sum += p;
        inner += glm::length(p) < 0.5f;
        // One bit for each positive axis: x and z above zero and y not gives 1 | 4 = 5.
        ++octants[(p.x > 0) | (p.y > 0) << 1 | (p.z > 0) << 2];
    }
    EXPECT_LT(glm::length(sum / float(kDraws)), 0.02f);
    EXPECT_NEAR(inner / float(kDraws), 0.125f, 0.01f);
    for (int count : octants) EXPECT_NEAR(count / float(kDraws), 0.125f, 0.01f);

    Random::Seed(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::InsideUnitSphere(), first[i]);
}

TEST(RandomTest, ValuesDrawsWhatValueDrawsInTurnAndMovesTheSequenceOn) {
    Random::Seed(7);
    std::vector<float> oneByOne(41);
    for (float& v : oneByOne) v = Random::Value();
    const float next = Random::Value();

    Random::Seed(7);
    std::vector<float> together(40);
    Random::Values(together);
    // A batch of one. The span is made from the element emplace_back returns, after any regrowth,
    // so it points into the current storage.
    Random::Values(std::span<float>(&together.emplace_back(), 1));
    EXPECT_EQ(together, oneByOne);
    EXPECT_EQ(Random::Value(), next) << "the draws after a batch go on from it";
    EXPECT_FLOAT_EQ(Random::InRange(0.25f, -2, 2), -1);
}

}  // namespace
