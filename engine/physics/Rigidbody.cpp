#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// A massless body would divide by zero; it behaves as a very light one instead.
constexpr float kMinimumMass = 1e-7f;

// A shape of no size would have no inertia and spin without limit at the first touch; it turns
// as a solid about a centimetre across instead.
constexpr float kMinimumInertiaPerMass = 1e-4f;

// inverseMass: for a torque, the inverse inertia (for a force, the inverse mass on the diagonal).
void Apply(Vec3 amount, ForceMode mode, const glm::mat3& inverseMass, Vec3& velocity, Vec3& pending) {
    switch (mode) {
        case ForceMode::Force:
            pending += inverseMass * amount;
            break;
        case ForceMode::Acceleration:
            pending += amount;
            break;
        case ForceMode::Impulse:
            velocity += inverseMass * amount;
            break;
        case ForceMode::VelocityChange:
            velocity += amount;
            break;
    }
}

Collider* FindSolid(const GameObject& o) {
    for (const auto& c : o.components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        if (collider && !collider->isTrigger && collider->enabled()) return collider;
    }
    for (const auto& child : o.children()) {
        if (child->GetComponent<Rigidbody>()) continue;  // a body of its own
        if (!child->activeSelf()) continue;
        if (Collider* found = FindSolid(*child)) return found;
    }
    return nullptr;
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
    if (!world_ && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Register(*this);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    Apply(force, mode, glm::mat3(1.0f / std::fmax(mass, kMinimumMass)), velocity, pendingAcceleration_);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic) return;
    Apply(torque, mode, worldInverseInertia(), angularVelocity, pendingAngularAcceleration_);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (isKinematic) return;
    AddForce(force, mode);
    AddTorque(glm::cross(position - transform().position(), force), mode);
}

void Rigidbody::ZeroVelocities() {
    velocity = angularVelocity = kVec3Zero;
    pendingAcceleration_ = pendingAngularAcceleration_ = kVec3Zero;
    quietSteps_ = 0;
}

Collider* Rigidbody::FirstSolidCollider() const { return FindSolid(gameObject()); }

glm::mat3 Rigidbody::worldInverseInertia() const {
    const float m = std::fmax(mass, kMinimumMass);
    const Collider* solid = FirstSolidCollider();
    if (!solid) return glm::mat3(1.0f / m);
    const ColliderShape shape = solid->WorldShape();
    Vec3 inertia;
    if (shape.kind == ColliderShape::Kind::Sphere) {
        inertia = Vec3(0.4f * m * shape.radius * shape.radius);
    } else {
        // A uniform box of half sizes e: I_x = m (e_y^2 + e_z^2) / 3, and so on.
        const Vec3 e2 = shape.halfExtents * shape.halfExtents;
        inertia = Vec3(e2.y + e2.z, e2.x + e2.z, e2.x + e2.y) * (m / 3.0f);
    }
    inertia = glm::max(inertia, Vec3(m * kMinimumInertiaPerMass));
    // Principal axes are the shape's own: world = A diag(1 / I) A^T.
    const glm::mat3 axes(shape.axes[0], shape.axes[1], shape.axes[2]);
    glm::mat3 inverseDiagonal(0.0f);
    for (int i = 0; i < 3; ++i) inverseDiagonal[i][i] = 1.0f / inertia[i];
    return axes * inverseDiagonal * glm::transpose(axes);
}

void Rigidbody::Integrate(float dt, Vec3 gravity) {
    if (isKinematic) {
        pendingAcceleration_ = pendingAngularAcceleration_ = kVec3Zero;
        return;
    }
    // Velocity first, then position from the new velocity (semi-implicit Euler).
    Vec3 acceleration = pendingAcceleration_;
    if (useGravity) acceleration += gravity;
    velocity += acceleration * dt;
    velocity *= 1.0f / (1.0f + std::fmax(drag, 0.0f) * dt);
    angularVelocity += pendingAngularAcceleration_ * dt;
    angularVelocity *= 1.0f / (1.0f + std::fmax(angularDrag, 0.0f) * dt);
    pendingAcceleration_ = pendingAngularAcceleration_ = kVec3Zero;

    Transform& t = transform();
    t.SetPosition(t.position() + velocity * dt);
    const float angle = glm::length(angularVelocity) * dt;
    if (angle > 0) {
        const Quat turn = glm::angleAxis(angle, glm::normalize(angularVelocity));
        t.SetRotation(glm::normalize(turn * t.rotation()));
    }
}

}  // namespace engine
