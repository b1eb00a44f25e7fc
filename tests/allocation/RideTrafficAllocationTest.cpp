// A two-way Endless ride at night, the whole ride scene with its HUD, allocates nothing per frame
// once the traffic has warmed up and filled the road: spawning, parking, following, lane changes,
// lamps first lit mid-ride and the rules' scoring all work on what the scene start built.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "assets/models/WorldModels.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/MotorManager.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "ride/GameManager.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"
#include "ride/traffic/TrafficManager.h"
#include "scenes/SceneBuilders.h"
#include "support/SeenRideTutorials.h"
#include "support/alloc/CountingAllocator.h"

TEST(RideTrafficAllocation, ARidingFrameAllocatesNothingAfterTheWarmUp) {
    ResetProcessState();
    testing_support::MarkRideTutorialsSeen();
    engine::Input::Reset();
    engine::Random::Seed(5);
    testing_support::EngineFixture fx{1.0 / 60.0};
    GameStateManager.gameMode = GameMode::Endless;
    GameStateManager.difficultyMode = DifficultyMode::TwoWay;
    GameStateManager.timeOfDay = TimeOfDay::Night;
    ControllerStates.throttleType = ThrottleType::Auto;
    world::RegisterWorldModels(fx.engine().resources());
    fx.engine().RegisterScene("gameHighwayNight", BuildRideScene);
    fx.engine().LoadScene("gameHighwayNight");
    fx.Step(2);
    auto* bike = engine::FindObjectOfType<MotorMover>();
    ASSERT_NE(bike, nullptr);
    bike->gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);  // rides through
    GameManager::Instance()->isOnFirstCountdown = false;
    auto* traffic = TrafficManager::Instance();

    fx.Step(30 * 60);  // warm-up, the road filled, spawn attempts every step
    ASSERT_TRUE(GameStateManager.trafficWarmedUp);
    ASSERT_TRUE(traffic->forceRespawn);
    ASSERT_GT(traffic->activeTrafficVehicleCount, 0);

    long worst = 0;
    int framesThatAllocated = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        alloc_count::Scope frame;
        fx.Step();
        worst = std::max(worst, frame.allocations());
        framesThatAllocated += frame.allocations() > 0 ? 1 : 0;
    }
    EXPECT_EQ(framesThatAllocated, 0) << "worst frame: " << worst << " allocations";
    EXPECT_GT(GameManager::Instance()->score, 0);
    EXPECT_GT(traffic->activeTrafficVehicleCount, 0);
    ResetProcessState();
}

// A gamepad rider's input reads the pad's axes and buttons by name every frame; the names are made
// once, so steering, braking and the throttle by gamepad allocate nothing either.
TEST(RideTrafficAllocation, GamepadInputAllocatesNothingAfterItsFirstFrame) {
    ResetProcessState();
    engine::Input::Reset();
    testing_support::EngineFixture fx{1.0 / 60.0};
    ControllerStates.steeringType = SteeringType::Gamepad;
    ControllerStates.throttleType = ThrottleType::Manual;
    auto* input = fx.engine().CreateObject("InputController")->AddComponent<InputController>();
    GameManager::Instance()->isOnFirstCountdown = false;
    input->Tick(1.0f / 60);

    alloc_count::Scope ticks;
    for (int i = 0; i < 600; ++i) input->Tick(1.0f / 60);
    EXPECT_EQ(ticks.allocations(), 0);
    ResetProcessState();
}
