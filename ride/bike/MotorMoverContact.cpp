// Touching traffic, the crash, putting the bike back on the road and the respawn blink.
#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "ride/RideHud.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"
#include "ride/bike/MotorRules.h"
#include "ride/camera/CameraMover.h"
#include "ride/camera/CameraShaker.h"
#include "ride/road/TerrainManager.h"
#include "ride/traffic/TrafficMover.h"

using motor_rules::ContactOutcome;
using motor_rules::kKmhToMs;

namespace {
// The x of the start lane when traffic drives on the right; ResetMotor negates it for driveOnLeft.
constexpr float kStartLaneX = 1.48092f;
constexpr float kBlinkInterval = 0.12f;
// Keep this even. Blink's first toggle hides the bike and the second shows it, so the fourteenth,
// at 14 * 0.12 = 1.68 s, leaves it visible for the last interval.
constexpr int kBlinkToggles = 14;
}  // namespace

// The tag is tested on the object that owns the collider, while the TrafficMover may sit on that
// object or below it. A tagged object without one is ignored.
void MotorMover::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("TrafficVehicle")) return;
    TrafficMover* vehicle = other.gameObject().GetComponent<TrafficMover>();
    if (!vehicle) vehicle = other.gameObject().GetComponentInChildren<TrafficMover>(true);
    if (vehicle) HitVehicle(*vehicle);
}

// Contacts count for nothing once the ride is finished or while the bike blinks, so a bike just
// put back on the road can pass through traffic until Blink sets Going. Parking the vehicle leaves
// the bike's own speed and position alone; the other outcomes change the bike.
void MotorMover::HitVehicle(TrafficMover& v) {
    if (GameStateManager.gameState == GameState::Finished) return;
    if (GameStateManager.motorState == MotorState::Blinking) return;
    switch (motor_rules::ClassifyContact(v.isOnOppositeLane, GetPosZ(), frontLength, curSpeed, v.GetPosZ(),
                                         v.frontLength, v.curSpeed)) {
        case ContactOutcome::Crash:
            Crash();
            break;
        case ContactOutcome::ParkVehicle:
            v.Deactivate(true);
            break;
        case ContactOutcome::BumpSlow:
            HitTrafficSlowly(v, 4);
            break;
        case ContactOutcome::BumpHard:
            HitTrafficSlowly(v, 13);
            break;
    }
}

void MotorMover::HitTrafficSlowly(TrafficMover& v, float dKmh) {
    // Must run before curSpeed is overwritten below, so that the shaker gets the speed of the
    // impact.
    if (auto* shaker = cameraShaker()) shaker->CrashWithSpeed(GetSpeedKmh());
    if (auto* audio = AudioManager::Find()) {
        audio->PlayCarImpact();
        audio->PlayHorn(v.hornType);
    }
    // A second bump while one is being felt starts the half second again.
    hasHitVehicle = true;
    vehicleHitTimer = 0;
    // The new speed comes from the vehicle, not from the bike: touching one at 60 km/h with dKmh
    // 13 leaves 47 km/h. It may end below baseSpeed; a vehicle at 15 km/h leaves 2 km/h, which
    // CheckStall turns into a reset.
    curSpeed = std::max(0.0f, v.curSpeed - dKmh * kKmhToMs);
    v.hasBeenHit = true;

    auto& p = transform().localPosition;
    const float zb = GetPosZ(), zv = v.GetPosZ(), xv = v.GetPosX();
    // Half of the bike's frontLength may overlap the vehicle's rear and still count as a hit from
    // behind. With frontLength 1, a vehicle frontLength of 2 and the vehicle at z 100, the limit
    // is z 97.5, and the bike is put at 96.9, just clear of the rear.
    if (zb + frontLength * 0.5f < zv - v.frontLength) {
        vehicleHitLocation = HitLocation::Back;
        p.z = zv - v.frontLength - frontLength - 0.1f;
    } else if (GetPosX() > xv) {
        // The location names the side of the vehicle the bike is on. UpdateSteering reads it while
        // hasHitVehicle is set, and here blocks leaning to the left.
        vehicleHitLocation = HitLocation::Right;
        p.x = xv + v.halfWidth + halfWidth + 0.1f;
    } else {
        vehicleHitLocation = HitLocation::Left;
        p.x = xv - v.halfWidth - halfWidth - 0.1f;
    }
    p.y = 0;
    // The frame starts from lastLocalPos: keep the bike where it was pushed.
    lastLocalPos = p;
    EndWheelie();
}

// Reached from a hard enough traffic contact and from ApplyBarriers. Speed and position stay as
// they are; isCrashed and the hidden renderers last until ResetMotor, which uses the flag to
// decide whether the bike must go back to its start lane.
void MotorMover::Crash() {
    if (GameStateManager.gameState == GameState::Finished) return;
    isCrashed = true;
    if (auto* audio = AudioManager::Find()) audio->StopMetalScrapeLoop();
    SceneRideHud().HandleGameOver();
    if (auto* mover = cameraMover()) mover->Push();
    SceneRideHud().StartCrashEffect();
    if (auto* audio = AudioManager::Find()) audio->PlayCarCrash();
    AddSaturating(PlayerStats.lifetimeCrashes, 1);
    if (!InputController::Instance()->everBrakePressedInGame) Globals.needToShowTutorialBrake = true;
    SetRenderersVisible(false);
}

// Resuming keeps speed, gear and engine values and skips the blink; otherwise the bike restarts at
// baseSpeed with a cold set of engine values. The sideways move depends on isCrashed alone, not on
// isResuming.
void MotorMover::ResetMotor(bool isResuming) {
    EndWheelie();
    curWheelieValue = 0;
    SetRenderersVisible(true);
    if (isCrashed) {
        auto& p = transform().localPosition;
        // Only x and y are reset. Keeping z lets the ride go on from where the crash happened.
        p = {Globals.driveOnLeft ? -kStartLaneX : kStartLaneX, 0, p.z};
        lastLocalPos = p;
        if (auto* mover = cameraMover()) mover->Reset();
        isCrashed = false;
    }
    if (!isResuming) {
        curSpeed = baseSpeed;
        curRpm = MinEngineRPM;
        // Index 2 is the lowest gear ShiftGear accepts, and the dashboard shows it as 1.
        curGear = 2;
        curLoad = minLoad;
        mEngineInertialTorque = mEngineDampingTorque = mEngineProducedTorque = 0;
        mEngineEngineRadDiff = 0;
        mRpmForInternalUsage = 0;
        BlinkMotor();
    }
    if (Globals.graphicsQuality == GraphicsQuality::High && GameStateManager.isRaining &&
        !TerrainManager::InTunnel())
        if (auto* audio = AudioManager::Find()) audio->PlayRain();
}

// Raising the generation makes a blink that is still running stop at its next frame, so two of
// them never toggle the renderers against each other.
void MotorMover::BlinkMotor() { StartSequence(Blink(++blinkGeneration_)); }

// Hidden from 0.12 s to 0.24 s, shown to 0.36 s, and so on; shown for good and Going at 1.8 s.
// The switches follow the time summed frame by frame, so a frame's rounding never adds up.
engine::Sequence MotorMover::Blink(int generation) {
    GameStateManager.motorState = MotorState::Blinking;
    bool visible = false;
    int toggles = 0;
    float elapsed = 0;
    while (true) {
        co_await engine::NextFrame();
        if (generation != blinkGeneration_) co_return;
        elapsed += engine::Time::deltaTime;
        // A loop, not a single test, because a long frame can span several switches: 0.3 s at the
        // start performs those due at 0.12 s and 0.24 s. The small tolerance keeps float rounding
        // from delaying a switch by a frame.
        for (; toggles < kBlinkToggles && elapsed + 1e-5f >= kBlinkInterval * static_cast<float>(toggles + 1);
             ++toggles) {
            // If the ride finishes in the middle of a blink, the bike is kept visible at each
            // later switch.
            SetRenderersVisible(visible || GameStateManager.gameState == GameState::Finished);
            visible = !visible;
        }
        if (elapsed + 1e-5f >= kBlinkInterval * (kBlinkToggles + 1)) break;
    }
    SetRenderersVisible(true);
    GameStateManager.motorState = MotorState::Going;
}
