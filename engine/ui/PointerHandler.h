// What a component implements to hear presses on its object. UiInput calls the handlers of the
// object whose widget a finger pressed (the topmost widget catching touches there): OnPress(true)
// on the press; OnDrag for every move of that finger, wherever it goes; OnPress(false) when the
// finger lifts anywhere, when the touch is lost (focus loss) or when the widget is disabled or
// deactivated; then OnClick when the finger lifted over the same widget without having moved
// more than the drag threshold. Each finger is captured by its own widget (multi-touch).
#pragma once
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    int fingerId = 0;
    Vec2 screenPosition{0, 0};  // pixels, origin bottom-left
    Vec2 canvasPosition{0, 0};
    Vec2 canvasDelta{0, 0};  // movement since the previous event of this finger
    bool canceled = false;   // a release that was no lift of the finger: never followed by a click
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(bool /*pressed*/, const PointerEvent& /*e*/) {}
    virtual void OnClick(const PointerEvent& /*e*/) {}
    virtual void OnDrag(const PointerEvent& /*e*/) {}
};

}  // namespace engine
