/*
 * Gives a bike's root its trigger box, centred at half its 1.2 height so that it stands on the
 * road.
 */
#include "assets/models/BikeTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace bike_parts {

void AddTrigger(engine::GameObject& root, float halfWidth, float frontLength) {
    auto* trigger = root.AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, 0.6f, 0};
    trigger->size = {2 * halfWidth, 1.2f, 2 * frontLength};
}

}  // namespace bike_parts
