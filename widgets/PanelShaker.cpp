/*
 * Displaces a panel by a random offset that shrinks with the shake's intensity.
 */
#include "widgets/PanelShaker.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
// A uniformly drawn point of the unit ball.
engine::Vec3 InsideUnitSphere() {
    // Draws from the enclosing cube and rejects points outside the ball, which keeps the result
    // uniform; about half the draws pass.
    for (;;) {
        const engine::Vec3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                             engine::Random::Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1) return p;
    }
}
}  // namespace

void PanelShaker::Start() { originPosition = transform().position(); }

void PanelShaker::Update() {
    if (shakeIntensity < 0) return;
    shakeIntensity -= shakeDecay * engine::Time::deltaTime;
    // Measured from the stored origin, not the current position, so the offsets don't add up to a
    // drift.
    transform().SetPosition(originPosition + InsideUnitSphere() * shakeIntensity);
}
