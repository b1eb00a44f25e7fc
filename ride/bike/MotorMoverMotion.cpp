// The bike's frame in its order, the barriers, speed, steering and the lane.
#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ride/RideHud.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"
#include "ride/bike/MotorRules.h"
#include "ride/camera/CameraShaker.h"
#include "ride/traffic/TrafficManager.h"

using motor_rules::kKmhToMs;
using motor_rules::kMsToKmh;

namespace {
// The clamp keeps a long frame, where rate times dt exceeds 1, from overshooting the target.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

float MotorMover::GetPosX() const { return transform().position().x; }
float MotorMover::GetPosZ() const { return transform().position().z; }

// Both positions must move together: Update starts by restoring lastLocalPos and would otherwise
// undo the shift.
void MotorMover::ShiftBack(float metres) {
    transform().localPosition.z -= metres;
    lastLocalPos.z -= metres;
}
float MotorMover::GetHorizontal() const { return InputController::Instance()->tilt; }

void MotorMover::Update() {
    const float dt = engine::Time::deltaTime;
    // 1. After the ride: only a bike that finished upright rides on behind the results.
    if (GameStateManager.gameState == GameState::Finished) {
        if (isCrashed || !SceneRideHud().IsPanelGameOverActive()) {
            if (auto* audio = AudioManager::Find()) audio->StopMetalScrapeLoop();
            WindDownEngine(dt);
            return;
        }
        EndWheelie();
    }
    // 2. Undo last frame's pose adjustment.
    transform().localPosition = lastLocalPos;
    isScrapingLeft = isScrapingRight = false;
    // 3. Barriers; 4. the scrape sound.
    if (!ApplyBarriers()) {
        if (auto* audio = AudioManager::Find()) audio->StopMetalScrapeLoop();
        // ApplyBarriers returns false only after a crash, and the frame then ends before speed,
        // steering or pose are touched.
        return;
    }
    UpdateScrapeSound();
    // 5. Leaning takes throttle away.
    curTiltEffectOnSpeed = motor_rules::TiltEffectOnSpeed(GetSpeedKmh(), InputController::Instance()->tilt);
    // 6. Speed, gearbox, engine.
    UpdateSpeed(dt);
    // UpdateSpeed above used the torque left by the last UpdateEngine. The gearbox and engine now
    // work from the new speed, and a shift begun here makes UpdateEngine skip this frame.
    UpdateGearbox();
    UpdateEngine(dt);
    // 7-14.
    UpdateContactTimer(dt);
    UpdateSteering(dt);
    PollKeyboard();
    UpdateWheelie(dt);
    UpdatePose(dt);
    UpdateEngineSound(dt);
    UpdateCameraShake(dt);
    CheckStall();
}

// The presentation step also runs after the finish, to keep the volume limit current, while the
// lane is left at its last value.
void MotorMover::FixedUpdate() {
    FixedUpdatePresentation();
    if (GameStateManager.gameState == GameState::Finished) return;
    UpdateLane();
}

bool MotorMover::ApplyBarriers() {
    const float left = GameStateManager.terrainLeftBorder;
    const float right = GameStateManager.terrainRightBorder;
    auto& t = transform();
    const float x = t.localPosition.x;
    // One barrier contact costs one knock. The flag comes back only when the bike is 2 * halfWidth
    // clear of both borders, so sliding along the barrier doesn't repeat the knock each frame.
    // UpdateSpeed also ignores the gas until then.
    if (!canPlayHit && x > left + 2 * halfWidth && x < right - 2 * halfWidth) canPlayHit = true;

    const bool atRight = x > right - quarterWidth;
    const bool atLeft = !atRight && x < left + quarterWidth;
    if (!atRight && !atLeft) return true;

    // A blinking bike bounces at any speed, and so does one riding on behind the results.
    const bool canCrash =
        GameStateManager.motorState == MotorState::Going && GameStateManager.gameState == GameState::Running;
    // A speed of exactly minOvertakeSpeed still bounces; only a higher one crashes.
    if (GetSpeedKmh() > GameStateManager.minOvertakeSpeed && canCrash) {
        Crash();
        return false;
    }
    EndWheelie();
    // The bike is set back to the limit itself: with the right border at 4 and quarterWidth 0.25,
    // an x of 3.9 becomes 3.75.
    t.localPosition = {atRight ? right - quarterWidth : left + quarterWidth, 0, t.localPosition.z};
    if (canPlayHit) {
        if (auto* audio = AudioManager::Find()) audio->PlayCarImpact();
        // The knock takes 13 km/h, but the result is never below baseSpeed.
        curSpeed = std::max(baseSpeed, curSpeed - 13 * kKmhToMs);
        canPlayHit = false;
        if (auto* shaker = cameraShaker()) shaker->CrashWithSpeed(GetSpeedKmh());
    }
    const float tilt = InputController::Instance()->tilt;
    // Scraping needs the rider to keep steering into the barrier, and it stays silent in a
    // crossroad. Update clears both flags each frame, so straightening up ends the sound.
    if (!GameStateManager.isInCrossroad) {
        if (atRight && tilt > 0) isScrapingRight = true;
        if (atLeft && tilt < 0) isScrapingLeft = true;
    }
    return true;
}

void MotorMover::UpdateScrapeSound() {
    AudioManager* audio = AudioManager::Find();
    if (!audio) return;
    if (GameStateManager.gameState == GameState::Running && (isScrapingLeft || isScrapingRight))
        audio->PlayMetalScrapeLoop();
    else
        audio->StopMetalScrapeLoop();
}

void MotorMover::UpdateSpeed(float dt) {
    const auto* input = InputController::Instance();
    const bool wheeling = wheelieState == WheelieState::Wheeling;
    // Above baseSpeed the brake wins over the gas, and it can't take the bike below baseSpeed.
    // During a wheelie it has a tenth of its effect.
    if (input->brakePressed && curSpeed > baseSpeed) {
        curSpeed = std::max(curSpeed - braking * dt * (wheeling ? 0.1f : 1.0f), baseSpeed);
    } else if (input->gasPressed && !changingGear && canPlayHit && !hasHitVehicle) {
        // The pull fades with speed: the first factor is 1 at standstill, 0.65 at half of maxSpeed
        // and 0.3 at maxSpeed. No gas is taken during a shift, after a barrier knock until
        // canPlayHit returns, or in the half second after a bump.
        curSpeed += (1 - 0.7f * curSpeed / maxSpeed) * mEngineProducedTorque * GearRatio[curGear] *
                    maxAcceleration * dt * curTiltEffectOnSpeed * (wheeling ? 2.5f : 1.0f);
        curSpeed = std::min(curSpeed, maxSpeed);
    }
    // Coasting loss of 3 km/h per second, taken with the gas held as well, but not during a shift
    // and not below baseSpeed.
    if (curSpeed > baseSpeed && !changingGear) curSpeed = std::max(baseSpeed, curSpeed - 3 * kKmhToMs * dt);
}

// Ends the bump after half a second, which gives back the gas and lifts the limit on leaning in
// UpdateSteering.
void MotorMover::UpdateContactTimer(float dt) {
    if (!hasHitVehicle) return;
    vehicleHitTimer += dt;
    if (vehicleHitTimer > 0.5f) {
        hasHitVehicle = false;
        vehicleHitTimer = 0;
    }
}

void MotorMover::UpdateSteering(float dt) {
    const float tilt = InputController::Instance()->tilt;
    const float lean =
        motor_rules::LeanTarget(handling, curSpeed, tilt, wheelieState == WheelieState::Wheeling);
    curMotorRotation = Lerp(curMotorRotation, lean, motor_rules::kMotorRotationDamping * dt);
    // Never lean into the vehicle just touched.
    if (hasHitVehicle && vehicleHitLocation == HitLocation::Left)
        curMotorRotation = std::min(0.0f, curMotorRotation);
    if (hasHitVehicle && vehicleHitLocation == HitLocation::Right)
        curMotorRotation = std::max(0.0f, curMotorRotation);

    // The lean drives the sideways speed: a rotation of 10 over 0.02 s moves the bike 10 * 0.8 *
    // 0.02 = 0.16.
    curStrafe = curMotorRotation * 0.8f * dt;
    auto& p = transform().localPosition;
    p += engine::Vec3{curStrafe, 0, curSpeed * dt};
    // The limit lies 1 beyond each border on purpose of reach: x can still pass the line that
    // ApplyBarriers tests on the next frame.
    p.x = std::clamp(p.x, GameStateManager.terrainLeftBorder - 1, GameStateManager.terrainRightBorder + 1);
    // Taken before UpdatePose, so the position restored at the start of the next frame is free of
    // the pose's changes.
    lastLocalPos = p;
}

void MotorMover::UpdateCameraShake(float dt) {
    // While braking, the extra shake climbs towards five times the speed above 20 km/h, so at 100
    // km/h the target is 400. It closes only the fraction dt of the gap per frame and drops to 0
    // as soon as the brake is let go.
    if (InputController::Instance()->brakePressed)
        brakeShake = Lerp(brakeShake, (GetSpeedKmh() - 20) * 5, dt);
    else
        brakeShake = 0;
    if (auto* shaker = cameraShaker()) shaker->ShakeWithSpeed(GetSpeedKmh() + brakeShake);
}

// Below 3 km/h the bike is put back as after a crash. isCrashed is set directly, without Crash, so
// there is no game over and no added crash count; it makes ResetMotor return the bike to its start
// lane, and the false argument gives it baseSpeed and the blink.
void MotorMover::CheckStall() {
    if (curSpeed >= 3 * kKmhToMs) return;
    isCrashed = true;
    ResetMotor(false);
}

// The lane follows from the current traffic segment, the bike's x and the driving side, so it is
// worked out afresh at each fixed step instead of being tracked through steering.
void MotorMover::UpdateLane() {
    const auto place =
        motor_rules::LaneAt(TrafficManager::Instance()->GetTrafficSegment(), GetPosX(), Globals.driveOnLeft);
    laneId = place.laneId;
    isOnOppositeLane = place.isOnOppositeLane;
}
