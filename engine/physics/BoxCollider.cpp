#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    const Quat rotation = t.rotation();
    const Vec3 scale = glm::abs(t.lossyScale());
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = t.TransformPoint(center);
    shape.axes[0] = rotation * kVec3Right;
    shape.axes[1] = rotation * kVec3Up;
    shape.axes[2] = rotation * kVec3Forward;
    shape.halfExtents = glm::abs(size) * scale * 0.5f;
    // The world box around an oriented box: each world axis gets the reach of all three axes.
    Vec3 extents{0, 0, 0};
    for (int i = 0; i < 3; ++i) extents += glm::abs(shape.axes[i]) * shape.halfExtents[i];
    shape.bounds = {shape.center, extents};
    return shape;
}

}  // namespace engine
