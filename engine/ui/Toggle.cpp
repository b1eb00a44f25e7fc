/*
 * Keeps a switch's state and its checkmark's alpha in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

void Toggle::Set(bool value) {
    if (value == value_) return;
    value_ = value;
    // The state and checkmark are updated before the event, so listeners see the new value in
    // both.
    ShowCheckmark();
    onChange.Invoke(value_);
}

void Toggle::ShowCheckmark() {
    if (Widget* w = checkmark.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::Awake() {
    if (Widget* w = gameObject().GetComponent<Widget>()) w->catchesTouches = true;
    ShowCheckmark();
}

void Toggle::OnClick(const PointerEvent&) { Set(!value_); }

}  // namespace engine
