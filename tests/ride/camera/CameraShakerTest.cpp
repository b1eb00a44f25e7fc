// The camera shake: the values each call sets, the signs drawn once a cycle, the view it lays
// over the camera (never mirrored), the fade once the ride is over and the sky camera following.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/GameStateManager.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ride/camera/CameraShaker.h"

namespace {
// A main camera with the shaker on it and a separate sky camera linked to it. The fixture is a
// member, so the engine exists before the constructor creates objects and is still alive when the
// destructor resets the process state.
struct ShakerScene {
    testing_support::EngineFixture fx;
    engine::Camera* camera = nullptr;
    engine::Camera* sky = nullptr;
    CameraShaker* shaker = nullptr;
    ShakerScene() {
        ResetProcessState();
        auto* cam = engine::CreateObject("Main Camera");
        camera = cam->AddComponent<engine::Camera>();
        // Puts the main camera after the sky camera in drawing order, so the scene is laid over
        // the sky.
        camera->depth = 1;
        shaker = cam->AddComponent<CameraShaker>();
        sky = engine::CreateObject("Sky Camera")->AddComponent<engine::Camera>();
        shaker->skyCamera = sky;
        fx.Step();
    }
    ~ShakerScene() { ResetProcessState(); }
};
}  // namespace

// Runs on a bare shaker with no scene, since these calls just store numbers. In the first two rows
// the speed is the argument plus 20: 200 gives 220 and 100 gives 120.
TEST(CameraShaker, EachCallSetsItsValues) {
    struct Case {
        const char* name;
        void (CameraShaker::*call)(float);
        float arg;
        bool current;  // the current values jump (a kick), else the targets (the running shake)
        float amount, rotation, speed;
    } cases[] = {
        {"ShakeWithSpeed(200)", &CameraShaker::ShakeWithSpeed, 200, false, 0.001f, 0.02f, 220},
        {"CrashWithSpeed(100)", &CameraShaker::CrashWithSpeed, 100, true, 0.05f, 0.2f, 120},
        {"FallShake(36)", &CameraShaker::FallShake, 36, true, 0.018f, 0.1f, 0.036f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraShaker s;
        (s.*c.call)(c.arg);
        EXPECT_FLOAT_EQ(c.current ? s.curShakeAmount : s.targetShakeAmount, c.amount);
        EXPECT_FLOAT_EQ(c.current ? s.curRotationAmount : s.targetRotationAmount, c.rotation);
        EXPECT_FLOAT_EQ(c.current ? s.curSpeed : s.targetSpeed, c.speed);
    }
}

TEST(CameraShaker, NoShakeUntilTheFirstCycleThenSignsOfOne) {
    CameraShaker s;
    s.ShakeWithSpeed(200);
    s.Advance(0.01f);
    EXPECT_EQ(s.shakePosition, engine::Vec3(0));
    // The signs stay 0 until the first cycle completes. The limit of 200 passes, two seconds in
    // all, ends the loop if that never happens, and the sign check below then fails instead of the
    // test hanging.
    for (int i = 0; i < 200 && s.mod1 == 0; ++i) s.Advance(0.01f);
    for (float mod : {s.mod1, s.mod2, s.mod3}) EXPECT_TRUE(mod == 1 || mod == -1) << mod;
    EXPECT_LE(s.timer, CameraShaker::kFullCycle);
    for (int i = 0; i < 10; ++i) s.Advance(0.001f);
    EXPECT_GT(glm::length(s.shakePosition), 0);
    // If each axis reaches at most the shake amount, the length is at most the square root of 3,
    // about 1.73, times that amount; 1.8 leaves a little room.
    EXPECT_LE(glm::length(s.shakePosition), s.curShakeAmount * 1.8f);
}

TEST(CameraShaker, TheViewLooksTheCameraWayAndIsNotMirrored) {
    ShakerScene scene;
    scene.camera->transform().localPosition = {1, 2, 3};
    // With both targets at zero the shake adds nothing, so the matrix can be checked against exact
    // points.
    scene.shaker->targetShakeAmount = scene.shaker->targetRotationAmount = 0;
    scene.fx.Step();
    ASSERT_TRUE(scene.camera->worldToCameraMatrix.has_value());
    const engine::Mat4 view = *scene.camera->worldToCameraMatrix;
    // The camera is at (1, 2, 3), so this point is 10 straight ahead and must come out at z = +10;
    // a view that flipped the z axis would give -10.
    const engine::Vec4 ahead = view * engine::Vec4(1, 2, 13, 1);
    const engine::Vec4 right = view * engine::Vec4(2, 2, 3, 1);
    EXPECT_NEAR(ahead.z, 10, 1e-3) << "in front stays in front";
    EXPECT_NEAR(right.x, 1, 1e-3) << "right stays right";
    EXPECT_NEAR(right.y, 0, 1e-3);
}

TEST(CameraShaker, TheShakeFadesOnceTheRideIsOver) {
    ShakerScene scene;
    scene.shaker->CrashWithSpeed(100);
    GameStateManager.gameState = GameState::Finished;
    // Called after the state changes to Finished, so it must not set a new target: at 200 that
    // would be an amount of 0.001, a hundred times the tolerance below.
    scene.shaker->ShakeWithSpeed(200);  // the bike riding on behind the results
    scene.fx.RunSeconds(2);
    EXPECT_NEAR(scene.shaker->curShakeAmount, 0, 1e-5);
    EXPECT_NEAR(scene.shaker->curRotationAmount, 0, 1e-5);
}

TEST(CameraShaker, TheSkyCameraTurnsAndZoomsWithTheMainCamera) {
    ShakerScene scene;
    scene.camera->transform().SetLocalEulerAngles({10, 30, 0});
    scene.camera->fieldOfView = 66;
    scene.fx.Step();
    EXPECT_FLOAT_EQ(scene.sky->fieldOfView, 66);
    // The dot product of two unit quaternions is 1 when they hold the same rotation, so one number
    // compares the whole orientation.
    EXPECT_NEAR(glm::dot(scene.sky->transform().rotation(), scene.camera->transform().rotation()), 1, 1e-5);
}
