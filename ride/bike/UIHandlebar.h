// The on-screen handlebar of the Handlebar steering scheme: a thumb that follows the finger
// sideways and feeds InputController.handlebarTilt (full lock a quarter of the width from the
// centre); the widget turns with the steering.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
class Widget;
}  // namespace engine

class UIHandlebar : public engine::Component, public engine::PointerHandler {
  public:
    engine::Handle<engine::GameObject> thumbParentTrans;
    engine::Handle<engine::GameObject> thumbTrans;
    bool initialized = false;

    // The thumb's x (widget units from the centre) kept within 0.4 of the width either side.
    static float ClampThumbX(float x, float width);
    // Steering from the thumb's x.
    static float TiltFromThumbX(float x, float width);

    void OnPress(bool pressed, const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void FixedUpdate() override;

  private:
    void UpdateThumb(const engine::PointerEvent& e);
    engine::Widget* widget() const;
};
