/*
 * Stores the clamped value and turns it into quads at draw time. One helper serves both layers:
 * the background passes a fill of 1, the foreground the current value and is appended after it.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/ui/UiAtlas.h"

namespace engine {

void ProgressBar::SetValue(float v) {
    v = Clamp01(v);
    if (v == value_) return;
    value_ = v;
    // Runs after the value is stored, so a listener reading it gets the new one.
    onChange.Invoke(value_);
}

void ProgressBar::AppendLayer(const WidgetDrawContext& ctx, WidgetDrawList& out, const std::string& sprite,
                              Vec2 lo, Vec2 hi, float fill, Color c) const {
    if (fill <= 0) return;
    const Vec2 cut{lo.x + (hi.x - lo.x) * fill, hi.y};
    if (sprite.empty()) {
        AppendQuad(ctx, out, lo, cut, {0, 0}, {1, 1}, nullptr, {}, c, c);
        return;
    }
    const UiAtlas& atlas = UiAtlas::Current();
    const AtlasSprite& s = atlas.Resolve(sprite);
    const float iw = static_cast<float>(atlas.image().width()),
                ih = static_cast<float>(atlas.image().height());
    const float u0 = s.x / iw, u1 = (s.x + s.width) / iw;
    // The texture is cut by the same fraction as the quad, so the picture is cropped, not
    // squeezed: fill 0.25 of a 40 pixel sprite shows its first 10 columns.
    AppendQuad(ctx, out, lo, cut, {u0, s.y / ih}, {u0 + (u1 - u0) * fill, (s.y + s.height) / ih},
               &atlas.image(), sprite, c, c);
}

void ProgressBar::AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const {
    AppendLayer(ctx, out, backgroundSprite, rectMin(), rectMax(), 1, color);
    Color fg = foregroundColor;
    fg.a *= color.a;  // fading the bar fades both layers
    AppendLayer(ctx, out, foregroundSprite, rectMin(), rectMax(), value_, fg);
}

}  // namespace engine
