/*
 * Keeps the shared isInCrossroad flag in step with the bike entering and leaving this trigger.
 */
#include "ride/CrossroadDetector.h"

#include "core/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace {
bool IsBike(const engine::Collider& other) { return other.gameObject().CompareTag("Motor"); }
}  // namespace

void CrossroadDetector::OnTriggerEnter(engine::Collider& other) {
    if (!IsBike(other)) return;
    GameStateManager.isInCrossroad = true;
    hasMarkedCrossroad_ = true;
}

void CrossroadDetector::OnTriggerExit(engine::Collider& other) {
    if (!IsBike(other)) return;
    GameStateManager.isInCrossroad = false;
    hasMarkedCrossroad_ = false;
}

void CrossroadDetector::OnDisable() {
    // Clears the flag just when this detector set it; another crossroad may be holding the bike as
    // this one is switched off.
    if (hasMarkedCrossroad_) GameStateManager.isInCrossroad = false;
    hasMarkedCrossroad_ = false;
}
