/*
 * Builds the quads of a UI frame. Rectangles, textures and glyphs all start from the same
 * axis-aligned quad and then differ in fill and uv. Text goes through LayoutText for pen
 * positions, then through the atlas for each glyph's bitmap box. Quads are appended in call order,
 * and depth is only recorded here, not sorted.
 */
#include "engine/render/UiDrawList.h"

#include <cmath>

#include "engine/render/FontCache.h"

namespace engine {

namespace {

// The scissor is copied into the quad, so the pointer need only last for the call; null leaves
// clipping off.
UiQuad RectQuad(const UiRect& r, Color color, int depth, const UiRect* scissor) {
    UiQuad q;
    q.corners = {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
                 Vec2{r.x, r.y + r.height}};
    q.color = color;
    q.depth = depth;
    if (scissor) {
        q.clip = true;
        q.scissor = *scissor;
    }
    return q;
}

}  // namespace

void UiDrawList::AddRect(const UiRect& r, Color color, int depth, const UiRect* scissor) {
    quads.push_back(RectQuad(r, color, depth, scissor));
}

void UiDrawList::AddTexture(const UiRect& r, const Texture& texture, Color color, int depth,
                            const UiRect* scissor, Vec2 uvMin, Vec2 uvMax) {
    UiQuad q = RectQuad(r, color, depth, scissor);
    q.fill = UiFill::Texture;
    q.texture = &texture;
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    quads.push_back(q);
}

Vec2 UiDrawList::AddText(std::string_view utf8, Vec2 origin, int pixelSize, Color color, int depth,
                         const UiRect* scissor, float scale, const Font* font) {
    const Font& f = font ? *font : FontCache::Default();
    const Vec2 size = LayoutText(f, utf8, pixelSize, layout_);
    AppendGlyphQuads(layout_, f, pixelSize, *atlas, origin, scale, color, depth, scissor, quads);
    return size * scale;
}

void AppendGlyphQuads(const std::vector<PlacedGlyph>& glyphs, const Font& font, int pixelSize,
                      GlyphAtlas& atlas, Vec2 origin, float scale, Color color, int depth,
                      const UiRect* scissor, std::vector<UiQuad>& out) {
    for (const PlacedGlyph& g : glyphs) {
        const AtlasGlyph& ag = atlas.Glyph(font, g.glyph, pixelSize);
        // Glyphs without a bitmap, such as a space, need no quad; their advance is already in the
        // later pen positions.
        if (ag.width == 0 || ag.height == 0) continue;
        // Whole pixels at scale 1 keep unscaled text crisp.
        float x = g.penX + float(ag.left), y = g.baselineY - float(ag.top);
        // Rounding happens before origin is added, so 10.4 becomes 10 but a fractional origin
        // still shifts the text off whole pixels.
        if (scale == 1) x = std::round(x), y = std::round(y);
        const UiRect r{origin.x + x * scale, origin.y + y * scale, ag.width * scale, ag.height * scale};
        UiQuad q = RectQuad(r, color, depth, scissor);
        q.fill = UiFill::Glyph;
        // These uvs are atlas pixels, not 0..1, and stay unscaled while the rectangle grows with
        // scale.
        q.uvMin = {float(ag.x), float(ag.y)};
        q.uvMax = {float(ag.x + ag.width), float(ag.y + ag.height)};
        out.push_back(q);
    }
}

}  // namespace engine
