// A bike on a fixture road, headless: a two-lane layout (one-way or two-way) with its borders, a
// one-bike roster, the input controller (switched off, so a test sets tilt and the pedals as the
// bike reads them), the HUD, and recording stand-ins for the camera rig and shaker.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "hud/InGameHUDManager.h"
#include "ride/GameManager.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"
#include "ride/bike/MotorRules.h"
#include "ride/camera/CameraMover.h"
#include "ride/camera/CameraShaker.h"
#include "ride/traffic/TrafficManager.h"
#include "ride/traffic/TrafficMover.h"
#include "scenes/RideSceneBike.h"

namespace bike_rig {

inline constexpr float kLaneWidth = 2.96184f;
inline constexpr float kLane = 1.48092f;
inline constexpr float kKmh = motor_rules::kKmhToMs;  // km/h to units/s

// Everything the rig's stand-ins were asked to do, in order.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class RecordingCameraMover : public CameraMover {
public:
    std::function<void()> onPush;  // runs inside Push, to see what the caller has done by then
    void Push() override {
        Calls().push_back("Push");
        if (onPush) onPush();
    }
    void Reset() override { Calls().push_back("CameraReset"); }
};

class RecordingShaker : public CameraShaker {
public:
    float lastShake = 0;
    std::vector<float> crashes;
    void CrashWithSpeed(float kmh) override { crashes.push_back(kmh); }
    void ShakeWithSpeed(float kmh) override { lastShake = kmh; }
    void FallShake(float angle) override { Calls().push_back("FallShake " + std::to_string(int(angle))); }
};

struct RigOptions {
    bool twoWay = false;
    float power = 50, handling = 50, braking = 50;
    int powerSteps = 0, handlingSteps = 0, brakingSteps = 0;
    GearType gears = GearType::Auto;
    std::vector<float> gearRatio;  // empty: the stand-in gearbox
};
inline RigOptions ManualGears() {
    RigOptions o;
    o.gears = GearType::Manual;
    return o;
}
inline RigOptions TwoWayRoad() {
    RigOptions o;
    o.twoWay = true;
    return o;
}

class BikeRig {
public:
    explicit BikeRig(const RigOptions& o = {}) {
        ResetProcessState();
        engine::Input::Reset();
        Calls().clear();
        ControllerStates.gearType = o.gears;

        auto* rosterObject = engine::CreateObject("MotorManager");
        roster = rosterObject->AddComponent<MotorManager>();
        auto* props = rosterObject->AddChild("bike")->AddComponent<MotorProperties>();
        props->powerBase = o.power;
        props->handlingBase = o.handling;
        props->brakingBase = o.braking;
        props->powerUpgradeCur = o.powerSteps;
        props->handlingUpgradeCur = o.handlingSteps;
        props->brakingUpgradeCur = o.brakingSteps;
        roster->motorProperties.emplace_back(props);

        traffic = engine::CreateObject("TrafficManager")->AddComponent<TrafficManager>();
        auto& s = traffic->activeTrafficSegment;
        s.laneWidth = kLaneWidth;
        s.lanes = {kLane, 3 * kLane};
        s.hasOppositeLanes = o.twoWay;
        if (o.twoWay) s.oppositeLanes = {-kLane, -3 * kLane};
        GameStateManager.terrainRightBorder = s.lanes.back() + kLaneWidth * 0.5f + 0.2f;
        GameStateManager.terrainLeftBorder =
            (o.twoWay ? s.oppositeLanes.back() : s.lanes.front()) - kLaneWidth * 0.5f - 0.2f;

        game = engine::CreateObject("GameManager")->AddComponent<GameManager>();
        game->isOnFirstCountdown = false;
        hud = engine::CreateObject("InGameHUDManager")->AddComponent<InGameHUDManager>();
        input = engine::CreateObject("InputController")->AddComponent<InputController>();
        input->SetEnabled(false);

        auto* cam = engine::CreateObject("Main Camera");
        cam->AddComponent<engine::Camera>();
        shaker = cam->AddComponent<RecordingShaker>();

        auto* object = engine::CreateObject("Motor");
        object->tag = "Motor";
        object->SetActive(false);
        object->transform().localPosition = {kLane, 0, 0};
        auto* body = object->AddChild("Body")->AddComponent<engine::MeshRenderer>();
        body->mesh = engine::MakeCube({0.3f, 0.5f, 1.4f});
        rear = object->AddChild("WheeliePos");
        rear->transform().localPosition = {0, 0, -0.7f};
        cameraMover = object->AddChild("CameraRig")->AddComponent<RecordingCameraMover>();
        bike = object->AddComponent<MotorMover>();
        bike->GearRatio = o.gearRatio.empty() ? StandInGearRatios(o.power * 0.9f + 84) : o.gearRatio;
        bike->halfWidth = 0.45f;
        bike->frontLength = 1.1f;
        bike->wheeliePos = rear;
        object->SetActive(true);
        fx.Step();  // Start: the derived stats
    }

    ~BikeRig() {
        ResetProcessState();
        engine::Input::Reset();
    }

    // Holds the pedals and steering as the input controller would have computed them.
    void Ride(bool gas, bool brake = false, float tilt = 0) {
        input->gasPressed = gas;
        input->brakePressed = brake;
        input->tilt = tilt;
    }
    void Step(int frames = 1) { fx.Step(frames); }
    void RunSeconds(double s) { fx.RunSeconds(s); }
    float Kmh() const { return bike->GetSpeedKmh(); }
    // Puts the bike at x, also for the next frame's restore.
    void PlaceAt(float x, float z = 0) {
        bike->transform().localPosition = {x, 0, z};
        bike->lastLocalPos = {x, 0, z};
    }
    bool BodyVisible() const { return bike->allRenderers.at(0)->visible; }

    TrafficMover* AddVehicle(float x, float z, float speedKmh, bool oncoming = false) {
        auto* object = engine::CreateObject("Vehicle");
        object->tag = "TrafficVehicle";
        object->transform().localPosition = {x, 0, z};
        auto* v = object->AddComponent<TrafficMover>();
        v->curSpeed = speedKmh * kKmh;
        v->isOnOppositeLane = oncoming;
        v->isActive = true;
        v->frontLength = 2.2f;
        v->halfWidth = 0.9f;
        return v;
    }

    testing_support::EngineFixture fx{1.0 / 60.0};
    MotorManager* roster = nullptr;
    TrafficManager* traffic = nullptr;
    GameManager* game = nullptr;
    InGameHUDManager* hud = nullptr;
    InputController* input = nullptr;
    RecordingShaker* shaker = nullptr;
    RecordingCameraMover* cameraMover = nullptr;
    engine::GameObject* rear = nullptr;
    MotorMover* bike = nullptr;
};

}  // namespace bike_rig
