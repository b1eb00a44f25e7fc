// Where a widget is held on screen: pinned by its pivot to a point of a target rectangle (an edge
// or a corner of the canvas, say), or stretched to the target's edges less some insets. The target
// is another widget, or the whole canvas when none is given.
#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Widget;

enum class AnchorMode { None, Point, Stretch };

struct WidgetAnchor {
    AnchorMode mode = AnchorMode::None;
    Handle<Widget> target;    // empty: the canvas
    Vec2 point{0.5f, 0.5f};   // Point: where in the target the pivot goes, (0, 0) its bottom-left
    Vec2 offset{0, 0};        // Point: canvas units added to that point
    Vec4 insets{0, 0, 0, 0};  // Stretch: left, bottom, right and top distances inside the target
};

}  // namespace engine
