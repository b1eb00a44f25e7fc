/*
 * Composes, inverts and builds 2D maps. Inverse and IsDegenerate use the same determinant limit,
 * so IsDegenerate tells the identity fallback from a real inverse.
 */
#include "engine/ui/Affine2.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Affine2 Affine2::operator*(const Affine2& n) const {
    Affine2 r;
    r.a = a * n.a + c * n.b;
    r.b = b * n.a + d * n.b;
    r.c = a * n.c + c * n.d;
    r.d = b * n.c + d * n.d;
    r.tx = a * n.tx + c * n.ty + tx;
    r.ty = b * n.tx + d * n.ty + ty;
    return r;
}

bool Affine2::IsDegenerate() const { return std::fabs(a * d - b * c) < 1e-12f; }

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    Affine2 r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the linear part just inverted, so it must come after it: scale 2 with tx 10 gives a =
    // 0.5 and tx = -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 Affine2::FromLocal(const Transform& t) {
    const glm::mat3 m = glm::mat3_cast(t.localRotation);
    Affine2 r;
    // glm indexes columns first, so each column is scaled by its own axis.
    r.a = m[0][0] * t.localScale.x;
    r.b = m[0][1] * t.localScale.x;
    r.c = m[1][0] * t.localScale.y;
    r.d = m[1][1] * t.localScale.y;
    r.tx = t.localPosition.x;
    r.ty = t.localPosition.y;
    return r;
}

}  // namespace engine
