/*
 * Turns the widget part of the way towards a fresh random angle on each physics step while the
 * shake lasts.
 */
#include "widgets/PanelRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void PanelRotator::FixedUpdate() {
    if (shakeIntensity < 0) return;
    const float dt = engine::Time::fixedDeltaTime;
    shakeIntensity -= shakeDecay * dt;
    const float target = engine::Random::Range(-shakeIntensity, shakeIntensity);
    // With a step of 0.02 s this closes 20 * 0.02 = 0.4 of the gap; the clamp prevents
    // overshooting on long steps.
    oldShakeZ += (target - oldShakeZ) * engine::Clamp01(shakeSmoothTimeCoeff * dt);
    transform().SetLocalEulerAngles({0, 0, oldShakeZ});
}
