/*
 * Tracks the fingers holding a trigger, so several fingers give one onPress and one onRelease.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

void EventTrigger::Awake() {
    if (Widget* w = gameObject().GetComponent<Widget>()) w->catchesTouches = true;
}

void EventTrigger::OnDisable() {
    if (fingers_.empty()) return;
    // Emptied before the event, so handlers see isPressed() false and a later release of the same
    // finger fires nothing.
    fingers_.clear();
    onRelease.Invoke(gameObject());
}

void EventTrigger::OnPress(bool pressed, const PointerEvent& e) {
    auto it = std::find(fingers_.begin(), fingers_.end(), e.fingerId);
    if (pressed) {
        if (it != fingers_.end()) return;
        fingers_.push_back(e.fingerId);
        // Finger 1 down fires; finger 2 down and then 1 up do not; 2 up fires onRelease.
        if (fingers_.size() == 1) onPress.Invoke(gameObject());
    } else {
        if (it == fingers_.end()) return;  // released already (say, by a disable)
        fingers_.erase(it);
        if (fingers_.empty()) onRelease.Invoke(gameObject());
    }
}

void EventTrigger::OnClick(const PointerEvent&) { onClick.Invoke(gameObject()); }

}  // namespace engine
