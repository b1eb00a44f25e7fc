// A box volume: center and size in the object's local space, scaled, rotated and placed by its
// transform (an oriented box in world space).
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    ColliderShape WorldShape() const override;
};

}  // namespace engine
