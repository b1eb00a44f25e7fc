// A road of plain part objects (empty, named after their group and slot) with a stand-in bike the
// test moves along z: a MotorMover without a gearbox, which switches itself off, so only its
// position and top speed count. The test builds groups, hands them to a TerrainManager as the
// scene would and runs physics steps.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/FreshHolders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "ride/bike/MotorMover.h"
#include "ride/road/TerrainManager.h"

namespace road_test {

struct GroupSpec {
    std::string name;
    int inner = 5;
    int loopCount = 1;
    GraphicsQuality tier = GraphicsQuality::Low;
    bool tunnel = false;
    bool train = false;
};

class RoadFixture : public FreshHolders {
  protected:
    testing_support::EngineFixture fx{0.0204};  // one physics step a frame (now and then two)
    MotorMover* bike = nullptr;
    TerrainManager* terrain = nullptr;
    engine::GameObject* tunnel = nullptr;
    engine::GameObject* train = nullptr;

    void SetUp() override {
        FreshHolders::SetUp();
        engine::Random::Seed(7);
        auto* object = engine::CreateObject("Motor");
        object->tag = "Motor";
        bike = object->AddComponent<MotorMover>();
        bike->maxSpeed = 80;  // units/s
    }

    static RoadGroup Group(const GroupSpec& spec) {
        RoadGroup g;
        g.groupName = spec.name;
        g.loopCount = spec.loopCount;
        g.requiredGfxQuality = spec.tier;
        g.hasTunnel = spec.tunnel;
        g.hasTrain = spec.train;
        g.startingRoadPart = engine::CreateObject(spec.name + "_Start");
        for (int i = 0; i < spec.inner; ++i)
            g.innerRoadParts.emplace_back(engine::CreateObject(spec.name + "_" + std::to_string(i)));
        g.endingRoadPart = engine::CreateObject(spec.name + "_End");
        return g;
    }

    // The road as the scene hands it over: data set on an inactive object, then switched on
    // (Awake), and one frame for Start.
    TerrainManager& Build(std::vector<RoadGroup> groups, bool withTunnel = true, bool withTrain = true) {
        auto* object = engine::CreateObject("TerrainManager");
        object->SetActive(false);
        terrain = object->AddComponent<TerrainManager>();
        terrain->roadGroups = std::move(groups);
        terrain->roadLength = 90;
        if (withTunnel) {
            tunnel = engine::CreateObject("Tunnel");
            terrain->tunnelObject = tunnel;
        }
        terrain->tunnelDistanceToStartingRoad = 60;
        terrain->tunnelHalfLength = 40;
        terrain->tunnelShadowLength = 20;
        if (withTrain) {
            train = engine::CreateObject("Train");
            terrain->trainObject = train;
        }
        object->SetActive(true);
        fx.Step();
        return *terrain;
    }

    void BikeAt(float z) { bike->transform().localPosition.z = z; }
    // Moves the bike and runs one physics step.
    void RideTo(float z) {
        BikeAt(z);
        fx.Step();
    }
    // Names of the parts on the road, rearmost first, with their z.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& p : terrain->activeTerrains) out.push_back(p ? p->name : "(gone)");
        return out;
    }
    std::vector<float> Zs() const {
        std::vector<float> out;
        for (const auto& p : terrain->activeTerrains) out.push_back(p ? p->transform().localPosition.z : -1);
        return out;
    }
};

}  // namespace road_test
