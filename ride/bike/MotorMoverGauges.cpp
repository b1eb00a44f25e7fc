// The rider's gloves and hands, and the dashboard: the analog needles and the digital read-outs.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Globals.h"
#include "core/UtilityFormats.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "ride/bike/InputController.h"
#include "ride/bike/MotorMover.h"

namespace {
constexpr int kGloveCount = 10;

// A missing hand, renderer or material leaves the hand as it is.
void SetGlove(engine::GameObject* hand, const std::shared_ptr<engine::Material>& glove) {
    auto* renderer = hand ? hand->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    if (renderer && glove) renderer->SetSharedMaterial(glove);
}

// Writes a whole number into the text without allocating (short texts stay in the string).
void ShowWholeNumber(engine::TextMesh* text, float value) {
    if (!text) return;
    char buffer[16];
    // Casting NaN or a value too large for long is undefined, hence the check and the clamp; 1e9
    // fits a 32-bit long and the buffer. The cast drops the fraction, so 87.9 shows as 87, and a
    // value that is not finite shows as 0.
    const long whole = std::isfinite(value) ? static_cast<long>(std::clamp(value, -1e9f, 1e9f)) : 0;
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, whole);
    text->text.assign(buffer, ec == std::errc() ? end : buffer);
}

void SetNeedle(engine::GameObject* needle, float angle) {
    if (needle) needle->transform().SetLocalEulerAngles({0, 0, angle});
}
}  // namespace

std::string MotorMover::GloveMaterialPath(int selectedGloveIndex) {
    // A damaged profile value falls back to the nearest glove there is.
    const int glove = std::clamp(selectedGloveIndex, 0, kGloveCount - 1) + 1;
    // File names count from 1: index 0 gives GloveMat1, index 9 gives GloveMat10, and a stored 25
    // is clamped to 9 first.
    return "_GloveMats/GloveMat" + std::to_string(glove);
}

// A straight line between the two angles. With 120 degrees at zero, -120 at a scale end of 200 and
// a value of 50, the result is 120 + 50 * -240 / 200 = 60. The value is not clamped, so one beyond
// scaleEnd turns the needle past angleAtMax.
float MotorMover::NeedleAngle(float value, float scaleEnd, float angleAtZero, float angleAtMax) {
    if (scaleEnd == 0) return angleAtZero;  // a gauge without a scale rests at zero
    return angleAtZero + value * (angleAtMax - angleAtZero) / scaleEnd;
}

void MotorMover::AwakePresentation() {
    if (leftHandMesh || rightHandMesh) {
        auto glove = engine::Load<engine::Material>(GloveMaterialPath(Globals.selectedGloveIndex));
        // If the chosen glove can't be loaded, the first one is tried; if that fails too, SetGlove
        // keeps the material the hands already have.
        if (!glove) glove = engine::Load<engine::Material>(GloveMaterialPath(0));
        SetGlove(leftHandMesh.Get(), glove);
        SetGlove(rightHandMesh.Get(), glove);
    }
    clutchAnimationId = engine::Animator::StringToHash("activateClutch");
    // The throttle and brake names are hashed once here, and UpdateHands then passes the ids.
    throttleAnimationId = engine::Animator::StringToHash("throttle");
    brakeAnimationId = engine::Animator::StringToHash("brake");
    // A starting value only: FixedUpdatePresentation works out curMaxEngineVolume again from the
    // player's sound settings at each fixed step.
    curMaxEngineVolume = targetEngineVolume = maxEngineVolume;
    curEngineVolume = 0;
    curLoad = minLoad;
    isRpmLimiterSoundLow = true;
    revLimiterTimer = 0;
}

// The animator is told only when an input changes. The throttle is a bool and follows both press
// and release; the brake is a trigger and fires on the press alone, so holding it does not restart
// the animation. The last states are stored even when there is no animator.
void MotorMover::UpdateHands() {
    const auto* input = InputController::Instance();
    engine::Animator* hand = rightHandAnimator.Get();
    if (input->gasPressed != lastGasPressed_) {
        lastGasPressed_ = input->gasPressed;
        if (hand) hand->SetBool(throttleAnimationId, lastGasPressed_);
    }
    if (input->brakePressed != lastBrakePressed_) {
        lastBrakePressed_ = input->brakePressed;
        if (hand && lastBrakePressed_) hand->SetTrigger(brakeAnimationId);
    }
}

// The analog dial's unit belongs to the bike, through isAnalogSpeedIndicatorMph, since its printed
// scale can't change. The digital read-out follows the player's speedUnit instead.
void MotorMover::UpdateGauges() {
    const float kmh = GetSpeedKmh();
    if (hasAnalogSpeedIndicator)
        SetNeedle(analogSpeedIndicator.Get(),
                  NeedleAngle(isAnalogSpeedIndicatorMph ? Utility::KmhToMph(kmh) : kmh,
                              maxAnalogSpeedIndicatorValue, analogSpeedIndicatorAngleAtZero,
                              analogSpeedIndicatorAngleAtMax));
    if (hasAnalogRpmIndicator)
        SetNeedle(analogRpmIndicator.Get(),
                  NeedleAngle(curRpm, maxAnalogRpmIndicatorValue, analogRpmIndicatorAngleAtZero,
                              analogRpmIndicatorAngleAtMax));
    if (hasDigitalSpeedIndicator)
        ShowWholeNumber(digitalSpeedIndicatorText.Get(),
                        Globals.speedUnit == SpeedUnit::Mph ? Utility::KmhToMph(kmh) : kmh);
    if (hasDigitalRpmIndicator) ShowWholeNumber(digitalRpmIndicatorText.Get(), curRpm);
    // Gear indices start at 2 for the first gear, so index 2 reads as 1.
    if (hasDigitalGearIndicator)
        ShowWholeNumber(digitalGearIndicatorText.Get(), static_cast<float>(curGear - 1));
}
