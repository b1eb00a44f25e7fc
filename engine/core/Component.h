// Behaviour attached to a GameObject. The engine calls the lifecycle hooks in the frame order
// written above Engine::Frame; a component overrides the ones it needs.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FramePass.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
  public:
    Component();
    ~Component() override;
    // Components alive in the process, on any object (a soak's count).
    static long LiveCount();

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // A disabled component gets no Update/FixedUpdate/LateUpdate; its object stays as it is.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy of a loaded scene.
    bool isActiveAndEnabled() const { return liveEnabled_; }

    // Lower values run first in every phase. Set before the component is added (constructor).
    int executionOrder() const { return executionOrder_; }

    // Starts a timed sequence owned by this component: it ran up to its first wait already and
    // is resumed once a frame until it ends, the component is destroyed or its object deactivated.
    // The handle stops this one sequence alone (StopSequence); the others run on.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    bool IsSequenceRunning(SequenceHandle handle) const;
    void StopAllSequences();

    // A handler the host or another object can call by name (see SendMessage).
    using MessageHandler = std::function<void(const std::string& argument)>;
    void RegisterMessage(std::string method, MessageHandler handler);
    bool HandleMessage(const std::string& method, const std::string& argument);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    // The application lost the player (its window lost focus or was minimised: true) or got them
    // back (false); called right after the frame's input, in execution order.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // The type's short name, e.g. "MenuManager"; used to name objects made for singletons.
    virtual std::string TypeName() const;

  protected:
    void SetExecutionOrder(int order) { executionOrder_ = order; }

  private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool liveEnabled_ = false;  // OnEnable was called and OnDisable not yet
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;  // OnDestroy ran
    int executionOrder_ = 0;
    long sequenceNumber_ = 0;  // creation order, ties executionOrder
    // The passes whose hook the component's type overrides (AddComponent finds them); a pass
    // walks only its own components, so a ride's many renderers and colliders cost it nothing.
    uint8_t framePasses_ = kAllFramePasses;
    std::vector<std::pair<std::string, MessageHandler>> messages_;
};

// True when T keeps Component's own (empty) hook; a hook T hides or overloads counts as its own.
template <class T>
concept InheritsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T>
concept InheritsOnGUI = std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;

// The passes T has a hook of its own in.
template <class T>
constexpr uint8_t FramePassesOf() {
    uint8_t passes = 0;
    if constexpr (!InheritsFixedUpdate<T>) passes |= kFixedUpdatePass;
    if constexpr (!InheritsUpdate<T>) passes |= kUpdatePass;
    if constexpr (!InheritsLateUpdate<T>) passes |= kLateUpdatePass;
    if constexpr (!InheritsOnGUI<T>) passes |= kOnGUIPass;
    return passes;
}

}  // namespace engine
