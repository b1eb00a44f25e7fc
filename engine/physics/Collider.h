// Base of the volumes the physics world tests for overlap. A trigger collider reports
// OnTriggerEnter/OnTriggerExit to every component of both objects when it starts and stops
// overlapping another live collider; two plain colliders report nothing (bodies do not collide).
#pragma once
#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger = false;

    // The rigid body on this object or the nearest parent that has one, else nullptr.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned box around the volume.
    Aabb bounds() const { return WorldShape().bounds; }
    // The volume in world space, from the transform as it is now.
    virtual ColliderShape WorldShape() const = 0;

    // Enabled, its object active in a loaded scene, and neither it nor a parent being destroyed:
    // only live colliders overlap.
    bool IsLive() const;

    // Subclasses that override these must call the base: they join the collider to the world
    // and send the exits of a collider that goes away.
    void OnEnable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
