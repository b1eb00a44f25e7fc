// A free rigid body: the physics world moves its object each fixed step from the forces added
// since the last step, gravity and drag (semi-implicit Euler). Setting the transform moves the
// body there (a teleport); its velocity stays as it is. Bodies do not collide with each other.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,           // mass-scaled, over the step: dv = F / m * dt
    Acceleration,    // over the step, mass ignored: dv = a * dt
    Impulse,         // mass-scaled, at once: dv = J / m
    VelocityChange,  // at once, mass ignored: dv = v
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;         // linear: velocity *= 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved only by its transform: forces, gravity and velocities are ignored.
    bool isKinematic = false;
    Vec3 velocity{0, 0, 0};
    Vec3 angularVelocity{0, 0, 0};  // radians per second about each world axis

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // The body's inertia is taken as its mass on every axis (a unit solid): dw = T / m.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // One step of dt seconds under the given gravity; the world calls it.
    void Integrate(float dt, Vec3 gravity);

    void OnEnable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    Vec3 pendingAcceleration_{0, 0, 0};  // from Force and Acceleration since the last step
    Vec3 pendingAngularAcceleration_{0, 0, 0};
};

}  // namespace engine
