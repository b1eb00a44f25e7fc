/*
 * Ties a collider's lifetime to the physics world: enabling registers it, and destruction goes
 * back through world_. The body lookup and the liveness check both climb from the collider's own
 * object through its parents.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (world_) world_->Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* body = o->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

bool Collider::IsLive() const {
    if (!isActiveAndEnabled()) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (o->isDestroyRequested()) return false;
    return true;
}

void Collider::OnEnable() {
    // A collider that already has a world is not registered again.
    if (!world_ && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Register(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->ColliderDestroyed(*this);
}

}  // namespace engine
