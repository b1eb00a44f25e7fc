// Behaviour attached to a GameObject. The engine calls the lifecycle hooks in the frame order
// written above Engine::Frame; a component overrides the ones it needs.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    std::vector<std::pair<std::string, MessageHandler>> messages_;
};

}  // namespace engine
