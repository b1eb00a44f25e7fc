// The bike's creation and scene start, its pose and handlebar, the keyboard and the links to the
// camera rig and shaker.
#include <algorithm>

#include "core/ControllerStates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "ride/RideHud.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"
#include "ride/bike/MotorRules.h"
#include "ride/camera/CameraMover.h"
#include "ride/camera/CameraShaker.h"

using engine::Input;

namespace {
// The share t is clamped, so a long frame lands on b instead of passing it: a rate of 10 with a dt
// of 0.2 gives t = 2, which counts as 1.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

MotorMover::MotorMover() { SetExecutionOrder(kExecutionOrder); }

// Sets the riding state to its starting values and collects the camera mover and the renderers
// from the bike's children. With too few gear ratios it disables the component and returns early,
// so none of the fields below are set and AwakePresentation does not run.
void MotorMover::Awake() {
    // First gear is index 2: a gearbox without it cannot ride.
    if (GearRatio.size() < 3) {
        engine::Log::Write("MotorMover: bike \"" + gameObject().name + "\" has fewer than three gear ratios");
        SetEnabled(false);
        return;
    }
    // 20 km/h times 0.4 gives a starting speed of 8 units/s.
    baseSpeed = curSpeed = motor_rules::kBaseSpeedKmh * motor_rules::kKmhToMs;
    curRpm = MinEngineRPM;
    quarterWidth = halfWidth * 0.5f;
    isScrapingLeft = isScrapingRight = false;
    lastLocalPos = transform().localPosition;
    cameraMover_ = gameObject().GetComponentInChildren<CameraMover>(true);
    // Left empty here; cameraShaker() looks it up the first time it is asked for.
    cameraShaker_ = nullptr;
    allRenderers.clear();
    std::vector<engine::MeshRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (auto* r : renderers) allRenderers.emplace_back(r);
    AwakePresentation();
}

void MotorMover::Start() {
    DeriveStats();
    lastLocalPos = transform().localPosition;
    StartPresentation();
}

void MotorMover::ProbeFields(ProbeFieldSink& sink) const {
    sink("curSpeed", curSpeed);
    sink("maxSpeed", maxSpeed);
    sink("curGear", curGear);
    sink("curRpm", curRpm);
    sink("isCrashed", isCrashed);
    sink("laneId", laneId);
    sink("positionX", transform().position().x);
}

CameraMover* MotorMover::cameraMover() const { return cameraMover_.Get(); }

// Finds the shaker on the main camera at first use and keeps the handle. While there is no main
// camera, or it has no shaker, the result is null and the next call looks again, so callers must
// check it. The cast lets this const getter fill its cache.
CameraShaker* MotorMover::cameraShaker() const {
    if (!cameraShaker_) {
        if (auto* cam = engine::Camera::main())
            const_cast<MotorMover*>(this)->cameraShaker_ = cam->gameObject().GetComponent<CameraShaker>();
    }
    return cameraShaker_.Get();
}

void MotorMover::PollKeyboard() {
    if (Input::GetKeyDown("w")) StartWheelie();
    if (Input::GetKeyUp("w")) EndWheelie();
    if (Input::GetKeyDown("r")) SceneRideHud().OnHornPressed();
    if (Input::GetKeyUp("r")) SceneRideHud().OnHornReleased();
    // The shift keys count only with the manual gearbox. Both ask for a gear relative to curGear,
    // one step per key press.
    if (ControllerStates.gearType == GearType::Manual) {
        if (Input::GetKeyDown("a")) ShiftGear(curGear + 1);
        if (Input::GetKeyDown("z")) ShiftGear(curGear - 1);
    }
    // Releases are the input controller's: they must count in every state of the bike.
    auto* input = InputController::Instance();
    if (Input::GetKeyDown("left")) input->OnLeftButtonPressed();
    if (Input::GetKeyDown("right")) input->OnRightButtonPressed();
    if (Input::GetKeyDown("up")) input->OnLeftThrottlePressed();
    if (Input::GetKeyDown("down")) input->OnLeftBrakePressed();
}

// Turns the bike by its wheelie and lean angles, sets its height to match, then eases the
// handlebar towards the steering.
void MotorMover::UpdatePose(float dt) {
    auto& t = transform();
    t.SetLocalEulerAngles({-curWheelieValue, 0, -0.8f * curMotorRotation});
    // The rotation must be set first: it moves the wheeliePos point, and the height read here has
    // to include that. Taking the point's world height off the bike's y brings the point back to
    // the ground at zero, so a point raised to 0.12 lowers the bike by 0.12.
    if (auto* rear = wheeliePos.Get()) t.localPosition.y -= rear->transform().position().y;

    // The bar aims for 10 degrees at a tilt of 1. With a dt of 0.02 it closes a fifth of the
    // remaining gap each frame.
    handleRotateAmount = Lerp(handleRotateAmount, InputController::Instance()->tilt * 10, 10 * dt);
    if (auto* bar = handleWheelTrans.Get())
        bar->transform().SetLocalEulerAngles(rotateHandleAroundZ ? engine::Vec3{0, 0, handleRotateAmount}
                                                                 : engine::Vec3{0, handleRotateAmount, 0});
}

void MotorMover::SetRenderersVisible(bool visible) {
    // The list holds handles, so a renderer that no longer exists is skipped.
    for (auto& r : allRenderers)
        if (auto* renderer = r.Get()) renderer->visible = visible;
}
