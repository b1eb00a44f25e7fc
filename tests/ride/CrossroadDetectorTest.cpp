/*
 * Sends trigger events straight to a crossroad detector and checks when the global isInCrossroad
 * mark is set and cleared.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/FreshHolders.h"
#include "core/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "ride/CrossroadDetector.h"

namespace {
// Members are built in the order declared, so the engine in fx exists before the detector's object
// is created. Keep fx first.
struct CrossroadDetectorTest : FreshHolders {
    testing_support::EngineFixture fx;
    CrossroadDetector* detector = engine::CreateObject("Crossroad")->AddComponent<CrossroadDetector>();
    static engine::Collider& Collider(const char* tag) {
        auto* object = engine::CreateObject(tag);
        object->tag = tag;
        return *object->AddComponent<engine::BoxCollider>();
    }
};

TEST_F(CrossroadDetectorTest, OnlyTheBikeMarksTheCrossroad) {
    engine::Collider& car = Collider("TrafficVehicle");
    engine::Collider& bike = Collider("Motor");
    detector->OnTriggerEnter(car);
    EXPECT_FALSE(GameStateManager.isInCrossroad);
    detector->OnTriggerEnter(bike);
    EXPECT_TRUE(GameStateManager.isInCrossroad);
    detector->OnTriggerExit(car);  // a car leaving does not end the bike's crossroad
    EXPECT_TRUE(GameStateManager.isInCrossroad);
    detector->OnTriggerExit(bike);
    EXPECT_FALSE(GameStateManager.isInCrossroad);
}

TEST_F(CrossroadDetectorTest, SwitchedOffWithTheBikeInsideItClearsItsMark) {
    detector->OnTriggerEnter(Collider("Motor"));
    // No exit event is sent here, so the detector has to clear the mark as it is switched off, or
    // it would stay set after the road part is gone.
    detector->gameObject().SetActive(false);  // its road part is recycled
    EXPECT_FALSE(GameStateManager.isInCrossroad);

    // One that never held the bike leaves another crossroad's mark alone.
    auto* other = engine::CreateObject("Other")->AddComponent<CrossroadDetector>();
    // Set by hand as if another crossroad held the bike; a detector must clear only a mark it made
    // itself.
    GameStateManager.isInCrossroad = true;
    other->gameObject().SetActive(false);
    EXPECT_TRUE(GameStateManager.isInCrossroad);
}
}  // namespace
