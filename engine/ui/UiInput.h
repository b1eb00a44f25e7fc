// The current engine's UI input, for callers that hold no engine reference: hit tests, the last
// touch and the captured fingers (the state lives in the engine's UiSystem; see UiPointerRouter
// for how touches become presses, drags, releases and clicks). With no engine current these
// answer as an empty UI does.
#pragma once
#include "engine/core/Math.h"
#include "engine/ui/DragReports.h"
#include "engine/ui/UiPointerRouter.h"

namespace engine {

class Widget;

class UiInput {
  public:
    static constexpr float kDragThreshold = UiPointerRouter::kDragThreshold;

    // The topmost widget catching touches at a screen point, over every live root.
    static Widget* HitTestScreen(Vec2 pixels);
    // Screen position of the last touch seen, in pixels.
    static Vec2 lastScreenPosition();
    // Number of fingers currently held on the UI (pressed on a widget or on nothing).
    static int captureCount();
    // Forgets every capture without calling anyone.
    static void Reset();
    // The drag reports of the current engine (see DragReports); with no engine current a
    // subscription is refused (0) and unsubscribing does nothing.
    static int SubscribeDrags(DragReports::Handler handler);
    static void UnsubscribeDrags(int id);
};

}  // namespace engine
