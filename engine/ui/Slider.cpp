/*
 * Turns a touch into a value by its horizontal place across the widget, and draws the inherited
 * bar with the thumb appended after it.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::SetFromCanvas(Vec2 canvasPoint) {
    const Vec2 local = CanvasToLocal(canvasPoint);
    const float w = rectMax().x - rectMin().x;
    // 50 units into a 200-unit widget gives 0.25. SetValue clamps a finger beyond either end, and
    // the width check avoids dividing by zero.
    if (w > 0) SetValue((local.x - rectMin().x) / w);
}

void Slider::OnPress(bool pressed, const PointerEvent& e) {
    if (pressed) SetFromCanvas(e.canvasPosition);
}

void Slider::OnDrag(const PointerEvent& e) { SetFromCanvas(e.canvasPosition); }

void Slider::AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const {
    ProgressBar::AppendDrawCommands(ctx, out);
    if (thumbSize.x <= 0 || thumbSize.y <= 0) return;
    const float x = rectMin().x + (rectMax().x - rectMin().x) * value();
    const float y = (rectMin().y + rectMax().y) * 0.5f;
    Color c = thumbColor;
    c.a *= color.a;
    AppendLayer(ctx, out, thumbSprite, {x - thumbSize.x * 0.5f, y - thumbSize.y * 0.5f},
                {x + thumbSize.x * 0.5f, y + thumbSize.y * 0.5f}, 1, c);
}

}  // namespace engine
