// Shakes a panel (the ride's results panel) about the world position it had when the scene
// started: Shake starts at full intensity, which decays every frame of game time until it falls
// below zero.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PanelShaker : public engine::Component {
  public:
    static constexpr float kShakeIntensity = 0.08f;  // world units

    float shakeDecay = 0.18f;  // per second
    float shakeIntensity = 0;
    engine::Vec3 originPosition{0, 0, 0};

    void Start() override;
    void Update() override;
    // Restarts the shake at full intensity around the same origin.
    void Shake() { shakeIntensity = kShakeIntensity; }
};
