/*
 * Turns a sphere in object space into a world-space shape, computed afresh from the transform on
 * each call.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const Vec3 scale = glm::abs(t.lossyScale());
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = t.TransformPoint(center);
    // Absolute values keep a mirrored scale positive: radius 0.5 under scale (1, -3, 2) gives 1.5.
    shape.radius = std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
    shape.bounds = {shape.center, Vec3(shape.radius)};
    return shape;
}

}  // namespace engine
