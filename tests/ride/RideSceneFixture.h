// A ride scene as the game builds it, on a stepped engine: fresh holders, a one-bike roster kept
// across loads, the world's models, and a rider who has seen the ride tutorials (their bubbles
// would stop the ride). Tests register the scene names they load with BuildRideScene.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "EngineFixture.h"
#include "assets/models/WorldModels.h"
#include "core/ProcessState.h"
#include "core/TestRoster.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "support/SeenRideTutorials.h"

class RideSceneFixture : public ::testing::Test {
  protected:
    testing_support::EngineFixture fx{1.0 / 60.0};

    void PrepareRide(uint64_t seed) {
        ResetProcessState();
        engine::Input::Reset();
        engine::Random::Seed(seed);
        auto* roster = testing_support::MakeRoster({{.id = 1, .owned = true, .power = 60}});
        engine::DontDestroyOnLoad(&roster->gameObject());
        world::RegisterWorldModels(fx.engine().resources());
        testing_support::MarkRideTutorialsSeen();
    }
    void TearDown() override {
        ResetProcessState();
        engine::Input::Reset();
    }
};
