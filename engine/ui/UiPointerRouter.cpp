#include "engine/ui/UiPointerRouter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

using Capture = UiPointerRouter::Capture;

// The widget is still the one that was pressed: alive, enabled and not re-enabled since.
Widget* Live(const Capture& c) {
    Widget* w = c.widget.Get();
    return w && w->isActiveAndEnabled() && w->enableSerial() == c.enableSerial ? w : nullptr;
}

bool Blocked(const GameObject& o) {
    const Button* b = o.GetComponent<Button>();
    return b && b->isActiveAndEnabled() && !b->isEnabled();
}

PointerEvent EventFor(const Capture& c, Vec2 screen, Vec2 canvas, bool canceled) {
    PointerEvent e;
    e.fingerId = c.fingerId;
    e.screenPosition = screen;
    e.canvasPosition = canvas;
    e.canvasDelta = canvas - c.lastCanvas;
    e.canceled = canceled;
    return e;
}

}  // namespace

// Calls f on every live pointer handler of the object, over a snapshot of its components (a
// handler may add or destroy components). The snapshot's buffer is kept: a finger held on a
// control does not allocate every frame. A handler that feeds the router again gets a local one.
template <class F>
void UiPointerRouter::ForEachHandler(GameObject& o, F&& f) {
    std::vector<Handle<Component>> local;
    std::vector<Handle<Component>>& snapshot = handlersInUse_ ? local : handlerBuffer_;
    const bool owner = !handlersInUse_;
    handlersInUse_ = true;
    snapshot.clear();
    for (const auto& c : o.components()) snapshot.emplace_back(c.get());
    for (size_t i = 0; i < snapshot.size(); ++i) {
        Component* c = snapshot[i].Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<PointerHandler*>(c)) f(*handler);
    }
    snapshot.clear();
    if (owner) handlersInUse_ = false;
}

// Topmost root first; each root reads the screen point on its own canvas.
Widget* UiPointerRouter::HitTest(const std::vector<UiRoot*>& roots, Vec2 screen) {
    for (size_t i = roots.size(); i-- > 0;)
        if (i < roots.size())
            if (Widget* w = roots[i]->HitTest(roots[i]->ScreenToCanvas(screen))) return w;
    return nullptr;
}

void UiPointerRouter::Press(const std::vector<UiRoot*>& roots, int fingerId, Vec2 screen, Vec2 canvas) {
    Capture c;
    c.fingerId = fingerId;
    c.pressCanvas = c.lastCanvas = canvas;
    c.lastScreen = screen;
    c.seen = true;
    Widget* w = HitTest(roots, screen);
    if (w) {
        c.widget = Handle<Widget>(w);
        c.enableSerial = w->enableSerial();
    }
    captures_.push_back(c);
    if (w && !Blocked(w->gameObject())) {
        const PointerEvent e = EventFor(c, screen, canvas, false);
        ForEachHandler(w->gameObject(), [&](PointerHandler& h) { h.OnPress(true, e); });
    }
}

void UiPointerRouter::Move(size_t index, Vec2 screen, Vec2 canvas) {
    Capture c = captures_[index];
    if (canvas == c.lastCanvas) return;
    const PointerEvent e = EventFor(c, screen, canvas, false);
    c.lastCanvas = canvas;
    c.lastScreen = screen;
    if (glm::length(canvas - c.pressCanvas) > kDragThreshold) c.dragged = true;
    captures_[index] = c;
    if (Widget* w = Live(c)) ForEachHandler(w->gameObject(), [&](PointerHandler& h) { h.OnDrag(e); });
}

// Ends the capture at index: release (and maybe click) when the widget is still live; when it
// went away, a canceled release to whatever handlers remain on its object.
void UiPointerRouter::Release(const std::vector<UiRoot*>& roots, size_t index, Vec2 screen, Vec2 canvas,
                              bool canceled) {
    const Capture c = captures_[index];
    captures_.erase(captures_.begin() + static_cast<long>(index));
    Widget* w = Live(c);
    if (!w) {
        Widget* gone = c.widget.Get();
        if (gone && gone->gameObject().activeInHierarchy()) {
            const PointerEvent e = EventFor(c, screen, canvas, true);
            ForEachHandler(gone->gameObject(), [&](PointerHandler& h) { h.OnPress(false, e); });
        }
        return;
    }
    GameObject& object = w->gameObject();
    Handle<GameObject> objectHandle(&object);
    const PointerEvent e = EventFor(c, screen, canvas, canceled);
    ForEachHandler(object, [&](PointerHandler& h) { h.OnPress(false, e); });
    if (canceled || c.dragged || !objectHandle || !Live(c) || Blocked(object)) return;
    if (HitTest(roots, screen) != w) return;
    ForEachHandler(object, [&](PointerHandler& h) { h.OnClick(e); });
}

// The capture's widget went away (disabled, deactivated or destroyed): the handlers still live on
// its object hear a canceled release, and the finger stays captured by nothing until it lifts.
void UiPointerRouter::Drop(size_t index) {
    Capture& c = captures_[index];
    Widget* gone = c.widget.Get();
    c.widget.Reset();
    if (!gone || !gone->gameObject().activeInHierarchy()) return;
    const PointerEvent e = EventFor(c, c.lastScreen, c.lastCanvas, true);
    ForEachHandler(gone->gameObject(), [&](PointerHandler& h) { h.OnPress(false, e); });
}

size_t UiPointerRouter::Find(int fingerId) const {
    for (size_t i = 0; i < captures_.size(); ++i)
        if (captures_[i].fingerId == fingerId) return i;
    return captures_.size();
}

void UiPointerRouter::Process(const std::vector<UiRoot*>& roots) {
    if (roots.empty()) return;
    const UiRoot& canvasRoot = *roots.back();  // event positions are on the topmost root's canvas

    // Presses whose widget went away since last frame end now.
    for (size_t i = 0; i < captures_.size(); ++i) {
        captures_[i].seen = false;
        if (captures_[i].widget.Get() && !Live(captures_[i])) Drop(i);
    }

    // A copy (handlers may feed input) into a kept buffer.
    touches_.assign(Input::touches().begin(), Input::touches().end());
    for (const Touch& t : touches_) {
        if (t.kind == PointerKind::SecondMouseButton) continue;  // it only drags (DragReports)
        const Vec2 canvas = canvasRoot.ScreenToCanvas(t.position);
        lastScreen_ = t.position;
        size_t i = Find(t.fingerId);
        const bool held = i < captures_.size();
        if (held) captures_[i].seen = true;
        switch (t.phase) {
            case TouchPhase::Began:
                if (held) Release(roots, i, t.position, canvas, true);
                Press(roots, t.fingerId, t.position, canvas);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (held) Move(i, t.position, canvas);
                break;
            case TouchPhase::Ended:
                if (!held) {  // pressed and lifted within one frame: a tap
                    Press(roots, t.fingerId, t.position, canvas);
                    i = Find(t.fingerId);
                } else {
                    Move(i, t.position, canvas);
                    i = Find(t.fingerId);
                }
                if (i < captures_.size()) Release(roots, i, t.position, canvas, false);
                break;
            case TouchPhase::Canceled:
                if (held) Release(roots, i, t.position, canvas, true);
                break;
        }
    }

    // A touch that vanished without ending (input reset) releases its widget.
    for (size_t i = 0; i < captures_.size();) {
        if (!captures_[i].seen)
            Release(roots, i, captures_[i].lastScreen, captures_[i].lastCanvas, true);
        else
            ++i;
    }
}

void UiPointerRouter::Reset() { captures_.clear(); }

}  // namespace engine
