#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
PhysicsWorld* g_world = nullptr;

bool IsLive(const Component& c) {
    if (!c.isActiveAndEnabled()) return false;
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (o->isDestroyRequested()) return false;
    return true;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    assert(!g_world && "one PhysicsWorld at a time");
    g_world = this;
    engine_.physicsHook = [this] { Step(Time::fixedDeltaTime); };
    // Pooled objects join when they are switched on and leave when parked; with room for more
    // than a ride ever has at once, one joining or touching mid-ride never grows a list.
    colliders_.reserve(kReservedColliders);
    live_.reserve(kReservedColliders);
    liveBounds_.reserve(kReservedColliders);
    contacts_.reserve(kReservedContacts);
    events_.reserve(kReservedContacts);
    broadPhase_.Reserve(kReservedColliders, kReservedContacts);
    // Components enabled before the world existed join now.
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    engine_.ForEachLoadedScene([&](Scene& s) {
        for (auto& root : s.roots()) {
            root->GetComponentsInChildren(colliders, true);
            root->GetComponentsInChildren(bodies, true);
        }
    });
    for (Collider* c : colliders)
        if (c->isActiveAndEnabled()) Register(*c);
    for (Rigidbody* b : bodies)
        if (b->isActiveAndEnabled()) Register(*b);
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders_) c->world_ = nullptr;
    for (Rigidbody* b : bodies_) b->world_ = nullptr;
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.physicsHook = nullptr;
    g_world = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    assert(g_world);
    return *g_world;
}

bool PhysicsWorld::HasCurrent() { return g_world != nullptr; }

void PhysicsWorld::Register(Collider& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    collider.world_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& k) { return k.a == &collider || k.b == &collider; }),
                    contacts_.end());
}

void PhysicsWorld::ColliderDestroyed(Collider& collider) {
    // Its memory goes at the end of this flush, so its exits cannot wait for the next step.
    std::vector<Collider*> survivors;
    for (const Contact& k : contacts_)
        if (k.a == &collider || k.b == &collider) survivors.push_back(k.a == &collider ? k.b : k.a);
    Unregister(collider);
    for (Collider* other : survivors) Send(*other, collider, false);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_) return;
    body.world_ = this;
    bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    body.world_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

void PhysicsWorld::Step(float dt) {
    IntegrateBodies(dt);
    FindContacts();
    // The events were all found before any handler runs; handlers cannot free memory (that waits
    // for the frame's flush), so every pointer here stays valid.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event e = events_[i];
        Send(*e.a, *e.b, e.enter);
        Send(*e.b, *e.a, e.enter);
    }
    events_.clear();
}

void PhysicsWorld::IntegrateBodies(float dt) {
    for (Rigidbody* body : bodies_) {
        if (!IsLive(*body)) continue;
        body->Integrate(dt, gravity);
        if (ground.enabled && !body->isKinematic) ResolveGroundContact(*body, ground);
    }
}

void PhysicsWorld::FindContacts() {
    live_.clear();
    for (Collider* c : colliders_)
        if (c->IsLive()) live_.push_back({c, c->WorldShape()});
    for (Contact& k : contacts_) k.seen = false;

    liveBounds_.clear();
    for (const LiveCollider& l : live_) liveBounds_.push_back(l.shape.bounds);
    // Pairs come ordered by registration index, so calls come in the same order every run.
    for (const BoxPair& pair : broadPhase_.FindPairs(liveBounds_)) {
        const LiveCollider& first = live_[pair.first];
        const LiveCollider& second = live_[pair.second];
        Collider* a = first.collider;
        Collider* b = second.collider;
        if (!a->isTrigger && !b->isTrigger) continue;
        if (&a->gameObject() == &b->gameObject()) continue;
        if (!Overlaps(first.shape, second.shape)) continue;
        auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& k) {
            return (k.a == a && k.b == b) || (k.a == b && k.b == a);
        });
        if (it != contacts_.end()) {
            it->seen = true;
        } else {
            contacts_.push_back({a, b, true});
            events_.push_back({a, b, true});
        }
    }
    // Pairs not seen this step ended: they moved apart, a side stopped being live, or a side
    // stopped being a trigger.
    for (const Contact& k : contacts_)
        if (!k.seen) events_.push_back({k.a, k.b, false});
    contacts_.erase(
        std::remove_if(contacts_.begin(), contacts_.end(), [](const Contact& k) { return !k.seen; }),
        contacts_.end());
}

size_t PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::vector<Collider*>& results,
                                bool includeTriggers) const {
    ColliderShape box;
    box.center = center;
    rotation = glm::normalize(rotation);  // a zero quaternion becomes no rotation
    box.axes[0] = rotation * kVec3Right;
    box.axes[1] = rotation * kVec3Up;
    box.axes[2] = rotation * kVec3Forward;
    box.halfExtents = glm::abs(halfExtents);
    Vec3 extents{0, 0, 0};
    for (int i = 0; i < 3; ++i) extents += glm::abs(box.axes[i]) * box.halfExtents[i];
    box.bounds = {center, extents};
    const size_t before = results.size();
    for (Collider* c : colliders_) {
        if ((c->isTrigger && !includeTriggers) || !c->IsLive()) continue;
        if (Overlaps(box, c->WorldShape())) results.push_back(c);
    }
    return results.size() - before;
}

void PhysicsWorld::Send(Collider& self, Collider& other, bool enter) {
    if (!self.IsLive()) return;
    // Snapshot: a handler may add components or objects. Stacked on one buffer so a call made
    // from inside a handler keeps its own slice.
    const size_t base = recipients_.size();
    for (auto& c : self.gameObject().components()) recipients_.push_back(c.get());
    const size_t end = recipients_.size();
    for (size_t i = base; i < end; ++i) {
        Component* c = recipients_[i];
        if (!IsLive(*c)) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
    recipients_.resize(base);
}

}  // namespace engine
