#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    // Separating axis test of two oriented boxes: the 3 face axes of each and the 9 edge cross
    // products. rotation[i][j] is b's axis j expressed on a's axis i.
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    float r[3][3], absR[3][3];
    // A small epsilon keeps near-parallel edges from producing a null cross product that would
    // report a false separation.
    constexpr float kEpsilon = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
        }
    const Vec3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float tij = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tij) > ra + rb) return false;
        }
    }
    return true;
}

bool SphereBoxOverlap(const ColliderShape& sphere, const ColliderShape& box) {
    // Closest point of the box to the sphere's centre, found in the box's own frame.
    const Vec3 d = sphere.center - box.center;
    const float e[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    float distanceSquared = 0;
    for (int i = 0; i < 3; ++i) {
        const float along = glm::dot(d, box.axes[i]);
        const float outside = std::fabs(along) - e[i];
        if (outside > 0) distanceSquared += outside * outside;
    }
    return distanceSquared <= sphere.radius * sphere.radius;
}

}  // namespace

bool Aabb::Intersects(const Aabb& other) const {
    const Vec3 d = glm::abs(center - other.center);
    const Vec3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    if (!a.bounds.Intersects(b.bounds)) return false;
    using Kind = ColliderShape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
        const float reach = a.radius + b.radius;
        const Vec3 d = a.center - b.center;
        return glm::dot(d, d) <= reach * reach;
    }
    if (a.kind == Kind::Sphere) return SphereBoxOverlap(a, b);
    if (b.kind == Kind::Sphere) return SphereBoxOverlap(b, a);
    return BoxesOverlap(a, b);
}

}  // namespace engine
