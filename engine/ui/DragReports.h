// The drag gesture facility: every movement of a held finger or mouse button is reported to the
// subscribed handlers with the pointer's kind (0 a touch, 1 the first mouse button, 2 the second),
// its screen position in pixels and its movement in screen pixels since the last report (y up,
// so a move upwards is positive). It hears every touch, whatever widget it pressed or whether it
// pressed one at all; the listener decides which parts of the screen count.
//
// What a caller may rely on: reports come during the UI step of the frame (after the widgets
// heard the same touches), once per moved pointer, in the order the touches are listed; a frame
// without movement reports nothing; a handler may subscribe or unsubscribe anyone, itself
// included, while it is being called (the list is walked over a snapshot; one unsubscribed
// during the walk hears nothing more). The UiSystem owns one.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct DragReport {
    PointerKind kind = PointerKind::Touch;
    Vec2 position{0, 0};  // screen pixels, origin bottom-left
    Vec2 delta{0, 0};     // screen pixels since the last report of this pointer
};

class DragReports {
  public:
    using Handler = std::function<void(const DragReport&)>;

    // Returns the subscription's id (never 0) for Unsubscribe.
    int Subscribe(Handler handler);
    void Unsubscribe(int id);
    int subscriberCount() const { return static_cast<int>(handlers_.size()); }

    // Reports this frame's moved touches.
    void Step(const std::vector<Touch>& touches);
    void Reset();

  private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
