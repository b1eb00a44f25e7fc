// A collider's volume in world space, the form the overlap tests work on: an oriented box or a
// sphere, plus the axis-aligned bounds that enclose it for the cheap first rejection.
#pragma once
#include "engine/core/Math.h"

namespace engine {

// Axis-aligned box in world space.
struct Aabb {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};  // half the size on each axis

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool Intersects(const Aabb& other) const;
};

struct ColliderShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vec3 center{0, 0, 0};
    // Box: the world directions of its local x, y, z (unit length) and its half sizes along them.
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 halfExtents{0, 0, 0};
    float radius = 0;  // sphere
    Aabb bounds;
};

// True when the two volumes share any point (touching counts). Boxes are tested as oriented
// boxes by separating axes.
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

}  // namespace engine
