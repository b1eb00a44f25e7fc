// A bike on a fixture road, headless: a two-lane layout (one-way or two-way) with its borders, a
// one-bike roster, the input controller (switched off, so a test sets tilt and the pedals as the
// bike reads them), and recording stand-ins for the HUD, the camera rig and shaker.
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
#include "ride/GameManager.h"
#include "ride/RecordingHud.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"
#include "ride/bike/MotorRules.h"
#include "ride/camera/CameraMover.h"
#include "ride/camera/CameraShaker.h"
#include "ride/traffic/TrafficManager.h"
#include "ride/traffic/TrafficMover.h"
#include "ride/weather/RideAmbient.h"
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
    // The real camera rig and shaker instead of the recording stand-ins.
    bool realCameras = false;
    // Runs on the bike object before it wakes: the place for its template's data and for scene
    // objects its Start looks up.
    std::function<void(engine::GameObject& bike, MotorMover& motor)> configure;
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
    explicit BikeRig(const RigOptions& o = {});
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
    bool BodyVisible() const;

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
    ride_test::RecordingHudComponent* hud = nullptr;  // the scene's HUD
    InputController* input = nullptr;
    RecordingShaker* shaker = nullptr;
    RecordingCameraMover* cameraMover = nullptr;  // the stand-ins, when the rig has them
    CameraMover* rig = nullptr;                   // the rig in use
    CameraShaker* cameraShaker = nullptr;         // the shaker in use
    engine::Camera* camera = nullptr;
    engine::GameObject* rear = nullptr;
    MotorMover* bike = nullptr;
};

}  // namespace bike_rig
