#include "engine/render/ViewFrustum.h"

#include <cmath>

namespace engine {

namespace {

Vec4 Row(const Mat4& m, int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); }

// The six clip planes of a matrix, in the space the matrix maps from: -w <= x, y, z <= w.
std::array<Vec4, 6> ClipPlanes(const Mat4& m) {
    const Vec4 w = Row(m, 3);
    return {w + Row(m, 0), w - Row(m, 0), w + Row(m, 1), w - Row(m, 1), w + Row(m, 2), w - Row(m, 2)};
}

// The box lies wholly on the outer side of the plane. Written so that a NaN answers false.
bool BoxBehind(const Vec4& plane, Vec3 centre, Vec3 half) {
    const float distance = plane.x * centre.x + plane.y * centre.y + plane.z * centre.z + plane.w;
    const float reach = std::abs(plane.x) * half.x + std::abs(plane.y) * half.y + std::abs(plane.z) * half.z;
    return distance + reach < 0;
}

}  // namespace

ViewFrustum::ViewFrustum(const Mat4& viewProj) : viewProj_(viewProj) {
    planes_ = ClipPlanes(viewProj);
    for (Vec4& p : planes_) {
        const float length = glm::length(Vec3(p));
        if (length > 0) p /= length;
    }
}

bool ViewFrustum::BoxOutside(const Bounds& local, const Mat4& world) const {
    // The planes taken into the box's own space keep the test exact for a turned or sheared box.
    const std::array<Vec4, 6> planes = ClipPlanes(viewProj_ * world);
    const Vec3 centre = local.Center(), half = local.Size() * 0.5f;
    for (const Vec4& p : planes)
        if (BoxBehind(p, centre, half)) return true;
    return false;
}

}  // namespace engine
