// Box colliders for the world's models, in a file of their own: the physics and render headers
// cannot meet in one translation unit.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace world {

// A box collider on object, centre and size in its local frame; a trigger volume when asked.
void AddBoxVolume(engine::GameObject& object, engine::Vec3 center, engine::Vec3 size, bool trigger);

// The first box collider of object: false when it has none.
struct BoxVolume {
    engine::Vec3 center, size;
    bool trigger = false;
};
bool FindBoxVolume(engine::GameObject& object, BoxVolume& out);

}  // namespace world
