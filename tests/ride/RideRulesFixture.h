// A ride's rules and traffic without the rest of the ride scene: fresh holders, a headless engine,
// the four stand-in lane layouts, a recording HUD and the bike as a reading the test sets.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "RecordingHud.h"
#include "core/FreshHolders.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "ride/GameManager.h"
#include "ride/traffic/MainTrafficManager.h"
#include "ride/traffic/TrafficManager.h"

namespace ride_test {

constexpr float kLaneWidth = 2.96184f;
// Half a lane width. Lane middles sit at odd multiples of it, so kLane and 3 * kLane are exactly
// one lane apart.
constexpr float kLane = 1.48092f;

// Passing no opposite lanes makes a one-way road. Uneven lane counts are accepted here, which the
// test of refused layouts relies on.
inline TrafficSegment Layout(std::string name, std::vector<float> lanes, std::vector<float> opposite = {}) {
    TrafficSegment s;
    s.segmentName = std::move(name);
    s.lanes = std::move(lanes);
    s.laneWidth = kLaneWidth;
    // Has to be read before the next line moves the list away.
    s.hasOppositeLanes = !opposite.empty();
    s.oppositeLanes = std::move(opposite);
    return s;
}

// On the two-way roads both lists run outwards from the middle, so lane 0 is the innermost one on
// either side.
inline std::vector<TrafficSegment> StandardLayouts() {
    return {Layout("Generic_OneWay", {-kLane, kLane, 3 * kLane}),
            Layout("Generic_TwoWay", {kLane, 3 * kLane, 5 * kLane}, {-kLane, -3 * kLane, -5 * kLane}),
            Layout("City_OneWay", {-kLane, kLane}),
            Layout("City_TwoWay", {kLane, 3 * kLane}, {-kLane, -3 * kLane})};
}

class RideFixture : public FreshHolders {
  protected:
    testing_support::EngineFixture fx;
    RecordingHud hud;
    // Borrowed: the component belongs to its game object.
    MainTrafficManager* trafficData = nullptr;

    void SetUp() override {
        FreshHolders::SetUp();
        trafficData = engine::CreateObject("MainTrafficManager")->AddComponent<MainTrafficManager>();
        trafficData->trafficSegmentTypes = StandardLayouts();
    }

    // The ride rules as the ride scene loads them, with the recording HUD.
    GameManager& LoadRules() {
        auto* object = engine::CreateObject("GameManager");
        // The object stays inactive while the rules are added and given their HUD, so they come
        // alive with hud already set.
        object->SetActive(false);
        auto* rules = object->AddComponent<GameManager>();
        // Points into the fixture, so the rules must not use it after the test is over.
        rules->hud = &hud;
        object->SetActive(true);
        return *rules;
    }
};

}  // namespace ride_test
