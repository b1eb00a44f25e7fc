/*
 * Places the main camera at the rider's eye each frame and, after a crash, hands it to a physics
 * body. While riding, LateUpdate calls Follow, which eases offsets for braking, strafing and
 * wheelies. Push hangs the camera on the head and throws it, and Reset undoes that. The flag
 * thrown_ decides which of the two modes runs, and Start must have found the camera, bike and head
 * before either can work.
 */
#include "ride/camera/CameraMover.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "ride/RideHud.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"

using engine::Lerp;
using engine::Vec3;

// 80 km/h gives 16000; anything up to 50 km/h gives the minimum of 10000, and from 125 km/h on the
// force stays at 25000.
float CameraMover::ThrowForce(float speedKmh) { return std::clamp(speedKmh * 200, 10000.0f, 25000.0f); }

// Forward and upward, with a slight drift to the side of the lean. Normalizing leaves the strength
// to ThrowForce alone.
Vec3 CameraMover::ThrowDirection(float tilt) { return glm::normalize(Vec3(tilt * 0.2f, 0.8f, 1)); }

void CameraMover::Start() {
    cameraTrans = engine::Camera::main();
    // Remembered so that Reset can put the camera back where it hung before a throw.
    if (auto* cam = cameraTrans.Get()) cameraParent_ = cam->gameObject().parent();
    if (AudioManager* audio = AudioManager::Find()) audioManagerTrans = &audio->gameObject();
    motorMover = gameObject().GetComponent<MotorMover>();
    if (auto* bike = motorMover.Get()) {
        wheelieHeightCoeff = bike->wheelieCamHeightCoeff;
        wheelieStrafeCoeff = bike->wheelieCamStrafeCoeff;
    }
    headObj = engine::GameObject::FindWithTag("Head");
    headRigid = headObj ? headObj->GetComponent<engine::Rigidbody>() : nullptr;
    // The head waits still until a crash throws it.
    if (auto* head = headRigid.Get()) {
        head->isKinematic = true;
        head->ZeroVelocities();
    }
}

// Limits the thrown head's spin by scaling the whole vector, which keeps its axis: a spin of twice
// maxHeadSpin is halved. Nothing happens before a throw.
void CameraMover::FixedUpdate() {
    engine::Rigidbody* body = thrown_ ? headRigid.Get() : nullptr;
    if (!body) return;
    const float spin = glm::length(body->angularVelocity);
    if (spin > maxHeadSpin) body->angularVelocity *= maxHeadSpin / spin;
}

void CameraMover::LateUpdate() {
    engine::Camera* cam = cameraTrans.Get();
    MotorMover* bike = motorMover.Get();
    if (!cam || !bike) return;
    const float dt = engine::Time::deltaTime;
    const bool finished = GameStateManager.gameState == GameState::Finished;
    // After a crash, or once the results cover the ride, the camera rides with the head.
    if (thrown_ || (finished && (bike->isCrashed || !SceneRideHud().IsPanelGameOverActive()))) {
        // Only the field of view eases back to 60 here. Follow must not run after a throw, as it
        // would pull the camera off the head that carries it.
        cam->fieldOfView = Lerp(cam->fieldOfView, 60.0f, 10 * dt);
        return;
    }
    Follow(dt);
    if (!finished)
        if (auto* audio = audioManagerTrans.Get())
            audio->transform().localPosition = cam->transform().localPosition;
}

// Dereferences the camera and bike handles directly, so the caller must have checked both, as
// LateUpdate does.
void CameraMover::Follow(float dt) {
    engine::Camera* cam = cameraTrans.Get();
    MotorMover& bike = *motorMover.Get();
    const WheelieState wheelie = bike.wheelieState;

    // Without braking or a rev-up the offset drifts back to zero at this slow rate. Under full
    // braking 120 km/h aims for 0.12, and the cap of 0.15 is reached at 150 km/h.
    float forwardTarget = 0, forwardRate = 0.5f;
    if (wheelie == WheelieState::Preparing) {
        forwardTarget = 0.06f;
        forwardRate = 3;
    } else if (InputController::Instance()->brakePressed) {
        // The full braking value (100) dips the camera 0.00001 per km/h of it.
        forwardTarget = std::min(GameStateManager.braking * 0.00001f * bike.GetSpeedKmh(), 0.15f);
        forwardRate = 4.5f;
    }
    forwardDistance = Lerp(forwardDistance, forwardTarget, forwardRate * dt);

    // The view widens with speed: 150 units/s gives about 65 degrees, and 70 is reached at about
    // 300.
    cam->fieldOfView = std::clamp(bike.curSpeed * 0.0333f + 60, 60.0f, 70.0f);

    float strafeTarget = std::clamp(bike.curStrafe, -0.18f, 0.18f);
    if (wheelie == WheelieState::Wheeling) {
        // The wheelie moves the eye at least this far to its chosen side and may exceed the 0.18
        // limit. With an angle of 30 and a coefficient of 0.01 the target is 0.3 to the right, or
        // -0.3 to the left.
        const float d = bike.curWheelieValue * wheelieStrafeCoeff;
        strafeTarget = bike.isWheelingRight ? std::max(strafeTarget, d) : std::min(strafeTarget, -d);
    }

    const float lift = bike.curWheelieValue * wheelieHeightCoeff;
    switch (wheelie) {
        case WheelieState::Preparing:
            wheelieHeightTarget = Lerp(wheelieHeightTarget, -0.1f, 3 * dt);
            break;
        case WheelieState::Wheeling:
            wheelieHeightTarget = Lerp(wheelieHeightTarget, lift, 6 * dt);
            break;
        case WheelieState::Charging:
        case WheelieState::Charged:
            // The lift shrinks with curWheelieValue as the front wheel falls, so this slower rate
            // lets the camera sink after it and settle at zero.
            wheelieHeightTarget = Lerp(wheelieHeightTarget, lift, 2 * dt);
            break;
    }

    // Looking aside also shifts the eye by 0.004 per degree, so 10 degrees add 0.04. The angle
    // used is the previous frame's, as it is updated further down.
    oldStrafeX = Lerp(oldStrafeX, strafeTarget + currentLookAngle * 0.004f, strafeDamping * dt);

    engine::GameObject* eye = parentTrans.Get();
    auto& camTrans = cam->transform();
    // Without an eye object the bike's own position and rotation are used.
    const Vec3 eyePos = eye ? eye->transform().position() : bike.transform().position();
    const engine::Quat eyeRot = eye ? eye->transform().rotation() : bike.transform().rotation();
    const engine::Quat toward =
        glm::slerp(camTrans.rotation(), eyeRot, std::clamp(strafeDamping * dt, 0.0f, 1.0f));
    currentLookAngle = Lerp(currentLookAngle, targetLookAngle, 4 * dt);
    Vec3 euler = engine::QuatToEuler(toward);
    // Pitch and roll come from the eased rotation, but yaw is replaced by the look angle, so a
    // turn of the bike about the vertical does not turn the view.
    euler.y = currentLookAngle;
    camTrans.SetRotation(engine::EulerToQuat(euler));
    // The last term moves the camera forward as the view widens: at 70 degrees it adds 10 / 120,
    // about 0.083.
    camTrans.SetPosition({eyePos.x + oldStrafeX, eyePos.y + wheelieHeightTarget,
                          eyePos.z + forwardDistance + (cam->fieldOfView - 60) / 120});
}

// Moves the head to the camera, makes it the camera's parent and throws it. Without a camera, head
// or body it logs and leaves thrown_ unset, so the camera goes on following the bike.
void CameraMover::Push() {
    engine::Camera* cam = cameraTrans.Get();
    engine::GameObject* head = headObj.Get();
    engine::Rigidbody* body = headRigid.Get();
    MotorMover* bike = motorMover.Get();
    if (!cam || !head || !body) {
        engine::Log::Write("CameraMover: no head body to throw the camera with");
        return;
    }
    auto& camTrans = cam->transform();
    const Vec3 camPos = camTrans.position();
    // The head takes the camera's pose before becoming its parent, so both start from the same
    // place and the view does not jump.
    head->transform().SetPosition(camPos);
    head->transform().SetRotation(camTrans.rotation());
    cam->gameObject().SetParent(head, true);
    thrown_ = true;

    const float tilt = InputController::Instance()->tilt;
    // Without a bike the speed counts as zero, which still gives the minimum force.
    const float speedKmh = bike ? bike->GetSpeedKmh() : 0;
    // The push acts below and behind the head: at a tilt of 1 the point is 1 to the side, 0.5 down
    // and 2 back, moved by up to 0.5 at random. Being off centre it can spin the head, and the
    // random part makes throws differ.
    const Vec3 at = camPos - Vec3(-tilt, 0.5f, 2) - engine::Random::InsideUnitSphere() * 0.5f;
    // A head still moving from an earlier throw starts this one from rest.
    body->isKinematic = false;
    body->ZeroVelocities();
    body->AddForceAtPosition(ThrowDirection(tilt) * ThrowForce(speedKmh), at);
}

// Returns the camera to its old parent and to the eye, then stops and parks the head. The camera
// has to be detached first, or it would travel with the head to kHeadParking.
void CameraMover::Reset() {
    if (engine::Camera* cam = cameraTrans.Get()) {
        cam->gameObject().SetParent(cameraParent_.Get(), true);
        auto& camTrans = cam->transform();
        if (engine::GameObject* eye = parentTrans.Get()) {
            camTrans.SetPosition(eye->transform().position());
            camTrans.SetRotation(eye->transform().rotation());
        }
    }
    // From here LateUpdate follows the bike again and FixedUpdate leaves the head alone.
    thrown_ = false;
    if (engine::Rigidbody* body = headRigid.Get()) {
        body->ZeroVelocities();
        // Kinematic again, so the head stays parked until the next Push releases it.
        body->isKinematic = true;
    }
    if (engine::GameObject* head = headObj.Get()) {
        head->transform().SetPosition(kHeadParking);
        head->transform().SetRotation(engine::Quat(1, 0, 0, 0));
    }
}
