#include <gtest/gtest.h>

#include <map>

#include "EngineFixture.h"
#include "core/Enums.h"
#include "core/StateProbe.h"
#include "core/StateProbeFields.h"
#include "engine/core/GameObject.h"

namespace {

// One row holds a field's type, name and start value. PROBED_FIELDS makes both the member and its
// probe entry from it, so the two cannot drift apart.
#define FAKE_TRAFFIC_FIELDS(FIELD)           \
    FIELD(int, activeTrafficVehicleCount, 0) \
    FIELD(double, spawnDistance, 0.1)        \
    FIELD(TimeOfDay, lightOfDay, TimeOfDay::Night)

class FakeTrafficManager : public engine::Component, public ProbedComponent {
  public:
    PROBED_FIELDS(FAKE_TRAFFIC_FIELDS)
};

class FakeMotorMover : public engine::Component, public ProbedComponent {
  public:
    float curSpeed = 0;
    // Past the range of a 32-bit int, so a narrowing on the way to text would show.
    long long distance = 9000000000LL;
    engine::Vec3 velocity{1, 2.5f, -3};
    const char* gear = "N";
    PROBE_FIELDS(curSpeed, distance, velocity, gear)
};

class FakeHud : public engine::Component, public ProbedComponent {
  public:
    engine::Handle<engine::GameObject> panelContinue;
    void ProbeFields(ProbeFieldSink& sink) const override {
        // Get is tested before it is followed, so a panel that was never set reads as false. The
        // value is worked out at probe time and has no member behind it.
        sink("isPanelContinueActive", panelContinue.Get() && panelContinue.Get()->activeInHierarchy());
    }
};

// Makes the list searchable by name; if a name came twice, the later value would stay.
std::map<std::string, std::string> Probe() {
    std::map<std::string, std::string> fields;
    for (auto& [name, value] : ProbeGameState("testScene")) fields[name] = value;
    return fields;
}

}  // namespace

TEST(StateProbeFields, ComponentsShowTheirFieldsUnderTheirClassName) {
    testing_support::EngineFixture fx;
    fx.engine().RegisterScene("testScene", [](engine::Scene& scene) {
        scene.CreateObject("Traffic")->AddComponent<FakeTrafficManager>()->activeTrafficVehicleCount = 7;
        scene.CreateObject("Bike")->AddComponent<FakeMotorMover>()->curSpeed = 42.5f;
        engine::GameObject* hud = scene.CreateObject("Hud");
        engine::GameObject* panel = hud->AddChild("PanelContinue");
        hud->AddComponent<FakeHud>()->panelContinue = panel;
        panel->SetActive(false);
    });
    fx.engine().LoadScene("testScene");
    fx.Step();

    auto fields = Probe();
    EXPECT_EQ(fields.at("scene"), "testScene");
    EXPECT_EQ(fields.at("PlayerStats.level"), "1");  // the holders are still there
    EXPECT_EQ(fields.at("FakeTrafficManager.activeTrafficVehicleCount"), "7");
    EXPECT_EQ(fields.at("FakeTrafficManager.spawnDistance"), "0.1");
    EXPECT_EQ(fields.at("FakeTrafficManager.lightOfDay"), "Night");
    EXPECT_EQ(fields.at("FakeMotorMover.curSpeed"), "42.5");
    EXPECT_EQ(fields.at("FakeMotorMover.distance"), "9000000000");
    EXPECT_EQ(fields.at("FakeMotorMover.velocity"), "[1, 2.5, -3]");
    EXPECT_EQ(fields.at("FakeMotorMover.gear"), "N");
    EXPECT_EQ(fields.at("FakeHud.isPanelContinueActive"), "false");
}

TEST(StateProbeFields, AnActiveComponentWinsOverASwitchedOffTemplateOfItsClass) {
    testing_support::EngineFixture fx;
    fx.engine().RegisterScene("testScene", [](engine::Scene& scene) {
        engine::GameObject* kept = scene.CreateObject("BikeTemplate");
        kept->AddComponent<FakeMotorMover>()->curSpeed = 1;
        kept->SetActive(false);
        engine::GameObject* parentOff = scene.CreateObject("Templates");
        // This bike's own switch stays on and its parent is off, so a choice by the component's
        // own flag would wrongly take it for active.
        parentOff->AddChild("Bike")->AddComponent<FakeMotorMover>()->curSpeed = 2;
        parentOff->SetActive(false);
        scene.CreateObject("PlayerBike")->AddComponent<FakeMotorMover>()->curSpeed = 3;
        scene.CreateObject("OtherBike")->AddComponent<FakeMotorMover>()->curSpeed = 4;
    });
    fx.engine().LoadScene("testScene");
    fx.Step();
    // Two bikes are active, with speeds 3 and 4; the one created first answers, although both
    // templates came before it.
    EXPECT_EQ(Probe().at("FakeMotorMover.curSpeed"), "3");

    // With only switched-off ones left, the first of them answers.
    engine::Destroy(engine::GameObject::Find("PlayerBike"));
    engine::Destroy(engine::GameObject::Find("OtherBike"));
    // Destroyed objects leave during the Step. The templates with speeds 1 and 2 remain, and the
    // earlier one answers.
    fx.Step();
    EXPECT_EQ(Probe().at("FakeMotorMover.curSpeed"), "1");
}
