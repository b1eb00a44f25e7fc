/*
 * Looks up the named sprite, then appends quads according to the type. The lookup is cached, and
 * drawing relies on it having run first, since it also records which atlas supplies the image. A
 * sliced sprite becomes up to nine quads from a 4 by 4 grid of positions and matching texture
 * coordinates; the other cases need at most one.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/ui/UiAtlas.h"
#include "engine/ui/WidgetDrawList.h"

namespace engine {

const AtlasSprite* Sprite::atlasSprite() const {
    if (spriteName.empty()) return nullptr;
    const UiAtlas& a = atlas ? *atlas : UiAtlas::Current();
    // The serial must match as well as the name: adding a sprite can reallocate the atlas's
    // storage and leave the kept pointer dangling, and it also bumps the serial. The atlas is
    // compared because two atlases can share a serial.
    if (resolved_ && resolvedAtlas_ == &a && resolvedSerial_ == a.serial() && resolvedName_ == spriteName)
        return resolved_;
    resolvedName_ = spriteName;
    resolvedAtlas_ = &a;
    resolvedSerial_ = a.serial();
    resolved_ = &a.Resolve(spriteName);
    return resolved_;
}

void Sprite::AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const {
    const Vec2 lo = rectMin(), hi = rectMax();
    const AtlasSprite* s = atlasSprite();
    if (!s) {
        if (type == SpriteType::Filled) {
            const float fill = Clamp01(fillAmount);
            if (fill > 0)
                AppendQuad(ctx, out, lo, {lo.x + (hi.x - lo.x) * fill, hi.y}, {0, 0}, {1, 1}, nullptr, {},
                           color, color);
            return;
        }
        AppendQuad(ctx, out, lo, hi, {0, 0}, {1, 1}, nullptr, {}, color, color);
        return;
    }
    const UiImage& image = resolvedAtlas_->image();
    const float iw = static_cast<float>(image.width()), ih = static_cast<float>(image.height());
    const float u0 = s->x / iw, u1 = (s->x + s->width) / iw;
    const float vTop = s->y / ih, vBottom = (s->y + s->height) / ih;

    if (type == SpriteType::Filled) {
        const float fill = Clamp01(fillAmount);
        if (fill <= 0) return;
        AppendQuad(ctx, out, lo, {lo.x + (hi.x - lo.x) * fill, hi.y}, {u0, vTop},
                   {u0 + (u1 - u0) * fill, vBottom}, &image, spriteName, color, color);
        return;
    }
    const SpriteBorder& b = s->border;
    if (type == SpriteType::Simple || (b.left == 0 && b.right == 0 && b.top == 0 && b.bottom == 0)) {
        AppendQuad(ctx, out, lo, hi, {u0, vTop}, {u1, vBottom}, &image, spriteName, color, color);
        return;
    }
    // Sliced: the border keeps one canvas unit per pixel, shrunk when the widget is smaller.
    float l = static_cast<float>(b.left), r = static_cast<float>(b.right);
    float bt = static_cast<float>(b.bottom), t = static_cast<float>(b.top);
    const float w = hi.x - lo.x, h = hi.y - lo.y;
    // Both borders shrink by one factor, keeping their proportions: 20 + 20 in a width of 30 gives
    // 15 + 15 and leaves the middle column empty.
    if (l + r > w && l + r > 0) {
        const float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (bt + t > h && bt + t > 0) {
        const float k = h / (bt + t);
        bt *= k;
        t *= k;
    }
    const float xs[4] = {lo.x, lo.x + l, hi.x - r, hi.x};
    const float ys[4] = {lo.y, lo.y + bt, hi.y - t, hi.y};
    // Texture cuts use the full border even when the drawn one was shrunk, so corners are scaled
    // down rather than cropped.
    const float us[4] = {u0, (s->x + b.left) / iw, (s->x + s->width - b.right) / iw, u1};
    // Image rows run downwards: the canvas bottom maps to the sprite's last row.
    const float vs[4] = {vBottom, (s->y + s->height - b.bottom) / ih, (s->y + b.top) / ih, vTop};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            // Rows count upwards from the canvas bottom, so a cell's upper texture edge is at row
            // + 1 and its lower one at row.
            AppendQuad(ctx, out, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row + 1]},
                       {us[col + 1], vs[row]}, &image, spriteName, color, color);
        }
}

}  // namespace engine
