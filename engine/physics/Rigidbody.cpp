#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// A massless body would divide by zero; it behaves as a very light one instead.
constexpr float kMinimumMass = 1e-7f;

void Apply(Vec3 amount, ForceMode mode, float mass, Vec3& velocity, Vec3& pending) {
    const float inverseMass = 1.0f / std::fmax(mass, kMinimumMass);
    switch (mode) {
        case ForceMode::Force: pending += amount * inverseMass; break;
        case ForceMode::Acceleration: pending += amount; break;
        case ForceMode::Impulse: velocity += amount * inverseMass; break;
        case ForceMode::VelocityChange: velocity += amount; break;
    }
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
    Apply(force, mode, mass, velocity, pendingAcceleration_);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic) return;
    Apply(torque, mode, mass, angularVelocity, pendingAngularAcceleration_);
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
