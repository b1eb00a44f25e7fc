// Drag-to-scroll over a clipping Panel on the same object: a drag moves the panel along the
// allowed axes while its clip rectangle stays put, so the content slides under the window. With
// restrictWithinBounds the content never leaves the window: content larger than the window
// always covers it, smaller content stays at the window's left or top edge. Children carry a
// DragScrollView so that dragging them drags the view; a press stops any spring in progress.
// Spring-to-position is SpringPanel::Begin on this object.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Panel;

enum class ScrollAxes { Horizontal, Vertical, Both };

class ScrollView : public Component, public PointerHandler {
  public:
    ScrollAxes axes = ScrollAxes::Horizontal;
    bool restrictWithinBounds = true;

    Panel* panel() const;
    // Bounds of the active widgets below the panel, in the panel's units: minX, minY, maxX, maxY.
    // False when there are none.
    bool ContentBounds(Vec4& out) const;
    // How far (panel units) the content must move to sit within the limits; zero when it does.
    Vec2 ConstraintOffset() const;
    // Moves the content as a finger drag of canvasDelta does (allowed axes, then the limits).
    void Drag(Vec2 canvasDelta);
    // Brings the content back within the limits: at once, or by a spring.
    void RestrictWithinBounds(bool instant);
    bool isPressed() const { return pressCount_ > 0; }

    void Awake() override;
    void OnPress(bool pressed, const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

  private:
    int pressCount_ = 0;
};

}  // namespace engine
