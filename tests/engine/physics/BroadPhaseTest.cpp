/*
 * Checks that BroadPhase::FindPairs returns the index pairs of intersecting boxes, in a fixed
 * order. Seeded random sets are compared with a brute-force search, and small hand-made sets pin
 * down touching, nested, zero-size and non-finite boxes. The last test goes through the whole
 * physics step to show that the order of trigger calls follows the order of joining.
 */
#include <gtest/gtest.h>

#include <limits>

#include "PhysicsFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/BroadPhase.h"

using namespace engine;
using testing_support::PhysicsFixture;

namespace {

// Pairs come out with i < j, sorted by i and then j. The tests compare whole vectors, so this
// order is part of what FindPairs must match.
std::vector<BoxPair> BruteForcePairs(const std::vector<Aabb>& boxes) {
    std::vector<BoxPair> pairs;
    for (uint32_t i = 0; i < boxes.size(); ++i)
        for (uint32_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].Intersects(boxes[j])) pairs.push_back({i, j});
    return pairs;
}

struct RandomBoxesCase {
    uint64_t seed;
    int count;
    float roadLength;  // boxes spread over z in 0..roadLength
    bool snapToGrid;   // whole-metre boxes, so many touch exactly face to face
};

class BroadPhaseRandomTest : public ::testing::TestWithParam<RandomBoxesCase> {};

TEST_P(BroadPhaseRandomTest, FindsTheSamePairsInTheSameOrderAsComparingEveryBox) {
    const RandomBoxesCase& c = GetParam();
    Random::Seed(c.seed);
    std::vector<Aabb> boxes;
    for (int i = 0; i < c.count; ++i) {
        // Extents are half sizes and may be close to zero. Braced lists are evaluated left to
        // right, so the draws keep a fixed order for a given seed.
        Aabb b{{Random::Range(-6.0f, 6.0f), Random::Range(0.0f, 2.0f), Random::Range(0.0f, c.roadLength)},
               {Random::Range(0.0f, 2.0f), Random::Range(0.0f, 1.5f), Random::Range(0.0f, 5.0f)}};
        if (c.snapToGrid) {
            // Whole centres and whole half sizes put the faces on whole metres, which floats hold
            // exactly, so touching is not blurred by rounding.
            b.center = glm::round(b.center);
            b.extents = glm::round(b.extents);
        }
        boxes.push_back(b);
    }
    BroadPhase broadPhase;
    const std::vector<BoxPair> expected = BruteForcePairs(boxes);
    EXPECT_EQ(broadPhase.FindPairs(boxes), expected);
    // Reused buffers give the same answer on the next call.
    EXPECT_EQ(broadPhase.FindPairs(boxes), expected);
    if (c.count >= 40) {
        EXPECT_FALSE(expected.empty());  // the case really tests something
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, BroadPhaseRandomTest,
    ::testing::Values(RandomBoxesCase{1, 0, 100, false}, RandomBoxesCase{2, 1, 100, false},
                      RandomBoxesCase{3, 40, 300, false}, RandomBoxesCase{4, 80, 300, false},
                      RandomBoxesCase{5, 80, 30, false}, RandomBoxesCase{6, 200, 500, false},
                      RandomBoxesCase{7, 80, 40, true}, RandomBoxesCase{8, 80, 4, true}),
    [](const auto& info) {
        const RandomBoxesCase& c = info.param;
        // Test names may hold only letters, digits and underscores, hence the int cast; seed 7
        // gives Seed7_80BoxesOver40m_Snapped.
        return "Seed" + std::to_string(c.seed) + "_" + std::to_string(c.count) + "BoxesOver" +
               std::to_string(int(c.roadLength)) + (c.snapToGrid ? "m_Snapped" : "m");
    });

TEST(BroadPhaseTest, BoxesThatOnlyTouchAlongZOrSitInsideEachOtherArePairs) {
    const std::vector<Aabb> boxes{
        // clang-format off
        {{0, 0, 0}, {1, 1, 1}},
        {{0, 0, 2}, {1, 1, 1}},      // touches box 0 at z = 1
        {{0, 0, 0}, {3, 3, 3}},      // contains both
        {{0, 0, 10}, {0, 0, 0}},     // a point, alone
        {{0, 0, 10}, {0, 0, 0}},     // the same point again
        {{5, 0, 0}, {1, 1, 1}},      // same z as box 0, apart along x
        // clang-format on
    };
    BroadPhase broadPhase;
    // Box 5 starts at x = 4, past box 2's face at x = 3, so it pairs with nothing even though
    // their z ranges overlap.
    EXPECT_EQ(broadPhase.FindPairs(boxes), (std::vector<BoxPair>{{0, 1}, {0, 2}, {1, 2}, {3, 4}}));
}

TEST(BroadPhaseTest, ABoxWithANonFiniteCoordinateMeetsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Aabb> boxes{{{0, 0, 0}, {1, 1, 1}},
                                  {{0, 0, nan}, {1, 1, 1}},
                                  {{0, 0, 0}, {1, 1, inf}},
                                  {{0, 0, 0.5f}, {1, 1, 1}}};
    BroadPhase broadPhase;
    // Box 2 is endless along z and would cover boxes 0 and 3, yet it is left out. The bad boxes
    // must not hide the good pair around them.
    EXPECT_EQ(broadPhase.FindPairs(boxes), (std::vector<BoxPair>{{0, 3}}));
}

TEST(BroadPhaseTest, TriggerCallsComeInTheOrderTheVolumesJoinedNotTheirPlaceOnTheRoad) {
    PhysicsFixture p;
    // Joined far to near: the sweep meets them near to far.
    p.Make("Far", {0, 0, 20}, true);
    p.Make("Near", {0, 0, 0}, true);
    // The box sits by Far at z = 20.5 and the sphere, offset by -20, by Near at z = 0.5, so one
    // step enters both volumes.
    p.Make("Bike", {0, 0, 20.5f}, false)->gameObject().AddComponent<SphereCollider>()->center = {0, 0, -20};
    p.FixedStep();
    EXPECT_EQ(p.TakeLog(), (std::vector<std::string>{"Far.enter:Bike", "Bike.enter:Far", "Near.enter:Bike",
                                                     "Bike.enter:Near"}));
}

}  // namespace
