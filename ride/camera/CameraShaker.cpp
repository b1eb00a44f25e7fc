/*
 * Wobbles the camera's view without moving the camera itself. Bumps and landings write the current
 * strengths, riding writes the targets, and Advance draws the first towards the second, turns a
 * phase and derives an offset and a rotation from it. LateUpdate then lays these over a view
 * matrix built afresh from the camera's transform, so the shake does not add up from frame to
 * frame.
 */
#include "ride/camera/CameraShaker.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

using engine::Vec3;

void CameraShaker::ShakeWithSpeed(float s) {
    targetShakeAmount = s * 0.000005f;
    targetRotationAmount = 0.02f;
    targetSpeed = s + 20;
}

// Sets only the current values, so the kick fades as Advance pulls them back to the targets. At
// 200 km/h the position amplitude jumps to 0.1 units, against a running target of 0.001.
void CameraShaker::CrashWithSpeed(float s) {
    curShakeAmount = s * 0.0005f;
    curRotationAmount = 0.2f;
    curSpeed = s + 20;
}

void CameraShaker::FallShake(float f) {
    curShakeAmount = f * 0.0005f;
    curRotationAmount = 0.1f;
    curSpeed = f * 0.001f;
}

void CameraShaker::Start() { camera_ = gameObject().GetComponent<engine::Camera>(); }

void CameraShaker::Advance(float dt) {
    // Overrules targets set earlier in the frame; the amplitudes still fade out instead of
    // stopping at once.
    if (GameStateManager.gameState == GameState::Finished) targetShakeAmount = targetRotationAmount = 0;
    const float rate = damping * dt;
    curShakeAmount = engine::Lerp(curShakeAmount, targetShakeAmount, rate);
    curRotationAmount = engine::Lerp(curRotationAmount, targetRotationAmount, rate);
    curSpeed = engine::Lerp(curSpeed, targetSpeed, rate);

    timer += dt * curSpeed;
    const float t = timer;
    shakePosition = Vec3(mod1 * std::sin(t), mod2 * std::cos(t), mod3 * std::sin(t)) * curShakeAmount;
    shakeRotation = glm::normalize(engine::EulerToQuat(
        Vec3(mod1 * std::cos(t), mod2 * std::sin(t), mod3 * std::cos(t)) * curRotationAmount));

    // The new signs count from the next call on, since this frame's offset is already computed.
    if (timer > kFullCycle) {
        timer = 0;
        seed = engine::Random::InsideUnitSphere();
        mod1 = seed.x <= 0.5f ? -1.0f : 1.0f;
        mod2 = seed.y <= 0.5f ? -1.0f : 1.0f;
        mod3 = seed.z <= 0.5f ? -1.0f : 1.0f;
    }
}

void CameraShaker::OnDisable() {
    if (engine::Camera* cam = camera_.Get()) cam->worldToCameraMatrix.reset();
}

void CameraShaker::LateUpdate() {
    engine::Camera* cam = camera_.Get();
    if (!cam) return;
    auto& camTrans = cam->transform();
    if (engine::Camera* sky = skyCamera.Get()) {
        // The sky takes the transform's rotation, which is without the shake.
        sky->transform().SetRotation(camTrans.rotation());
        sky->fieldOfView = cam->fieldOfView;
    }
    Advance(engine::Time::deltaTime);

    // The shake is laid over the view in camera space. Camera space here already looks down +z,
    // so no axis is flipped (a flip would mirror the picture).
    const engine::Mat4 cameraToWorld =
        glm::translate(engine::Mat4(1), camTrans.position()) * glm::mat4_cast(camTrans.rotation());
    const engine::Mat4 shake =
        glm::translate(engine::Mat4(1), -shakePosition) * glm::mat4_cast(shakeRotation);
    cam->worldToCameraMatrix = shake * glm::inverse(cameraToWorld);
}
