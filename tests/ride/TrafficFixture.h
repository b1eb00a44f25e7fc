// The traffic director with a pool of plain vehicles (a TrafficMover each, no lamps) on the
// stand-in layouts, the bike as a reading the test sets, and the traffic warmed up.
#pragma once
#include <memory>
#include <string>

#include "RideRulesFixture.h"
#include "engine/core/Resources.h"
#include "ride/traffic/TrafficMover.h"

namespace ride_test {

inline std::shared_ptr<const engine::ObjectTemplate> PlainVehicle(float frontLength = 5,
                                                                  HornType horn = HornType::Car) {
    return std::make_shared<engine::ObjectTemplate>("Vehicle", [=](engine::GameObject& root) {
        root.tag = "TrafficVehicle";
        auto* mover = root.AddComponent<TrafficMover>();
        mover->frontLength = frontLength;
        mover->hornType = horn;
    });
}

class TrafficFixture : public RideFixture {
  protected:
    TrafficManager* traffic = nullptr;

    void SetUp() override {
        RideFixture::SetUp();
        GameStateManager.trafficWarmedUp = true;
        traffic = engine::CreateObject("TrafficManager")->AddComponent<TrafficManager>();
        traffic->hud = &hud;
    }
    // Lays out the road and builds a pool of count plain vehicles (no engine step yet).
    void Build(const std::string& layout, int count) {
        traffic->SetTrafficSegment(layout);
        for (int i = 0; i < count; ++i) trafficData->trafficPrefabs.push_back(PlainVehicle());
        traffic->bike.maxSpeed = 200 / GameStateManager.msToKmhFactor;
        traffic->bike.halfWidth = 0.45f;
        traffic->SizeTraffic();
        traffic->BuildPool();
    }
    TrafficMover& Vehicle(int i) {
        return *traffic->trafficVehicles.at(static_cast<size_t>(i)).trafficMover.Get();
    }
    int ActiveInPool() const {
        int n = 0;
        for (const auto& v : traffic->trafficVehicles) n += v.trafficMover->isActive ? 1 : 0;
        return n;
    }
};

}  // namespace ride_test
