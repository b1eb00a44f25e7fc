/*
 * Keeps a tree of owned objects and brings each component's lifecycle hooks in line with the state
 * of that tree. Attach, SetActive and SetParent change the tree or a flag and then call
 * RefreshLiveState, which compares what each component should be with what it was last told and
 * calls Awake, OnEnable or OnDisable for the difference. DestroyNow is the other end: it marks
 * objects torn down, and isInTornDownTree reads that mark so that Attach, AddChild and SetParent
 * refuse changes during the walk. The static searches at the end go down from the roots of the
 * loaded scenes.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Relaxed ordering is enough because the number is only a count and no other data is published
// through it.
std::atomic<long> g_liveObjects{0};
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(*this) {
    g_liveObjects.fetch_add(1, std::memory_order_relaxed);
}

GameObject::~GameObject() { g_liveObjects.fetch_sub(1, std::memory_order_relaxed); }

long GameObject::LiveCount() { return g_liveObjects.load(std::memory_order_relaxed); }

// Only a root carries scene_, so the climb must reach the top; the result is null when no scene
// holds that root.
Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Hooks run in here may switch objects again, so the test below asks for the active state
    // afresh; sequences that an OnDisable starts on this tree are stopped too.
    RefreshLiveState();
    // Sequences of a deactivated object stop, like its updates.
    if (!activeInHierarchy() && Engine::HasCurrent()) StopSequencesInTree(Engine::Current());
}

void GameObject::StopSequencesInTree(Engine& engine) {
    // A walk, not a gathered list: parking a pooled object mid-ride allocates nothing.
    for (auto& c : components_) engine.StopSequences(c.get());
    for (auto& child : children_) child->StopSequencesInTree(engine);
}

bool GameObject::isInTornDownTree() const {
    if (!Engine::HasCurrent() || !Engine::Current().isTearingDown()) return false;
    const GameObject* o = this;
    for (; o->parent_; o = o->parent_)
        if (o->tornDown_) return true;
    return o->tornDown_ || (o->scene_ && o->scene_->isTornDown());
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (isInTornDownTree()) {
        // Refused: the component goes with a held object that never wakes and is discarded.
        Engine::Current()
            .HoldRefused(name + " (a component added while it was destroyed)")
            ->Attach(std::move(component));
        return;
    }
    // The back pointer, ownership and registration must be in place before RefreshLiveState, which
    // may run Awake and OnEnable right here. On a live object, AddComponent therefore returns
    // after both hooks.
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (Engine::HasCurrent()) Engine::Current().RegisterComponent(raw);
    RefreshLiveState();
}

void GameObject::RefreshLiveState() {
    Scene* s = scene();
    const bool live = s && s->isLoaded() && activeInHierarchy() && !destroyRequested_;
    // Index loop: Awake or OnEnable may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (live && !c->awoken_) {
            // Each flag is set before its hook: if Awake adds a component, Attach enters this
            // function again for the same object, and an unset flag would run Awake twice.
            c->awoken_ = true;
            c->Awake();
        }
        // The enabled and destroy flags are read after Awake, so a component that Awake disables
        // gets no OnEnable.
        const bool shouldBeEnabled = live && c->enabled_ && !destroyRequested_;
        if (shouldBeEnabled && !c->liveEnabled_) {
            c->liveEnabled_ = true;
            if (!c->started_ && Engine::HasCurrent()) Engine::Current().QueueStart(c);
            c->OnEnable();
        } else if (!shouldBeEnabled && c->liveEnabled_) {
            c->liveEnabled_ = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshLiveState();
}

// Runs the hooks but frees no memory. With component A here and B on a child, the order is B's
// OnDisable and OnDestroy, then A's. Setting destroyed_ before OnDestroy means GetComponent no
// longer finds the component in that hook, and a second call skips it.
void GameObject::DestroyNow() {
    // By index, and the lists cannot change meanwhile: while its teardown runs the object takes
    // no new children or components and none of them moves away (isInTornDownTree).
    tornDown_ = true;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyNow();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (c->liveEnabled_) {
            c->liveEnabled_ = false;
            c->OnDisable();
        }
        // OnDestroy only for components that were ever awake, as objects never in play had
        // nothing to undo.
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
    }
}

GameObject* GameObject::AddChild(std::string childName) {
    if (isInTornDownTree()) return Engine::Current().HoldRefused(name + "/" + childName);
    auto owned = std::make_unique<GameObject>(std::move(childName));
    GameObject* raw = owned.get();
    // The parent link is kept twice, between objects and between transforms, and both sides must
    // change together. scene_ stays null because the child is not a root, and no refresh is needed
    // while it has no components.
    raw->parent_ = this;
    raw->transform_.parent_ = &transform_;
    transform_.children_.push_back(&raw->transform_);
    children_.push_back(std::move(owned));
    return raw;
}

GameObject* GameObject::parent() const { return parent_; }

// The parent_ fields of the object and its transform keep their old values here; SetParent relinks
// them afterwards.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
        if (it != siblings.end()) {
            // Ownership moves out before the erase, which would otherwise delete this very object.
            self = std::move(*it);
            siblings.erase(it);
        }
        auto& ts = parent_->transform_.children_;
        ts.erase(std::remove(ts.begin(), ts.end(), &transform_), ts.end());
    } else if (Scene* s = scene()) {
        self = s->Release(this);
    }
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Objects in a scene that holds refused ones must stay there, or they could reach a loaded
    // scene and wake instead of being discarded.
    const auto held = [](const GameObject* o) {
        const Scene* s = o ? o->scene() : nullptr;
        return s && s->holdsRefused_;
    };
    if (isInTornDownTree() || held(this) ||
        (newParent && (newParent->isInTornDownTree() || held(newParent)))) {
        Log::Write("engine: \"" + name + "\" cannot move while it or its new parent is destroyed");
        return;
    }
    // Climbs from newParent to its root. For a chain A > B > C, moving A under C visits C, B, then
    // A and stops; passing the object itself is caught on the first step.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Pose and scene are read while the old parent links still stand, since both depend on the
    // chain above the object.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    Scene* oldScene = scene();

    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;

    if (newParent) {
        parent_ = newParent;
        transform_.parent_ = &newParent->transform_;
        newParent->transform_.children_.push_back(&transform_);
        newParent->children_.push_back(std::move(self));
    } else if (oldScene) {
        oldScene->Adopt(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
    }
    // The new place may differ in active state or scene, so components here and below may wake,
    // enable or disable now.
    RefreshLiveState();
}

GameObject* GameObject::FindInChildren(const std::string& objectName, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (name == objectName && !destroyRequested_) return this;
    for (auto& child : children_)
        if (GameObject* found = child->FindInChildren(objectName, includeInactive)) return found;
    return nullptr;
}

namespace {
// Testing activeSelf alone is enough because the walk starts at a root and enters a child only
// after its parent passed. An inactive or destroy-requested object hides its whole subtree.
template <class F>
void WalkActive(GameObject& o, F& f) {
    if (!o.activeSelf() || o.isDestroyRequested()) return;
    f(o);
    for (auto& child : o.children()) WalkActive(*child, f);
}

template <class F>
void WalkLoaded(F&& f) {
    if (!Engine::HasCurrent()) return;
    Engine::Current().ForEachLoadedScene([&](Scene& s) {
        if (!s.isLoaded()) return;
        for (auto& root : s.roots()) WalkActive(*root, f);
    });
}
}  // namespace

// The first match in walk order wins, parents before children and the active scene before the
// persistent one. The walk goes on after a hit, so each call costs a pass over all active objects.
GameObject* GameObject::Find(const std::string& objectName) {
    GameObject* found = nullptr;
    WalkLoaded([&](GameObject& o) {
        if (!found && o.name == objectName) found = &o;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    GameObject* found = nullptr;
    WalkLoaded([&](GameObject& o) {
        if (!found && o.tag == t) found = &o;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> all;
    WalkLoaded([&](GameObject& o) {
        if (o.tag == t) all.push_back(&o);
    });
    return all;
}

}  // namespace engine
