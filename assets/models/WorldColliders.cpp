/*
 * Wraps the engine's BoxCollider so that model code can add a box or read one back as plain
 * values; when the object has none, out is left unchanged.
 */
#include "assets/models/WorldColliders.h"

#include "engine/physics/BoxCollider.h"

namespace world {

void AddBoxVolume(engine::GameObject& object, engine::Vec3 center, engine::Vec3 size, bool trigger) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->center = center;
    box->size = size;
    box->isTrigger = trigger;
}

bool FindBoxVolume(engine::GameObject& object, BoxVolume& out) {
    auto* box = object.GetComponent<engine::BoxCollider>();
    if (!box) return false;
    out = {box->center, box->size, box->isTrigger};
    return true;
}

}  // namespace world
