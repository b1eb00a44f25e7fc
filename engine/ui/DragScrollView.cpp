/*
 * Passes presses and drags on an item to a scroll view, which is looked up again for each event.
 */
#include "engine/ui/DragScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {

ScrollView* DragScrollView::target() const {
    if (ScrollView* s = scrollView.Get()) return s;
    // Starts at the parent, so a scroll view on this same object is not found.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (ScrollView* s = o->GetComponent<ScrollView>()) return s;
    return nullptr;
}

void DragScrollView::Awake() {
    if (Widget* w = gameObject().GetComponent<Widget>()) w->catchesTouches = true;
}

void DragScrollView::OnPress(bool pressed, const PointerEvent& e) {
    // When the target is disabled the event is dropped; no scroll view further up is tried.
    if (ScrollView* s = target(); s && s->isActiveAndEnabled()) s->OnPress(pressed, e);
}

void DragScrollView::OnDrag(const PointerEvent& e) {
    if (ScrollView* s = target(); s && s->isActiveAndEnabled()) s->OnDrag(e);
}

}  // namespace engine
