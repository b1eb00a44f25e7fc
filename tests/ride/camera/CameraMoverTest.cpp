// The rider's-eye rig on a bike held still (its own frame switched off), so each case sets the
// bike's speed, wheelie and pedals and watches where the rig puts the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "../bike/BikeRig.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "scenes/RideSceneBike.h"

using bike_rig::BikeRig;
using bike_rig::RigOptions;

namespace {

// Asks for the real camera rig and puts a rider's head in the scene as the bike is configured.
// Push needs that head: the last test leaves this hook out and sees no throw.
RigOptions RealCameras() {
    RigOptions o;
    o.realCameras = true;
    o.configure = [](engine::GameObject&, MotorMover&) {
        AddRiderHead(engine::Engine::Current().activeScene());
    };
    return o;
}

// A rig whose bike keeps the values the test gives it.
struct HeldBike {
    BikeRig rig{RealCameras()};
    // With the bike's own component off, nothing in its frame rewrites speed, wheelie state or
    // angle, while the camera rig on it goes on reading them.
    HeldBike() { rig.bike->SetEnabled(false); }
    // Only stores the values; they show in the camera once the rig is stepped. The speed is given
    // in km/h and kKmh converts it to the bike's unit.
    void Hold(float kmh, bool brake = false, WheelieState wheelie = WheelieState::Charging) {
        rig.bike->curSpeed = kmh * bike_rig::kKmh;
        rig.bike->wheelieState = wheelie;
        rig.input->brakePressed = brake;
    }
    float Yaw() const {
        float yaw = rig.camera->transform().eulerAngles().y;
        // Brings the angle into -180 to 180, so that a look to the left compares directly: 315
        // becomes -45.
        return yaw > 180 ? yaw - 360 : yaw;
    }
};

}  // namespace

TEST(CameraMover, BrakingDipsTheCameraByTheSpeedUpToItsCap) {
    // While braking the dip is a thousandth of the speed in km/h, capped at 0.15: 100 gives 0.1
    // and 200 still gives 0.15. The preparing case holds the brake at 200 and expects 0.06, so
    // that state takes precedence over the brake.
    struct Case {
        const char* name;
        float kmh;
        bool brake;
        WheelieState wheelie;
        float dip;
    } cases[] = {
        {"100 km/h braking", 100, true, WheelieState::Charging, 0.1f},
        {"150 km/h reaches the cap", 150, true, WheelieState::Charging, 0.15f},
        {"200 km/h stays at the cap", 200, true, WheelieState::Charging, 0.15f},
        {"preparing a wheelie, braking or not", 200, true, WheelieState::Preparing, 0.06f},
        {"no brake", 200, false, WheelieState::Charging, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldBike h;
        h.Hold(c.kmh, c.brake, c.wheelie);
        // The dip eases towards its target, so it needs several seconds before it can be compared
        // to within 1e-4.
        h.rig.RunSeconds(6);
        EXPECT_NEAR(h.rig.rig->forwardDistance, c.dip, 1e-4);
    }
}

TEST(CameraMover, ReleasingTheBrakeLetsTheDipDriftBackSlowly) {
    HeldBike h;
    h.Hold(200, true);
    h.rig.RunSeconds(4);
    // Only the brake changes. The speed stays at 200, so the drift that follows comes from the
    // release alone.
    h.Hold(200, false);
    h.rig.RunSeconds(1);
    // Rate 0.5 per second: about 0.15 x (1 - 0.5)^1 after a second, far from gone.
    EXPECT_NEAR(h.rig.rig->forwardDistance, 0.15f * std::exp(-0.5f), 0.01f);
}

TEST(CameraMover, FieldOfViewWidensWithSpeedWithinSixtyToSeventy) {
    struct Case {
        float kmh, fov;
    } cases[] = {{0, 60}, {200, 62.664f}, {1000, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmh);
        HeldBike h;
        h.Hold(c.kmh);
        // One frame is enough because the field of view follows the speed at once, unlike the dip
        // and the look angle, which ease in. The 1000 km/h case is there to hit the upper bound.
        h.rig.Step();
        EXPECT_NEAR(h.rig.camera->fieldOfView, c.fov, 1e-3);
    }
}

TEST(CameraMover, LookingTurnsFortyFiveDegreesAndShiftsTheEyeThatWay) {
    struct Case {
        const char* name;
        // A pointer to the method under test, so that one loop body can serve all three
        // directions.
        void (CameraMover::*look)();
        float yaw, strafe;
    } cases[] = {{"left", &CameraMover::LookLeft, -45, -0.18f},
                 {"right", &CameraMover::LookRight, 45, 0.18f},
                 {"forward", &CameraMover::LookForward, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldBike h;
        h.Hold(100);
        (h.rig.rig->*c.look)();
        h.rig.RunSeconds(8);
        EXPECT_NEAR(h.rig.rig->currentLookAngle, c.yaw, 1e-3);
        EXPECT_NEAR(h.Yaw(), c.yaw, 0.01f);
        EXPECT_NEAR(h.rig.rig->oldStrafeX, c.strafe, 1e-3);
        const engine::Vec3 eye = h.rig.rig->parentTrans->transform().position();
        // The shift is measured along world x from the rig's parent, which is the sideways
        // direction only while the bike points straight down the road.
        EXPECT_NEAR(h.rig.camera->transform().position().x - eye.x, c.strafe, 1e-3);
    }
}

TEST(CameraMover, AWheelieLiftsTheCameraAndShiftsItToTheSideTheBikeWasMoving) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "wheeling right" : "wheeling left");
        HeldBike h;
        h.Hold(100, false, WheelieState::Wheeling);
        // Hold does not touch the wheelie's angle or side, so both are written here before the
        // frames run.
        h.rig.bike->curWheelieValue = 30;
        h.rig.bike->isWheelingRight = right;
        h.rig.RunSeconds(6);
        const MotorMover& b = *h.rig.bike;
        // The lift is the same for both sides; only the sign of the shift below follows
        // isWheelingRight.
        EXPECT_NEAR(h.rig.rig->wheelieHeightTarget, 30 * b.wheelieCamHeightCoeff, 1e-4);
        EXPECT_NEAR(h.rig.rig->oldStrafeX, (right ? 1 : -1) * 30 * b.wheelieCamStrafeCoeff, 1e-4);
    }
}

TEST(CameraMover, TheThrowForceGrowsWithSpeedBetweenItsBounds) {
    struct Case {
        // Between the bounds the force is 200 per km/h: 100 gives 20000. At 30 the product would
        // be 6000 and is raised to 10000, at 300 it would be 60000 and is cut to 25000.
        float kmh, force;
    } cases[] = {{0, 10000}, {30, 10000}, {100, 20000}, {125, 25000}, {300, 25000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmh);
        EXPECT_FLOAT_EQ(CameraMover::ThrowForce(c.kmh), c.force);
    }
    const engine::Vec3 d = CameraMover::ThrowDirection(1);
    EXPECT_NEAR(glm::length(d), 1, 1e-6);
    // Ratios to z do not change when the vector is scaled to length one, so the proportions 0.2 to
    // 0.8 to 1 can be checked on the finished direction.
    EXPECT_NEAR(d.x / d.z, 0.2f, 1e-6);
    EXPECT_NEAR(d.y / d.z, 0.8f, 1e-6);
}

// The whole throw under the physics world: the head takes the camera forward and up, comes down
// on the road and stays on it; the reset brings the camera back and parks the head, still.
TEST(CameraMover, TheThrownHeadLandsOnTheRoadAndTheResetParksIt) {
    HeldBike h;
    // Declared after the rig, so the world is destroyed before the engine it was built on.
    engine::PhysicsWorld world(h.rig.fx.engine());
    world.ground.enabled = true;
    h.Hold(100);
    h.rig.RunSeconds(0.5);
    auto* head = engine::GameObject::FindWithTag("Head");
    ASSERT_NE(head, nullptr);
    auto* body = head->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic) << "the head waits still until thrown";

    // Read before Push, because from then on the camera is a child of the head and moves with it.
    const engine::Vec3 start = h.rig.camera->transform().position();
    h.rig.rig->Push();
    EXPECT_EQ(h.rig.camera->gameObject().parent(), head);
    // A kinematic body ignores forces, so the throw has to release it before the force can have
    // any effect.
    EXPECT_FALSE(body->isKinematic);
    // The extremes are tracked frame by frame: the final position alone would not reveal a head
    // that sank through the road and came back up.
    float highest = start.y, lowest = start.y;
    for (int i = 0; i < 240; ++i) {  // four seconds
        h.rig.Step();
        highest = std::max(highest, head->transform().position().y);
        lowest = std::min(lowest, head->transform().position().y);
    }
    const engine::Vec3 end = head->transform().position();
    EXPECT_GT(highest, start.y) << "thrown up";
    EXPECT_GT(end.z, start.z + 1) << "thrown forward";
    // The head's centre rests at 0.15, and 0.02 is allowed for sinking in during a step.
    EXPECT_GE(lowest, 0.15f - 0.02f) << "never below the road";
    EXPECT_NEAR(end.y, 0.15f, 0.05f) << "lying on the road";
    EXPECT_NEAR(h.rig.camera->transform().position().y, end.y, 1e-4) << "the camera rides on the head";

    h.rig.bike->isCrashed = false;
    h.rig.rig->Reset();
    // Half a second of frames gives a head that was still subject to gravity time to leave its
    // parking place, which the exact comparison below would catch.
    h.rig.Step(30);
    EXPECT_NE(h.rig.camera->gameObject().parent(), head);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(body->velocity, engine::Vec3(0));
    EXPECT_EQ(head->transform().position(), CameraMover::kHeadParking) << "parked, not falling";
    const engine::Vec3 eye = h.rig.rig->parentTrans->transform().position();
    EXPECT_NEAR(h.rig.camera->transform().position().y, eye.y, 0.05f);
}

TEST(CameraMover, ASecondThrowStartsFromRest) {
    HeldBike h;
    engine::PhysicsWorld world(h.rig.fx.engine());
    h.Hold(100);
    h.rig.Step();
    auto* body = engine::GameObject::FindWithTag("Head")->GetComponent<engine::Rigidbody>();
    h.rig.rig->Push();
    h.rig.Step(30);
    // Overwrites whatever the first throw left. If Push merely added its force to this fall, the
    // upward check after one frame could fail.
    body->velocity = {0, -50, 0};  // still falling hard from the first throw
    h.rig.rig->Push();
    h.rig.Step();
    EXPECT_GT(body->velocity.y, 0) << "the old fall was dropped before the new force";
}

TEST(CameraMover, PushWithoutAHeadLeavesTheCameraWhereItIs) {
    RigOptions o;
    o.realCameras = true;
    BikeRig rig(o);
    rig.Step(5);
    // Noted after a few frames, once the rig has settled, and compared again after both Push and
    // Reset have run without a head.
    engine::GameObject* parent = rig.camera->gameObject().parent();
    rig.rig->Push();
    rig.rig->Reset();
    rig.Step();
    EXPECT_EQ(rig.camera->gameObject().parent(), parent);
    EXPECT_FALSE(rig.rig->IsThrown());
}
