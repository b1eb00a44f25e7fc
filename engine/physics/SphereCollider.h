// A sphere volume: center in the object's local space, radius scaled by the largest axis of the
// object's scale (a non-uniformly scaled sphere stays a sphere).
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    ColliderShape WorldShape() const override;
};

}  // namespace engine
