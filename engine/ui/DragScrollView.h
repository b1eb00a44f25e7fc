// Put on an item inside a scroll view (a thumbnail, a map pin): pressing and dragging the item
// drags the scroll view, while the item's own button still clicks on a tap.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class ScrollView;

class DragScrollView : public Component, public PointerHandler {
  public:
    Handle<ScrollView> scrollView;  // empty: the first scroll view above this object

    ScrollView* target() const;

    void Awake() override;
    void OnPress(bool pressed, const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
};

}  // namespace engine
