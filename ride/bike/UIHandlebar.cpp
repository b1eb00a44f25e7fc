/*
 * Converts a finger position on the widget into a thumb position and a steering value. Press and
 * drag both go through UpdateThumb, which writes handlebarTilt, while the fixed step reads the
 * controller's tilt back to turn the widget.
 */
#include "ride/bike/UIHandlebar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "ride/bike/InputController.h"

float UIHandlebar::ClampThumbX(float x, float width) { return std::clamp(x, -0.4f * width, 0.4f * width); }

// With a width of 400, x = 50 steers 0.5 and x = 100 steers fully; the thumb itself may go on to
// 160. A width that is zero, negative or NaN gives no steering.
float UIHandlebar::TiltFromThumbX(float x, float width) {
    if (!(width > 0)) return 0;
    return std::clamp(4 * ClampThumbX(x, width) / width, -1.0f, 1.0f);
}

engine::Widget* UIHandlebar::widget() const { return gameObject().GetComponent<engine::Widget>(); }

// A release moves the thumb as well, so handlebarTilt keeps the last finger position and
// isHandlebarPressed tells whether it is held.
void UIHandlebar::OnPress(bool pressed, const engine::PointerEvent& e) {
    InputController::Instance()->isHandlebarPressed = pressed;
    UpdateThumb(e);
}

void UIHandlebar::OnDrag(const engine::PointerEvent& e) { UpdateThumb(e); }

void UIHandlebar::UpdateThumb(const engine::PointerEvent& e) {
    auto* w = widget();
    if (!w) return;
    const float x = ClampThumbX(w->CanvasToLocal(e.canvasPosition).x, w->width());
    if (auto* thumb = thumbTrans.Get()) thumb->transform().localPosition.x = x;
    if (auto* input = InputController::Find()) input->handlebarTilt = TiltFromThumbX(x, w->width());
}

void UIHandlebar::FixedUpdate() {
    // The thumb's parent is lined up with the widget once, on the first fixed step.
    if (!initialized) {
        if (auto* parent = thumbParentTrans.Get()) parent->transform().SetPosition(transform().position());
        initialized = true;
    }
    transform().SetLocalEulerAngles({0, 0, InputController::Instance()->tilt * -15});
}
