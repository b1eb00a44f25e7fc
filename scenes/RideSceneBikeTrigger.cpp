/*
 * Gives the bike a box trigger resting on the road: centred at 0.6, it spans heights 0 to 1.2.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/RideSceneBike.h"

void AddBikeTrigger(engine::GameObject& bike) {
    auto* trigger = bike.AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, 0.6f, 0};
    trigger->size = {0.6f, 1.2f, 2.2f};
}
