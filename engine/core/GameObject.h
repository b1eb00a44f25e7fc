// An object of a scene: a name, a tag, an active flag, a Transform, the components it owns and
// the children it owns. Objects are made with Engine::CreateObject or AddChild and destroyed with
// Destroy (deferred to the end of the frame).
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Scene;

class GameObject : public Object {
  public:
    explicit GameObject(std::string objectName);
    ~GameObject() override;
    // Objects alive in the process, in every scene, template and staging area (a soak's count).
    static long LiveCount();

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // Destroy was called; the object goes at the end of the frame.
    bool isDestroyRequested() const { return destroyRequested_; }
    // The object is in a tree whose teardown is running (its own destruction, an ancestor's, its
    // scene's): it takes no new children or components and does not move (see Engine.h).
    bool isInTornDownTree() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->framePasses_ = FramePassesOf<T>();
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }

    // Depth first over this object and its children; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        ForEachComponentInChildren<T>([&](T* t) { out.push_back(t); }, includeInactive);
    }

    // The same walk as GetComponentsInChildren, handing each component to f instead of a list.
    template <class T, class F>
    void ForEachComponentInChildren(F&& f, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) f(t);
        for (const auto& child : children_) child->ForEachComponentInChildren<T>(f, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Makes a new child object at the parent's origin.
    GameObject* AddChild(std::string childName);
    // Moves this object under newParent (nullptr: to the roots of its scene). With
    // worldPositionStays the object keeps its world position and rotation.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    GameObject* parent() const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Depth-first search of the subtree (this object included) by name.
    GameObject* FindInChildren(const std::string& objectName, bool includeInactive = true);

    // First active object with the name in the loaded scenes.
    static GameObject* Find(const std::string& objectName);
    static GameObject* FindWithTag(const std::string& t);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& t);

  private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // Brings every component's Awake/OnEnable/OnDisable in line with the active state.
    void RefreshLiveState();
    void DestroyNow();  // OnDisable, OnDestroy, children first; call inside a TeardownWalk
    // Takes this object out of its parent's children (or its scene's roots) and hands back its
    // ownership; empty when nothing held it. Transform links to the old parent go too.
    std::unique_ptr<GameObject> DetachFromParent();
    void StopSequencesInTree(Engine& engine);

    Transform transform_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool tornDown_ = false;   // DestroyNow has begun on it
    Scene* scene_ = nullptr;  // set on roots
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
