// Turns the frame's touches (engine::Input, the mouse being touch 0) into presses, drags,
// releases and clicks on widgets, so a script feeding Input drives the UI exactly as a player
// does. A finger is captured by the widget it pressed until it lifts; lifting anywhere, a lost
// touch (Input::ReleaseAll on focus loss) or the widget being disabled or deactivated releases it.
// A press on an object whose Button is disabled is taken (nothing beneath gets it) but reaches
// no handler. The second mouse button presses nothing (it only drags). See PointerHandler for
// the calls. One router belongs to the engine's UiSystem.
#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class Component;
class GameObject;
class UiRoot;
class Widget;

class UiPointerRouter {
  public:
    // A press that moved farther than this (canvas units) from where it began is a drag: no click.
    static constexpr float kDragThreshold = 20;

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

    // Handles this frame's touches over the live roots (lowest first; positions are read on the
    // topmost root's canvas).
    void Process(const std::vector<UiRoot*>& roots);
    // The topmost widget catching touches at a screen point, over the given roots.
    static Widget* HitTest(const std::vector<UiRoot*>& roots, Vec2 screen);
    Vec2 lastScreenPosition() const { return lastScreen_; }
    int captureCount() const { return static_cast<int>(captures_.size()); }
    // Forgets every capture without calling anyone.
    void Reset();

  private:
    template <class F>
    void ForEachHandler(GameObject& o, F&& f);
    void Press(const std::vector<UiRoot*>& roots, int fingerId, Vec2 screen, Vec2 canvas);
    void Move(size_t index, Vec2 screen, Vec2 canvas);
    void Release(const std::vector<UiRoot*>& roots, size_t index, Vec2 screen, Vec2 canvas, bool canceled);
    void Drop(size_t index);
    size_t Find(int fingerId) const;

    std::vector<Capture> captures_;
    Vec2 lastScreen_{0, 0};
    std::vector<Touch> touches_;                    // the frame's touches, copied (handlers may feed input)
    std::vector<Handle<Component>> handlerBuffer_;  // kept: a held finger allocates nothing
    bool handlersInUse_ = false;
};

}  // namespace engine
