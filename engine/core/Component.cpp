/*
 * Connects a component to the running Engine and to its GameObject, and keeps its named message
 * handlers. Sequence calls pass straight to the current Engine, which holds the running sequences,
 * so they need an Engine to exist; the destructor asks first and does without one.
 */
#include "engine/core/Component.h"

#include <atomic>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {
std::atomic<long> g_liveComponents{0};
}

Component::Component() { g_liveComponents.fetch_add(1, std::memory_order_relaxed); }

long Component::LiveCount() { return g_liveComponents.load(std::memory_order_relaxed); }

Component::~Component() {
    g_liveComponents.fetch_sub(1, std::memory_order_relaxed);
    // Stops its sequences and reports its address, so that the engine can drop the raw pointers
    // its lists still hold.
    if (Engine::HasCurrent()) {
        Engine::Current().StopSequences(this);
        Engine::Current().ForgetComponent(this);
    }
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before the component is attached there is no object to refresh; the flag is just kept.
    if (gameObject_) gameObject_->RefreshLiveState();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return Engine::Current().StartSequence(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) { Engine::Current().StopSequence(handle); }

bool Component::IsSequenceRunning(SequenceHandle handle) const {
    return Engine::Current().IsSequenceRunning(handle);
}

void Component::StopAllSequences() { Engine::Current().StopSequences(this); }

void Component::RegisterMessage(std::string method, MessageHandler handler) {
    messages_.emplace_back(std::move(method), std::move(handler));
}

bool Component::HandleMessage(const std::string& method, const std::string& argument) {
    bool handled = false;
    // A snapshot: a handler may register more handlers or destroy this object.
    auto snapshot = messages_;
    // Handlers registered twice under one name both run, in order of registration.
    for (auto& [name, handler] : snapshot) {
        if (name != method) continue;
        handler(argument);
        handled = true;
    }
    return handled;
}

std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

}  // namespace engine
