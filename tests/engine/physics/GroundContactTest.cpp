/*
 * Throws, drops and slides rigid bodies onto the world's ground plane and checks how they land,
 * roll, slide, bounce and come to rest. Ground adds a raised road to PhysicsFixture, Throw makes a
 * body with one solid collider, and Lowest measures its lowest point against kRoad. The tests set
 * velocities or ground properties first, then call world.Step with a fixed 0.02 s, so 50 steps are
 * one second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;
using testing_support::PhysicsFixture;

namespace {
constexpr float kDt = 0.02f;
constexpr float kRoad = 0.35f;  // not zero, so a sign slip in the plane's height shows

struct Ground : PhysicsFixture {
    Ground() {
        world.ground.enabled = true;
        world.ground.height = kRoad;
    }

    // A body with one solid collider: a box of the given size, or a sphere when radius > 0.
    Rigidbody* Throw(Vec3 position, Vec3 size, float radius = 0) {
        // A positive radius makes a sphere and leaves size unused, which is why sphere callers
        // pass an empty size.
        GameObject* o = fx.engine().CreateObject("Head");
        o->transform().SetPosition(position);
        if (radius > 0)
            o->AddComponent<SphereCollider>()->radius = radius;
        else
            o->AddComponent<BoxCollider>()->size = size;
        auto* body = o->AddComponent<Rigidbody>();
        body->mass = 5;
        return body;
    }

    // Uses the world bounds, so for a turned box this is its lowest corner. The collider must be
    // on the body's own object, not on a child.
    static float Lowest(const Rigidbody& body) {
        return body.gameObject().GetComponent<Collider>()->bounds().min().y;
    }
};

struct ThrowCase {
    const char* label;
    Vec3 size;
    float radius;
    Vec3 start;
    Vec3 velocity;
    Vec3 spin;
    float angularDrag;
};

class GroundThrowTest : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(GroundThrowTest, LandsNeverSinksAndComesToRestOnTheRoad) {
    const ThrowCase& c = GetParam();
    Ground g;
    Rigidbody* body = g.Throw(c.start, c.size, c.radius);
    body->angularDrag = c.angularDrag;
    // Tilted on all three axes, so a box meets the road with a corner first and has to settle from
    // there.
    body->transform().SetEulerAngles({10, 20, 30});
    body->velocity = c.velocity;
    body->angularVelocity = c.spin;

    float lowestEver = 1e9f;
    bool touched = false;
    for (int step = 0; step < 1000; ++step) {  // 20 s
        g.world.Step(kDt);
        // Taken after every step, so sinking in for a single step fails the test even if the body
        // is pushed out again later.
        lowestEver = std::min(lowestEver, Ground::Lowest(*body));
        touched = touched || Ground::Lowest(*body) < kRoad + 1e-3f;
    }
    EXPECT_TRUE(touched);
    EXPECT_GE(lowestEver, kRoad - 1e-3f) << "sank into the road";
    // Exact zero, not a small number: the body must be brought to a full stop, not left to slow
    // down for ever.
    EXPECT_EQ(body->velocity, kVec3Zero);
    EXPECT_EQ(body->angularVelocity, kVec3Zero);
    EXPECT_NEAR(Ground::Lowest(*body), kRoad, 0.01f) << "floats above the road";
    // Still at rest a moment later: no creeping, no trembling.
    const Vec3 restingAt = body->transform().position();
    for (int step = 0; step < 50; ++step) g.world.Step(kDt);
    EXPECT_LT(glm::length(body->transform().position() - restingAt), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, GroundThrowTest,
    ::testing::Values(
        ThrowCase{"TumblingBox", {0.2f, 0.25f, 0.22f}, 0, {0, 1.6f, 0}, {1, 4, 20}, {3, 5, -2}, 0.05f},
        ThrowCase{"RollingSphere", {}, 0.12f, {0, 1.6f, 0}, {0, 2, 12}, {0, 0, 0}, 2},
        ThrowCase{"BoxStraightDownVeryFast", {0.3f, 0.3f, 0.3f}, 0, {0, 3, 0}, {0, -150, 0}, {}, 0.05f},
        ThrowCase{"FlatSlabDroppedTilted", {1, 0.1f, 2}, 0, {0, 2, 0}, {0, 0, 0}, {}, 0.05f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(GroundContactTest, ASphereThrownAlongTheRoadRollsRatherThanSlides) {
    Ground g;
    const float radius = 0.12f;
    Rigidbody* body = g.Throw({0, kRoad + radius, 0}, {}, radius);
    body->angularDrag = 0;
    body->velocity = {0, 0, 8};
    for (int step = 0; step < 50; ++step) g.world.Step(kDt);
    // Rolling: the point touching the road stands still, so spin x radius matches the speed.
    const Vec3 contactVelocity = body->velocity + glm::cross(body->angularVelocity, Vec3(0, -radius, 0));
    // A solid ball that starts at 8 without spin settles into rolling at 5/7 of that, about 5.7,
    // so 4 leaves room while still catching a ball that is braked too hard.
    EXPECT_GT(body->velocity.z, 4);
    EXPECT_LT(glm::length(contactVelocity), 0.05f);
    // The cross product of (w, 0, 0) and (0, -r, 0) is (0, 0, -w r), so it cancels forward motion
    // along z only when w is positive.
    EXPECT_GT(body->angularVelocity.x, 0);  // turning forward over the road
}

TEST(GroundContactTest, FrictionDecidesHowFarASlidingBoxGoes) {
    struct Case {
        float friction;
        float expectedDistance;  // v^2 / (2 mu g), or still going after 2 s
    };
    // At 5 m/s these give about 2.55 m for friction 0.5 and 1.27 m for 1.0, both stopped within
    // the 2 s run; without friction the box covers 5 x 2 = 10 m.
    for (const Case c :
         {Case{0.5f, 25 / (2 * 0.5f * 9.81f)}, Case{1.0f, 25 / (2 * 1.0f * 9.81f)}, Case{0, 10}}) {
        SCOPED_TRACE(c.friction);
        Ground g;
        g.world.ground.friction = c.friction;
        Rigidbody* body =
            g.Throw({0, kRoad + 0.15f, 0}, {0.6f, 0.3f, 0.6f});  // low and wide: slides, never tips
        body->velocity = {0, 0, 5};
        for (int step = 0; step < 100; ++step) g.world.Step(kDt);
        EXPECT_NEAR(body->transform().position().z, c.expectedDistance, c.expectedDistance * 0.05f);
    }
}

TEST(GroundContactTest, BouncinessSetsTheReboundOfAHardLanding) {
    for (const float bounciness : {0.0f, 0.5f}) {
        SCOPED_TRACE(bounciness);
        Ground g;
        g.world.ground.bounciness = bounciness;
        const float radius = 0.1f;
        Rigidbody* body = g.Throw({0, kRoad + radius + 5, 0}, {}, radius);
        bool landed = false;
        float highestAfter = 0;
        for (int step = 0; step < 200; ++step) {
            g.world.Step(kDt);
            const float height = Ground::Lowest(*body) - kRoad;
            // A bounce can happen inside a step that ends above the 1 mm limit, so upward velocity
            // counts as landing too. Heights before that are ignored, or the 5 m drop itself would
            // be the highest.
            landed = landed || body->velocity.y > 0 || height < 1e-3f;
            if (landed) highestAfter = std::max(highestAfter, height);
        }
        // The rebound rises bounciness^2 of the drop (within the step's error).
        EXPECT_NEAR(highestAfter, 5 * bounciness * bounciness, 0.15f);
    }
}

TEST(GroundContactTest, LeavesAloneWhatItShouldNotHold) {
    struct Case {
        const char* label;
        bool groundOn, kinematic, withCollider, triggerCollider;
    };
    for (const Case c :
         {Case{"ground off", false, false, true, false}, Case{"kinematic head", true, true, true, false},
          Case{"no collider", true, false, false, false}, Case{"trigger only", true, false, true, true}}) {
        SCOPED_TRACE(c.label);
        Ground g;
        g.world.ground.enabled = c.groundOn;
        GameObject* o = g.fx.engine().CreateObject("Head");
        o->transform().SetPosition({0, -2, 0});  // below the road already
        if (c.withCollider) o->AddComponent<BoxCollider>()->isTrigger = c.triggerCollider;
        auto* body = o->AddComponent<Rigidbody>();
        body->isKinematic = c.kinematic;
        g.world.Step(kDt);
        // The body starts 2 m below zero, so a ground that wrongly held it would lift it. The
        // kinematic one must not move at all; the others must drop under gravity.
        if (c.kinematic)
            EXPECT_EQ(o->transform().position(), Vec3(0, -2, 0));
        else
            EXPECT_LT(o->transform().position().y, -2);  // still falling
    }
}

TEST(GroundContactTest, AColliderOnAChildIsTheBodysShape) {
    Ground g;
    GameObject* head = g.fx.engine().CreateObject("Head");
    head->transform().SetPosition({0, 3, 0});
    auto* body = head->AddComponent<Rigidbody>();
    GameObject* skull = head->AddChild("Skull");
    skull->AddComponent<SphereCollider>()->radius = 0.2f;
    for (int step = 0; step < 300; ++step) g.world.Step(kDt);
    // The head has no collider of its own, so it can stop at 0.35 + 0.2 = 0.55 only if the child's
    // sphere carries it.
    EXPECT_NEAR(head->transform().position().y, kRoad + 0.2f, 0.01f);
    EXPECT_EQ(body->velocity, kVec3Zero);
}

}  // namespace
