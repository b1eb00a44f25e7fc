// A free rigid body: the physics world moves its object each fixed step from the forces added
// since the last step, gravity and drag (semi-implicit Euler). Setting the transform moves the
// body there (a teleport); its velocity stays as it is. Bodies do not collide with each other;
// with the world's ground plane on, the body's solid colliders land, slide and roll on it.
// The mass sits at the object's origin; the inertia is that of its first solid collider (a
// uniform sphere or box of the body's mass), or the mass itself on every axis without one.
#pragma once
#include <glm/mat3x3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class PhysicsWorld;
struct GroundPlane;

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
    float drag = 0;  // linear: velocity *= 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved only by its transform: forces, gravity and velocities are ignored.
    bool isKinematic = false;
    Vec3 velocity{0, 0, 0};
    Vec3 angularVelocity{0, 0, 0};  // radians per second about each world axis

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // dw = inverse inertia x T (see the banner for the inertia).
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // A force applied at a world point: the force on the body plus the torque it makes about
    // the body's origin.
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    // Stops the body dead: velocities and the forces not yet applied are dropped.
    void ZeroVelocities();

    // The inverse inertia in world axes, from the body's colliders as they are now.
    glm::mat3 worldInverseInertia() const;
    // The first enabled non-trigger collider on this object or a child without its own body.
    Collider* FirstSolidCollider() const;

    // One step of dt seconds under the given gravity; the world calls it.
    void Integrate(float dt, Vec3 gravity);

    void OnEnable() override;

  private:
    friend class PhysicsWorld;
    friend bool ResolveGroundContact(Rigidbody& body, const GroundPlane& ground);
    PhysicsWorld* world_ = nullptr;
    int quietSteps_ = 0;                 // consecutive steps resting on the ground with almost no motion
    Vec3 pendingAcceleration_{0, 0, 0};  // from Force and Acceleration since the last step
    Vec3 pendingAngularAcceleration_{0, 0, 0};
};

}  // namespace engine
