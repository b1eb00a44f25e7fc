// The bike's stats from its upgrades, the gearbox and the engine-speed and torque model.
#include <algorithm>
#include <cmath>

#include "core/ControllerStates.h"
#include "core/MotorManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"
#include "ride/bike/MotorRules.h"

using namespace motor_rules;

namespace {
// The clamp on t matters for callers that pass a rate times dt: 10 * 0.2 s would be 2 and
// overshoot the target, but here it lands exactly on b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

// Each stat is its base plus the upgrades bought times the common step. Without a selected motor
// all three stay at 50, so the derived values are still set.
void MotorMover::DeriveStats() {
    float power = 50, handle = 50, brake = 50;
    if (const MotorProperties* p = MotorManager::GetSelectedMotor()) {
        const int step = MotorProperties::perUpgradeIncrement;
        power = p->powerBase + static_cast<float>(p->powerUpgradeCur * step);
        handle = p->handlingBase + static_cast<float>(p->handlingUpgradeCur * step);
        brake = p->brakingBase + static_cast<float>(p->brakingUpgradeCur * step);
    }
    const DerivedStats s = ComputeDerivedStats(power, handle, brake, FinalGearRatio);
    maxSpeed = s.maxSpeed;
    maxAcceleration = s.maxAcceleration;
    handling = s.handling;
    braking = s.braking;
}

void MotorMover::ShiftGear(int gear) {
    if (gear < 2 || gear > static_cast<int>(GearRatio.size()) - 1) return;
    // Set even when the gear stays the same, so UpdateEngine smooths the engine speed although no
    // change of gear begins.
    mClutchEffect = true;
    if (gear == curGear) return;
    curGear = gear;
    // From here until GearChangeWait ends, UpdateSpeed applies neither gas nor coasting loss, and
    // UpdateEngine keeps its last values.
    changingGear = true;
    if (auto* hand = leftHandAnimator.Get()) hand->SetTrigger("activateClutch");
    isRevLimiterActive = false;
    SetEnginePitch(engineSoundPitch);
}

engine::Sequence MotorMover::GearChangeWait() {
    co_await engine::WaitSeconds(0.05f);
    changingGear = false;
    handlingChangingGear = false;
}

void MotorMover::UpdateGearbox() {
    if (changingGear) {
        // UpdateGearbox runs on each frame of a running bike, so this second flag makes sure that
        // one shift starts one wait. GearChangeWait clears both flags together.
        if (!handlingChangingGear) {
            handlingChangingGear = true;
            StartSequence(GearChangeWait());
        }
        return;
    }
    if (curGear < 2) return;
    // A negative target means no shift is wanted. In manual mode the target is worked out but not
    // used.
    const int target = AutomaticGearTarget(GearRatio, curSpeed, FinalGearRatio, GearRpmRatio, MaxEngineRPM);
    if (target >= 0 && ControllerStates.gearType == GearType::Auto) ShiftGear(target);
}

void MotorMover::UpdateEngine(float dt) {
    if (changingGear) return;
    const bool manual = ControllerStates.gearType == GearType::Manual;
    const auto* input = InputController::Instance();

    const float geared = GearedRpm(curSpeed, GearRatio[curGear], FinalGearRatio);
    float rpm = geared;
    // After a shift, or when the wheel-driven speed jumps by 1000 rpm or more, the engine speed
    // glides instead of snapping. A gap of 2000 rpm at dt 0.02 shrinks by a fifth to 1600. The
    // glide goes on until the gap is under 50 rpm, then both clutch flags drop.
    if (std::fabs(geared - mRpmForInternalUsage) >= 1000 || mClutchRpmSmooth || mClutchEffect) {
        mRpmForInternalUsage = Lerp(mRpmForInternalUsage, geared, 10 * dt);
        mClutchRpmSmooth = true;
        if (std::fabs(geared - mRpmForInternalUsage) < 50) mClutchRpmSmooth = mClutchEffect = false;
        rpm = mRpmForInternalUsage;
    } else {
        mRpmForInternalUsage = geared;
    }
    // Manual mode stops 100 rpm short of the maximum, so its cut-off test below, at 105 short, can
    // still be reached. Automatic mode may go up to the maximum and cuts within the last 5 rpm.
    curRpm = std::clamp(rpm, MinEngineRPM, manual ? MaxEngineRPM - 100 : MaxEngineRPM);
    mEngineEngineRadDiff = std::clamp((curRpm - prevRpm) * kRpmToRadPerSec, -10.0f, 10.0f);

    mEngineDampingTorque = kEngineFriction + kEngineFriction * curRpm * kRpmToRadPerSec;
    // Close to idle there is no damping, so a closed throttle does not pull the engine down there.
    if (-MinEngineRPM < curRpm && curRpm < MinEngineRPM + 20) mEngineDampingTorque = 0;
    mEngineInertialTorque = mEngineEngineRadDiff * 30;
    float throttle = input->gasPressed ? 1.0f : 0.0f;
    if (manual) {
        if (curRpm > MaxEngineRPM - 105) {
            throttle = 0;
            // The limiter is not switched on in the top gear, though the throttle is cut there as
            // well. Once on, it stays until the gas is released, the brake is pressed, a wheelie
            // begins or ShiftGear clears it.
            if (hasRevLimiter && curGear < static_cast<int>(GearRatio.size()) - 1) {
                rpmForRevLimiter = curRpm;
                isRevLimiterActive = true;
                SetEnginePitch(engineSoundPitch * revLimiterPitchCoeff);
            }
        }
        const bool revving =
            wheelieState == WheelieState::Preparing || wheelieState == WheelieState::Wheeling;
        if (isRevLimiterActive && (!input->gasPressed || input->brakePressed || revving)) {
            isRevLimiterActive = false;
            SetEnginePitch(engineSoundPitch);
        }
    } else if (curRpm > MaxEngineRPM - 5) {
        throttle = 0;
    }
    // With the throttle open the damping cancels out, leaving MaxEngineTorque less the inertial
    // part. With it cut, the result is minus the damping and inertial parts, so UpdateSpeed can
    // lose speed even with the gas held.
    mEngineProducedTorque =
        throttle * (MaxEngineTorque + mEngineDampingTorque) - mEngineDampingTorque - mEngineInertialTorque;
    prevRpm = curRpm;
}

void MotorMover::SetEnginePitch(float pitch) { curEngineSoundPitch = pitch; }
