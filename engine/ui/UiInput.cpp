#include "engine/ui/UiInput.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

struct Capture {
    int fingerId = 0;
    Handle<Widget> widget;  // empty: the finger pressed on nothing
    long enableSerial = 0;
    Vec2 pressCanvas{0, 0};
    Vec2 lastCanvas{0, 0};
    Vec2 lastScreen{0, 0};
    bool dragged = false;
    bool seen = false;
};

struct State {
    std::vector<Capture> captures;
    const Engine* engine = nullptr;
    long frame = -1;
    Vec2 lastScreen{0, 0};
};

State& S() {
    static State s;
    return s;
}

// The widget is still the one that was pressed: alive, enabled and not re-enabled since.
Widget* Live(const Capture& c) {
    Widget* w = c.widget.Get();
    return w && w->isActiveAndEnabled() && w->enableSerial() == c.enableSerial ? w : nullptr;
}

bool Blocked(const GameObject& o) {
    const Button* b = o.GetComponent<Button>();
    return b && b->isActiveAndEnabled() && !b->isEnabled();
}

// Calls f on every live pointer handler of the object, over a snapshot of its components (a
// handler may add or destroy components). The snapshot's buffer is kept: a finger held on a
// control does not allocate every frame.
template <class F>
void ForEachHandler(GameObject& o, F&& f) {
    static std::vector<Handle<Component>> buffer;
    static bool inUse = false;
    std::vector<Handle<Component>> local;
    std::vector<Handle<Component>>& snapshot = inUse ? local : buffer;
    const bool owner = !inUse;
    inUse = true;
    snapshot.clear();
    for (const auto& c : o.components()) snapshot.emplace_back(c.get());
    for (size_t i = 0; i < snapshot.size(); ++i) {
        Component* c = snapshot[i].Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<PointerHandler*>(c)) f(*handler);
    }
    snapshot.clear();
    if (owner) inUse = false;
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

// Topmost root first; each root reads the screen point on its own canvas.
Widget* HitTestAt(Vec2 screen) {
    const auto& roots = UiRoot::All();
    for (size_t i = roots.size(); i-- > 0;)
        if (i < roots.size())
            if (Widget* w = roots[i]->HitTest(roots[i]->ScreenToCanvas(screen))) return w;
    return nullptr;
}

void Press(int fingerId, Vec2 screen, Vec2 canvas) {
    Capture c;
    c.fingerId = fingerId;
    c.pressCanvas = c.lastCanvas = canvas;
    c.lastScreen = screen;
    c.seen = true;
    Widget* w = HitTestAt(screen);
    if (w) {
        c.widget = Handle<Widget>(w);
        c.enableSerial = w->enableSerial();
    }
    S().captures.push_back(c);
    if (w && !Blocked(w->gameObject())) {
        const PointerEvent e = EventFor(c, screen, canvas, false);
        ForEachHandler(w->gameObject(), [&](PointerHandler& h) { h.OnPress(true, e); });
    }
}

void Move(size_t index, Vec2 screen, Vec2 canvas) {
    Capture c = S().captures[index];
    if (canvas == c.lastCanvas) return;
    const PointerEvent e = EventFor(c, screen, canvas, false);
    c.lastCanvas = canvas;
    c.lastScreen = screen;
    if (glm::length(canvas - c.pressCanvas) > UiInput::kDragThreshold) c.dragged = true;
    S().captures[index] = c;
    if (Widget* w = Live(c)) ForEachHandler(w->gameObject(), [&](PointerHandler& h) { h.OnDrag(e); });
}

// Ends the capture at index: release (and maybe click) when the widget is still live; when it
// went away, a canceled release to whatever handlers remain on its object.
void Release(size_t index, Vec2 screen, Vec2 canvas, bool canceled) {
    const Capture c = S().captures[index];
    S().captures.erase(S().captures.begin() + static_cast<long>(index));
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
    if (HitTestAt(screen) != w) return;
    ForEachHandler(object, [&](PointerHandler& h) { h.OnClick(e); });
}

// The capture's widget went away (disabled, deactivated or destroyed): the handlers still live on
// its object hear a canceled release, and the finger stays captured by nothing until it lifts.
void Drop(size_t index) {
    Capture& c = S().captures[index];
    Widget* gone = c.widget.Get();
    c.widget.Reset();
    if (!gone || !gone->gameObject().activeInHierarchy()) return;
    const PointerEvent e = EventFor(c, c.lastScreen, c.lastCanvas, true);
    ForEachHandler(gone->gameObject(), [&](PointerHandler& h) { h.OnPress(false, e); });
}

size_t Find(int fingerId) {
    auto& caps = S().captures;
    for (size_t i = 0; i < caps.size(); ++i)
        if (caps[i].fingerId == fingerId) return i;
    return caps.size();
}

}  // namespace

void UiInput::ProcessFrame() {
    State& s = S();
    const Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    if (s.engine == engine && s.frame == Time::frameCount) return;
    s.engine = engine;
    s.frame = Time::frameCount;
    const auto& roots = UiRoot::All();
    if (roots.empty()) return;
    const UiRoot& canvasRoot = *roots.back();  // event positions are on the topmost root's canvas

    // Presses whose widget went away since last frame end now.
    for (size_t i = 0; i < s.captures.size(); ++i) {
        s.captures[i].seen = false;
        if (s.captures[i].widget.Get() && !Live(s.captures[i])) Drop(i);
    }

    // A copy (handlers may feed input) into a kept buffer.
    static std::vector<Touch> touches;
    touches.assign(Input::touches().begin(), Input::touches().end());
    for (const Touch& t : touches) {
        const Vec2 canvas = canvasRoot.ScreenToCanvas(t.position);
        s.lastScreen = t.position;
        size_t i = Find(t.fingerId);
        const bool held = i < s.captures.size();
        if (held) s.captures[i].seen = true;
        switch (t.phase) {
            case TouchPhase::Began:
                if (held) Release(i, t.position, canvas, true);
                Press(t.fingerId, t.position, canvas);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (held) Move(i, t.position, canvas);
                break;
            case TouchPhase::Ended:
                if (!held) {  // pressed and lifted within one frame: a tap
                    Press(t.fingerId, t.position, canvas);
                    i = Find(t.fingerId);
                } else {
                    Move(i, t.position, canvas);
                    i = Find(t.fingerId);
                }
                if (i < s.captures.size()) Release(i, t.position, canvas, false);
                break;
            case TouchPhase::Canceled:
                if (held) Release(i, t.position, canvas, true);
                break;
        }
    }

    // A touch that vanished without ending (input reset) releases its widget.
    for (size_t i = 0; i < s.captures.size();) {
        if (!s.captures[i].seen)
            Release(i, s.captures[i].lastScreen, s.captures[i].lastCanvas, true);
        else
            ++i;
    }
}

Widget* UiInput::HitTestScreen(Vec2 pixels) { return HitTestAt(pixels); }

Vec2 UiInput::lastScreenPosition() { return S().lastScreen; }

int UiInput::captureCount() { return static_cast<int>(S().captures.size()); }

void UiInput::Reset() {
    State& s = S();
    s.captures.clear();
    s.engine = nullptr;
    s.frame = -1;
}

}  // namespace engine
