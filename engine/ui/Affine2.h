// A 2D affine transform: how a widget's own units map onto the canvas (scale, rotation about the
// screen axis, translation). p' = (a*x + c*y + tx, b*x + d*y + ty).
#pragma once
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (directions and lengths, no translation).
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This transform after `inner`: (this * inner).Apply(p) == Apply(inner.Apply(p)).
    Affine2 operator*(const Affine2& inner) const;
    // The inverse; a degenerate transform (zero scale) gives the identity.
    Affine2 Inverse() const;
    bool IsDegenerate() const;

    // The local position, rotation and scale of a transform, seen from above (x and y only).
    static Affine2 FromLocal(const Transform& t);
};

}  // namespace engine
