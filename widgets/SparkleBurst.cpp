/*
 * Drives child sprites from a single age: enabling gathers them and resets it, each update
 * advances it, and Place derives the whole pose from it, so no motion accumulates between frames.
 */
#include "widgets/SparkleBurst.h"

#include <algorithm>
#include <cmath>

#include "core/MainManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace {
constexpr float kGoldenAngle = 2.39996323f;  // radians: spreads any number of sparks evenly
}

void SparkleBurst::OnEnable() {
    sparks_.clear();
    for (const auto& child : gameObject().children())
        if (auto* sprite = child->GetComponent<engine::Sprite>()) sparks_.emplace_back(sprite);
    age_ = 0;
    Place();
}

void SparkleBurst::Update() {
    if (!IsPlaying()) return;
    // Capping at the lifetime makes the last Place run at t = 1, which leaves scale and alpha at
    // zero before updates stop.
    age_ = std::min(lifetime, age_ + MainManager::SmartRealTime());
    Place();
}

// Each spark leaves along its own direction at its own speed, slowing as it goes.
void SparkleBurst::Place() {
    // A lifetime of zero or less counts as finished, avoiding the division.
    const float t = lifetime > 0 ? std::clamp(age_ / lifetime, 0.0f, 1.0f) : 1.0f;
    const float travelled = 1 - (1 - t) * (1 - t);
    for (size_t i = 0; i < sparks_.size(); ++i) {
        engine::Sprite* spark = sparks_[i].Get();
        if (!spark) continue;
        const float angle = static_cast<float>(i) * kGoldenAngle;
        // The remainder scatters speeds between 0.45 and 1: spark 1 gets 7, so 0.835.
        const float speed = 0.45f + 0.55f * static_cast<float>((i * 7) % 11) / 10.0f;
        const float distance = reach * speed * travelled;
        auto& transform = spark->gameObject().transform();
        transform.localPosition = {std::cos(angle) * distance, std::sin(angle) * distance, 0};
        const float scale = (1 - t) * (0.6f + 0.4f * speed);
        transform.localScale = {scale, scale, 1};
        transform.SetLocalEulerAngles({0, 0, (speed * 360) * t + angle * 57.3f});
        // Opaque until halfway, then fading: t = 0.75 gives 0.5.
        spark->color.a = t < 1 ? std::min(1.0f, (1 - t) * 2) : 0;
    }
}
