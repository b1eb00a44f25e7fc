#include "engine/physics/GroundContact.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
constexpr int kIterations = 8;
// Slower landings than this do not bounce, so a resting body does not hop on every step.
constexpr float kBounceThreshold = 1.0f;
// Below these, for kQuietStepsToRest steps in a row while touching, the body is stopped.
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSpin = 0.05f;
constexpr int kQuietStepsToRest = 25;

struct ContactPoint {
    Vec3 arm;  // from the body's origin (its mass centre) to the point
    float targetNormalSpeed = 0;
    float normalImpulse = 0;  // accumulated over the iterations, never negative
    Vec3 frictionImpulse{0, 0, 0};
};

// The shape's points that reach below the plane: the lowest point of a sphere, the corners of a
// box. Returns how many were written and the deepest reach below the plane.
int FindContacts(const ColliderShape& shape, float height, Vec3 origin, std::array<ContactPoint, 8>& out,
                 float& deepest) {
    int count = 0;
    deepest = 0;
    auto add = [&](Vec3 point) {
        const float depth = height - point.y;
        if (!(depth > 0)) return;  // also drops NaN
        out[count++].arm = point - origin;
        deepest = std::max(deepest, depth);
    };
    if (shape.kind == ColliderShape::Kind::Sphere) {
        add(shape.center - Vec3(0, shape.radius, 0));
    } else {
        for (int corner = 0; corner < 8; ++corner) {
            Vec3 point = shape.center;
            for (int axis = 0; axis < 3; ++axis) {
                const float sign = (corner >> axis) & 1 ? 1.0f : -1.0f;
                point += shape.axes[axis] * (shape.halfExtents[axis] * sign);
            }
            add(point);
        }
    }
    return count;
}

// Inverse of the body's resistance to an impulse along direction at the point.
float EffectiveInverseMass(float inverseMass, const glm::mat3& inverseInertia, Vec3 arm, Vec3 direction) {
    const Vec3 turn = glm::cross(inverseInertia * glm::cross(arm, direction), arm);
    return inverseMass + glm::dot(direction, turn);
}
}  // namespace

bool ResolveGroundContact(Rigidbody& body, const GroundPlane& ground) {
    const Collider* solid = body.FirstSolidCollider();
    if (!solid) return false;
    Transform& transform = body.transform();
    const Vec3 origin = transform.position();
    std::array<ContactPoint, 8> points;
    float deepest = 0;
    const int count = FindContacts(solid->WorldShape(), ground.height, origin, points, deepest);
    if (count == 0) {
        body.quietSteps_ = 0;
        return false;
    }

    const Vec3 up = kVec3Up;
    const float inverseMass = 1.0f / std::fmax(body.mass, 1e-7f);
    const glm::mat3 inverseInertia = body.worldInverseInertia();
    const float bounciness = std::clamp(ground.bounciness, 0.0f, 1.0f);
    const float friction = std::fmax(ground.friction, 0.0f);
    Vec3& v = body.velocity;
    Vec3& w = body.angularVelocity;
    auto pointVelocity = [&](const ContactPoint& p) { return v + glm::cross(w, p.arm); };
    auto push = [&](const ContactPoint& p, Vec3 impulse) {
        v += impulse * inverseMass;
        w += inverseInertia * glm::cross(p.arm, impulse);
    };

    for (int i = 0; i < count; ++i) {
        const float approach = pointVelocity(points[i]).y;
        points[i].targetNormalSpeed = approach < -kBounceThreshold ? -approach * bounciness : 0;
    }
    // Sequential impulses: each point in turn, several rounds, with the totals clamped so the
    // ground only pushes and friction never exceeds its share of the push.
    for (int round = 0; round < kIterations; ++round) {
        for (int i = 0; i < count; ++i) {
            ContactPoint& p = points[i];
            const float normalSpeed = pointVelocity(p).y;
            const float k = EffectiveInverseMass(inverseMass, inverseInertia, p.arm, up);
            const float total = std::fmax(p.normalImpulse + (p.targetNormalSpeed - normalSpeed) / k, 0.0f);
            push(p, up * (total - p.normalImpulse));
            p.normalImpulse = total;

            Vec3 slide = pointVelocity(p);
            slide.y = 0;
            const float slideSpeed = glm::length(slide);
            if (!(slideSpeed > 1e-6f)) continue;
            const Vec3 along = slide / slideSpeed;
            const float kt = EffectiveInverseMass(inverseMass, inverseInertia, p.arm, along);
            Vec3 frictionTotal = p.frictionImpulse - along * (slideSpeed / kt);
            const float limit = friction * p.normalImpulse;
            const float magnitude = glm::length(frictionTotal);
            if (magnitude > limit) frictionTotal *= limit / magnitude;
            push(p, frictionTotal - p.frictionImpulse);
            p.frictionImpulse = frictionTotal;
        }
    }
    transform.SetPosition(origin + up * deepest);

    const bool quiet = glm::length(v) < kRestSpeed && glm::length(w) < kRestSpin;
    body.quietSteps_ = quiet ? body.quietSteps_ + 1 : 0;
    if (body.quietSteps_ >= kQuietStepsToRest) v = w = kVec3Zero;
    return true;
}

}  // namespace engine
