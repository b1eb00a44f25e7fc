// The rider's-eye camera rig, on the bike object. After every frame's updates it puts the main
// camera at the bike's eye point: swayed sideways with the bike's lateral movement, dipped
// forward under braking, lifted and shifted in a wheelie, widened with speed and turned left or
// right on request. On a crash it hands the camera to the head (a rigid body tagged "Head",
// waiting still and kinematic away from the road) and throws it; Reset takes the camera back.
//
// Reads the bike (MotorMover on the same object), the input controller's brake and steering, the
// ride state and the HUD's results panel. Push and Reset are safe at any time, also a Reset
// with no Push before it and a Push in a scene without a head.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody;
}  // namespace engine
class MotorMover;

class CameraMover : public engine::Component {
  public:
    // After the bike's frame, before the shaker.
    static constexpr int kExecutionOrder = 50;
    // Where the head waits while the bike rides.
    static constexpr engine::Vec3 kHeadParking{0, 5, -1000};
    CameraMover() { SetExecutionOrder(kExecutionOrder); }

    // --- scene data
    engine::Handle<engine::GameObject> parentTrans;  // the bike's eye point
    float strafeDamping = 3.5f;  // follow rate of the sideways sway and of the rotation (per second)
    float maxLookAngle = 45;     // degrees
    // The thrown head turns at most this fast (radians per second): the throw's force acts far
    // from the head's centre and would otherwise spin it like a top.
    float maxHeadSpin = 7;

    // --- state
    float currentLookAngle = 0, targetLookAngle = 0;       // degrees, negative = left
    float forwardDistance = 0;                             // forward offset (units)
    float oldStrafeX = 0;                                  // sideways offset (units)
    float wheelieHeightTarget = 0;                         // height offset (units)
    float wheelieHeightCoeff = 0, wheelieStrafeCoeff = 0;  // the bike's, taken at scene start
    engine::Handle<engine::Camera> cameraTrans;
    engine::Handle<engine::GameObject> headObj;
    engine::Handle<engine::Rigidbody> headRigid;
    engine::Handle<engine::GameObject> audioManagerTrans;
    engine::Handle<MotorMover> motorMover;

    void LookLeft() { targetLookAngle = -maxLookAngle; }
    void LookRight() { targetLookAngle = maxLookAngle; }
    void LookForward() { targetLookAngle = 0; }
    // The crash throw: the camera rides on the head, thrown forward and up.
    virtual void Push();
    // Takes the camera back from the head to the eye point; parks the head, still.
    virtual void Reset();
    bool IsThrown() const { return thrown_; }

    // The throw's force for the bike's speed and steering (tilt), and where it acts.
    static float ThrowForce(float speedKmh);
    static engine::Vec3 ThrowDirection(float tilt);

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    void Follow(float dt);
    engine::Handle<engine::GameObject> cameraParent_;  // where the camera hangs while riding
    bool thrown_ = false;
};
