// The main camera's shake: a small periodic wobble of position and rotation laid over the
// camera's view, kept up by the bike's speed and kicked by bumps and wheelie landings, which
// then relax back to the running values. It also turns the sky camera with the main camera.
//
// Runs in LateUpdate after the rider's-eye rig has placed the camera, and writes the camera's
// view matrix override (the camera's own transform stays as the rig left it). Speeds are in km/h.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

class CameraShaker : public engine::Component {
  public:
    // After the rig (CameraMover) in every LateUpdate.
    static constexpr int kExecutionOrder = 60;
    static constexpr float kFullCycle = 6.2831855f;
    CameraShaker() { SetExecutionOrder(kExecutionOrder); }

    // --- scene data
    engine::Handle<engine::Camera> skyCamera;  // the camera that draws the sky, if the scene has one

    // --- state
    float targetShakeAmount = 0.1f, curShakeAmount = 0;        // position amplitude (units)
    float targetRotationAmount = 0.1f, curRotationAmount = 0;  // rotation amplitude (degrees)
    float targetSpeed = 10, curSpeed = 0;                      // phase speed (radians per second)
    float damping = 8;  // follow rate of the current values towards the targets (per second)
    float timer = 0;    // phase, 0 .. 2 pi
    // Per-axis signs, each -1 or 1 once the first cycle has completed (0 until then: no shake).
    float mod1 = 0, mod2 = 0, mod3 = 0;
    engine::Vec3 seed{0, 0, 0};
    engine::Vec3 shakePosition{0, 0, 0};
    engine::Quat shakeRotation{1, 0, 0, 0};

    // A barrier bounce or a bump at this speed.
    virtual void CrashWithSpeed(float speedKmh);
    // Called every frame of riding with the speed (plus the braking shake).
    virtual void ShakeWithSpeed(float speedKmh);
    // The front wheel came down from a wheelie of this angle (degrees).
    virtual void FallShake(float fallStrength);

    void Start() override;
    void LateUpdate() override;
    // A shaker switched off hands the camera back to its transform.
    void OnDisable() override;

    // One frame of the shake of dt seconds: the values, the phase and the signs, no camera.
    void Advance(float dt);

  private:
    engine::Handle<engine::Camera> camera_;
};
