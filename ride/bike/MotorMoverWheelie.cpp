// The wheelie: its charge, the 0.6 s rev-up, the front wheel up and the fall back down.
#include <algorithm>

#include "core/AudioManager.h"
#include "engine/core/Time.h"
#include "ride/bike/MotorMover.h"
#include "ride/camera/CameraShaker.h"

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

// Needs a full charge and canPlayHit; in any other state the key press does nothing.
void MotorMover::StartWheelie() {
    if (wheelieState != WheelieState::Charged || !canPlayHit) return;
    wheelieState = WheelieState::Preparing;
    // Each start takes a new generation, so a RevUp left from a quick release and press ends at
    // its next step instead of running beside the new one.
    StartSequence(RevUp(++revUpGeneration_));
}

// Letting go during the rev-up costs nothing, while letting go with the wheel up drops whatever
// charge is left.
void MotorMover::EndWheelie() {
    if (wheelieState == WheelieState::Preparing) {
        wheelieState = WheelieState::Charged;  // the charge is kept
    } else if (wheelieState == WheelieState::Wheeling) {
        wheelieState = WheelieState::Charging;
        curWheelieCharge = 0;
    }
}

// A blip, a dip and a second blip of the engine sound, then the front wheel lifts.
engine::Sequence MotorMover::RevUp(int generation) {
    float t = 0;
    // Both values start from the real rpm, so the sound does not jump from an older wheelie's
    // value.
    targetRpmSoundForWheelie = curRpmSoundForWheelie = curRpm;
    while (true) {
        co_await engine::NextFrame();
        if (generation != revUpGeneration_ || wheelieState != WheelieState::Preparing) co_return;
        t += engine::Time::deltaTime;
        // The target is high up to 0.2 s, low up to 0.3 s and high again until 0.6 s, when the
        // wheel lifts. The side is chosen once here from curStrafe and holds for the whole
        // wheelie.
        if (t > 0.6f) {
            wheelieState = WheelieState::Wheeling;
            isWheelingRight = curStrafe > 0;
            co_return;
        }
        if (t > 0.2f && t <= 0.3f)
            targetRpmSoundForWheelie = MinSoundRPM;
        else if (t > 0)
            targetRpmSoundForWheelie = MaxEngineRPM - 500;
    }
}

void MotorMover::UpdateWheelie(float dt) {
    if (wheelieState == WheelieState::Wheeling) {
        // Taken each frame before the angle moves, so it ends up as the height from which the fall
        // starts.
        maxWheelieValue = curWheelieValue;
        elapsedWheelieFallTime = 0;
        curWheelieValue = Lerp(curWheelieValue, 36, 5 * dt);
        // A full charge lasts about 8.3 s in the air, and refilling it below at 0.05 per second
        // takes 20 s.
        curWheelieCharge -= 0.12f * dt;
        if (curWheelieCharge <= 0) {
            curWheelieCharge = 0;
            wheelieState = WheelieState::Charging;
        }
        return;
    }
    elapsedWheelieFallTime += dt;
    const float f = elapsedWheelieFallTime;
    if (curWheelieValue > 0.1f) {
        curWheelieValue -= 5 * f * f;
        // The limit sits just above the 0.1 tested outside, so the angle cannot slip under that
        // test without landing. Setting it to zero makes the shake and the sound happen once per
        // fall.
        if (curWheelieValue <= 0.101f) {
            curWheelieValue = 0;
            if (auto* shaker = cameraShaker()) shaker->FallShake(maxWheelieValue);
            if (auto* audio = AudioManager::Find()) audio->PlayWheelieEnd();
        }
    }
    // Recharging does not wait for the landing; it begins while the front wheel is still coming
    // down.
    if (wheelieState == WheelieState::Charging) {
        curWheelieCharge += 0.05f * dt;
        if (curWheelieCharge >= 1) {
            curWheelieCharge = 1;
            wheelieState = WheelieState::Charged;
        }
    }
}
