// The physics step: moves the rigid bodies (and lands them on the ground plane when there is one),
// then finds which trigger pairs began or stopped overlapping and tells both objects. The pair
// search sorts and sweeps the volumes along z first, so a ride's many volumes stay cheap. One world is
// current at a time; made for an Engine, it installs itself as the engine's physics hook, so it runs after
// FixedUpdate in every fixed step. Colliders and bodies join it when first enabled (those already in play
// when the world is made join at once).
//
// Trigger rules: a pair reports when at least one side is a trigger and both are live (enabled,
// active, not being destroyed). OnTriggerEnter goes to every enabled component of both objects
// in the step the overlap begins, OnTriggerExit in the step it ends, or in the step after one side
// was disabled or deactivated (to the side still live). A destroyed collider's exits go out when
// it is destroyed, to the other side only. Calls go over snapshots, so handlers may move,
// deactivate or destroy objects.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/GroundContact.h"

namespace engine {

class Collider;
class Component;
class Engine;
class Rigidbody;

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static bool HasCurrent();

    Vec3 gravity{0, -9.81f, 0};
    // Off until a scene lays its road; bodies with colliders then rest on it, never below.
    GroundPlane ground;

    // One step of dt seconds: bodies, then triggers. The engine's hook calls it with
    // Time::fixedDeltaTime; tests may call it directly.
    void Step(float dt);

    // Trigger pairs overlapping as of the last step.
    size_t contactCount() const { return contacts_.size(); }

    // Appends every live collider whose volume shares a point with the box (centre, half sizes
    // and rotation in world space), in the order they joined the world, from their transforms as
    // they are now; triggers only when asked. Returns how many it added.
    size_t OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::vector<Collider*>& results,
                      bool includeTriggers = true) const;

    // Membership, called by the components themselves.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ColliderDestroyed(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

  private:
    struct Contact {
        Collider* a;
        Collider* b;
        bool seen;
    };
    struct Event {
        Collider* a;
        Collider* b;
        bool enter;
    };
    struct LiveCollider {
        Collider* collider;
        ColliderShape shape;
    };

    void IntegrateBodies(float dt);
    void FindContacts();
    // Calls the hook on every enabled component of self's object, with other as the argument.
    void Send(Collider& self, Collider& other, bool enter);

    static constexpr size_t kReservedColliders = 1024, kReservedContacts = 256;
    Engine& engine_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<LiveCollider> live_;
    std::vector<Aabb> liveBounds_;
    BroadPhase broadPhase_;
    std::vector<Contact> contacts_;
    std::vector<Event> events_;
    std::vector<Component*> recipients_;  // stacked snapshots, one per call in progress
};

}  // namespace engine
