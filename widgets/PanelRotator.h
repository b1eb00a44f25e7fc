// Wobbles a widget about the screen axis (the menu's free-cash button): Shake starts at full
// intensity, and every physics step the angle eases towards a random one within the decaying
// intensity until it falls below zero.
#pragma once
#include "engine/core/Component.h"

class PanelRotator : public engine::Component {
  public:
    static constexpr float kShakeIntensity = 25.08f;  // degrees

    float shakeSmoothTimeCoeff = 20;
    float shakeDecay = 40.18f;  // degrees per second
    float shakeIntensity = 0;   // degrees
    float oldShakeZ = 0;        // the current angle, degrees

    void FixedUpdate() override;
    void Shake() { shakeIntensity = kShakeIntensity; }
};
