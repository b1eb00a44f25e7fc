/*
 * Checks how a body turns forces, torques, gravity and drag into motion. Most tests call the
 * world's Step with kDt directly, so the number of steps is exact; the gravity test runs whole
 * engine frames instead. Impulses show in the velocities at once, while plain forces wait for the
 * next step, which is why some tests read the result without stepping.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using testing_support::PhysicsFixture;

namespace {
// Seconds per step, so 50 steps make one second.
constexpr float kDt = 0.02f;

// Gravity is off so that just the push under test moves the body. It has no collider and starts at
// the origin, which several checks rely on.
Rigidbody* MakeBody(PhysicsFixture& p, float mass) {
    GameObject* head = p.fx.engine().CreateObject("Head");
    auto* body = head->AddComponent<Rigidbody>();
    body->mass = mass;
    body->useGravity = false;
    return body;
}

// For mass 2 and a push of 4: Impulse gives 4 / 2 = 2, VelocityChange ignores the mass and gives
// 4, Force gives 4 / 2 * 0.02 = 0.04 and Acceleration gives 4 * 0.02 = 0.08. The label becomes
// part of the test name, so it must be unique and hold no spaces.
struct ForceCase {
    const char* label;
    ForceMode mode;
    Vec3 expectedVelocity;  // after one step of kDt, for (4, 0, 0) on a body of mass 2
};

class ForceModeTest : public ::testing::TestWithParam<ForceCase> {};

// The position check expects the new velocity to be used for the whole step: an impulse giving 2
// moves the body 2 * 0.02 = 0.04. The velocity must be updated before the position.
TEST_P(ForceModeTest, VelocityAfterOneStep) {
    PhysicsFixture p;
    Rigidbody* body = MakeBody(p, 2);
    body->AddForce({4, 0, 0}, GetParam().mode);
    p.world.Step(kDt);
    EXPECT_NEAR(body->velocity.x, GetParam().expectedVelocity.x, 1e-5f);
    EXPECT_NEAR(body->transform().position().x, GetParam().expectedVelocity.x * kDt, 1e-6f);
    // Forces last one step only.
    p.world.Step(kDt);
    EXPECT_NEAR(body->velocity.x, GetParam().expectedVelocity.x, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Impulse", ForceMode::Impulse, {2, 0, 0}},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, {4, 0, 0}},
                                           ForceCase{"Force", ForceMode::Force, {2 * kDt, 0, 0}},
                                           ForceCase{
                                               "Acceleration", ForceMode::Acceleration, {4 * kDt, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.label); });

// No step runs here: 16 / 8 = 2 has to be readable right after the call.
TEST(RigidbodyTest, ImpulseIsScaledByMassAtOnce) {
    PhysicsFixture p;
    Rigidbody* heavy = MakeBody(p, 8);
    heavy->AddForce({0, 0, 16}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(heavy->velocity.z, 2);
}

TEST(RigidbodyTest, FallsUnderGravityForOneSecondOfEngineFrames) {
    PhysicsFixture p;
    Rigidbody* body = MakeBody(p, 1);
    body->useGravity = true;
    body->transform().SetPosition({0, 100, 0});
    p.fx.RunSeconds(1.0);
    // The expected values use the simulated time, since a second of frames need not hold exactly a
    // second of fixed steps.
    const float t = Time::fixedTime;
    ASSERT_NEAR(t, 1.0f, 0.03f);
    // Semi-implicit Euler runs ahead of the exact 1/2 g t^2 by g t dt / 2 (about 0.1 m here).
    const float fallen = 100 - body->transform().position().y;
    // The error is 9.81 * 1 * 0.02 / 2 = 0.098, just inside the tolerance. The velocity has no
    // such error under constant acceleration, so its check is much tighter.
    EXPECT_NEAR(fallen, 0.5f * 9.81f * t * t, 0.12f);
    EXPECT_NEAR(body->velocity.y, -9.81f * t, 1e-3f);
}

// Each step divides the velocity by 1 + drag * dt, here 1.04, so 10 falls to about 1.41 after 50
// steps. The free body keeps its default linear drag, and its unchanged speed depends on that
// being zero.
TEST(RigidbodyTest, DragSlowsTheBodyByItsFactorEachStep) {
    PhysicsFixture p;
    Rigidbody* free = MakeBody(p, 1);
    Rigidbody* dragged = MakeBody(p, 1);
    dragged->drag = 2;
    dragged->angularDrag = 2;
    free->angularDrag = 0;
    for (Rigidbody* b : {free, dragged}) {
        b->velocity = {10, 0, 0};
        b->angularVelocity = {0, 3, 0};
    }
    for (int i = 0; i < 50; ++i) p.world.Step(kDt);
    EXPECT_FLOAT_EQ(free->velocity.x, 10);
    EXPECT_NEAR(dragged->velocity.x, 10 * std::pow(1 / (1 + 2 * kDt), 50), 1e-3f);
    EXPECT_LT(dragged->transform().position().x, free->transform().position().x);
    EXPECT_LT(dragged->angularVelocity.y, free->angularVelocity.y);
}

TEST(RigidbodyTest, KinematicBodyIgnoresForcesAndGravity) {
    PhysicsFixture p;
    Rigidbody* body = MakeBody(p, 1);
    body->isKinematic = true;
    body->useGravity = true;
    // Away from the origin, so a pose reset to zero would fail the check as well as a drift.
    body->transform().SetPosition({1, 2, 3});
    body->AddForce({0, 50, 0}, ForceMode::Impulse);
    body->AddForce({0, 50, 0});
    body->AddTorque({0, 50, 0}, ForceMode::VelocityChange);
    for (int i = 0; i < 10; ++i) p.world.Step(kDt);
    EXPECT_EQ(body->velocity, kVec3Zero);
    EXPECT_EQ(body->angularVelocity, kVec3Zero);
    EXPECT_EQ(body->transform().position(), Vec3(1, 2, 3));
}

// The first step leaves the body moving, at x = 0.02. A pose remembered from that step must not
// overwrite the one set on the transform afterwards.
TEST(RigidbodyTest, SettingTheTransformTeleportsTheBody) {
    PhysicsFixture p;
    Rigidbody* body = MakeBody(p, 1);
    body->velocity = {1, 0, 0};
    p.world.Step(kDt);
    // Parked: moved away and stopped, turned back upright.
    body->transform().SetPosition({0, -50, 0});
    body->transform().SetRotation(Quat{1, 0, 0, 0});
    // Without this the next step would carry the body on from its new place.
    body->velocity = kVec3Zero;
    p.world.Step(kDt);
    EXPECT_EQ(body->transform().position(), Vec3(0, -50, 0));
}

// 50 steps of 0.02 s make one second, hence a quarter turn that swings forward from the z axis
// onto the x axis. The sign of x is left open by fabs. Angular drag would cut the turn short, so
// it is off.
TEST(RigidbodyTest, TorqueTurnsTheBodyAboutTheAxis) {
    PhysicsFixture p;
    Rigidbody* body = MakeBody(p, 1);
    body->angularDrag = 0;
    body->AddTorque({0, 0.5f * 3.14159265f, 0}, ForceMode::VelocityChange);  // quarter turn a second
    for (int i = 0; i < 50; ++i) p.world.Step(kDt);
    const Vec3 forward = body->transform().forward();
    EXPECT_NEAR(std::fabs(forward.x), 1, 1e-3f);
    EXPECT_NEAR(forward.y, 0, 1e-4f);
}

TEST(RigidbodyTest, AnInactiveBodyDoesNotMove) {
    PhysicsFixture p;
    Rigidbody* body = MakeBody(p, 1);
    body->velocity = {1, 0, 0};
    body->gameObject().SetActive(false);
    p.world.Step(kDt);
    EXPECT_EQ(body->transform().position(), kVec3Zero);
}

struct PointForceCase {
    const char* label;
    float sphereRadius;  // 0: no collider, the inertia is the mass on every axis
    Vec3 offset;         // where the impulse (0, 0, 2) lands, from the body's origin
    Vec3 expectedSpin;
};

class ForceAtPositionTest : public ::testing::TestWithParam<PointForceCase> {};

// The body stands away from the world origin, which tells a world-space point from a local one: a
// lever arm measured from (0, 0, 0) would give another spin.
TEST_P(ForceAtPositionTest, PushesTheBodyAndTurnsItAboutItsOrigin) {
    const PointForceCase& c = GetParam();
    PhysicsFixture p;
    Rigidbody* body = MakeBody(p, 2);
    // Added after the body and without a step in between, so the inertia must already reflect the
    // sphere when the impulse lands.
    if (c.sphereRadius > 0) body->gameObject().AddComponent<SphereCollider>()->radius = c.sphereRadius;
    body->transform().SetPosition({3, 1, -4});
    body->AddForceAtPosition({0, 0, 2}, Vec3(3, 1, -4) + c.offset, ForceMode::Impulse);
    // The offset changes just the spin; the linear part stays 2 / 2 = 1. For AboveTheOrigin the
    // torque is 0.5 * 2 = 1 and the spin 1 / 2 = 0.5; for the small sphere the inertia is 0.4 * 2
    // * 0.25 = 0.2, giving 1 / 0.2 = 5.
    EXPECT_EQ(body->velocity, Vec3(0, 0, 1));
    EXPECT_NEAR(glm::length(body->angularVelocity - c.expectedSpin), 0, 1e-4f) << body->angularVelocity.x;
}

// Torque = offset x force; spin = torque / inertia, inertia 2 (no collider) or 0.4 m r^2 (sphere).
INSTANTIATE_TEST_SUITE_P(Points, ForceAtPositionTest,
                         ::testing::Values(PointForceCase{"AtTheOrigin", 0, {0, 0, 0}, {0, 0, 0}},
                                           PointForceCase{"AlongTheForceLine", 0, {0, 0, -1}, {0, 0, 0}},
                                           PointForceCase{"AboveTheOrigin", 0, {0, 0.5f, 0}, {0.5f, 0, 0}},
                                           PointForceCase{"ToTheRight", 0, {1, 0, 0}, {0, -1, 0}},
                                           PointForceCase{
                                               "AboveASmallSphere", 0.5f, {0, 0.5f, 0}, {5, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(RigidbodyTest, AForceAtAPointOnAKinematicBodyDoesNothing) {
    PhysicsFixture p;
    Rigidbody* body = MakeBody(p, 1);
    body->isKinematic = true;
    // The point lies 1 above the body's origin, so a body that was not kinematic would both move
    // and spin.
    body->AddForceAtPosition({0, 0, 100}, {0, 1, 0}, ForceMode::Impulse);
    EXPECT_EQ(body->velocity, kVec3Zero);
    EXPECT_EQ(body->angularVelocity, kVec3Zero);
}

TEST(RigidbodyTest, ZeroVelocitiesAlsoDropsForcesNotYetApplied) {
    PhysicsFixture p;
    Rigidbody* body = MakeBody(p, 1);
    body->velocity = {1, 2, 3};
    body->angularVelocity = {0, 4, 0};
    body->AddForce({0, 0, 500});
    body->AddTorque({50, 0, 0});
    body->ZeroVelocities();
    // Pending forces show up only in a step: had the 500 been kept, the body would leave this one
    // at 500 * 0.02 = 10 along z.
    p.world.Step(kDt);
    EXPECT_EQ(body->velocity, kVec3Zero);
    EXPECT_EQ(body->angularVelocity, kVec3Zero);
    EXPECT_EQ(body->transform().position(), kVec3Zero);
}

}  // namespace
