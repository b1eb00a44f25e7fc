// A small bike roster on an object of the current engine's active scene, for tests of the roster
// and of what reads the selected bike.
#pragma once
#include <initializer_list>
#include <string>

#include "core/MotorManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace testing_support {

struct TestBike {
    int id = 1;
    bool owned = false;
    int lives = 1;
    float power = 50;
    int powerSteps = 0;  // bought
};

inline MotorManager* MakeRoster(std::initializer_list<TestBike> bikes) {
    engine::GameObject* object = engine::CreateObject("MotorManager");
    auto* manager = object->AddComponent<MotorManager>();
    for (const TestBike& want : bikes) {
        auto* bike = object->AddChild("bike " + std::to_string(want.id))->AddComponent<MotorProperties>();
        bike->uniqueId = want.id;
        bike->isOwned = want.owned;
        bike->lifeCount = want.lives;
        bike->powerBase = want.power;
        bike->powerUpgradeCur = want.powerSteps;
        manager->motorProperties.emplace_back(bike);
    }
    return manager;
}

// The roster's process-wide statics back at their start values.
inline void ResetRosterStatics() {
    MotorManager::indexNinja300 = MotorManager::indexYamahaR1 = MotorManager::indexMultistrada = 0;
    MotorManager::hasAnyBikeBetterThanNinja300 = false;
    MotorManager::hasAnyBikeBetterThanMultistrada = false;
    MotorManager::hasAnyBikeBetterThanYamahaR1 = false;
}

}  // namespace testing_support
