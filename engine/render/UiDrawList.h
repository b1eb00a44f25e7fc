// The UI's draw list for one frame: quads in canvas pixels (origin top-left, y down) that the
// renderer scales onto the whole output. Each quad is a plain colour, a texture or a glyph of
// the glyph atlas, has a depth (higher depths draw over lower ones; equal depths keep the order
// they were added in) and may be clipped to a scissor rectangle. Colours carry the widget's
// alpha. Pointers and the atlas reference only need to live until the frame is rendered.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

enum class UiFill : uint8_t {
    Color,    // colour only
    Texture,  // texture RGBA times colour; uv in 0..1 (v = 0 at the texture's top row)
    Glyph,    // glyph atlas coverage times colour; uv in atlas pixels
    // The outline of a glyph: its coverage moved `outline` atlas pixels round it in eight
    // directions (as many copies blended in one colour), times colour; uv in atlas pixels. The
    // quad is the glyph's own grown by the outline (at most GlyphAtlas::kOutlineReach) each side.
    GlyphOutline,
};

struct UiQuad {
    // Corners in canvas pixels: top-left, top-right, bottom-right, bottom-left, so rotated and
    // scaled widgets need no extra fields.
    std::array<Vec2, 4> corners{};
    Vec2 uvMin{0, 0};  // at the top-left corner
    Vec2 uvMax{1, 1};  // at the bottom-right corner
    Color color = Color::White();
    // With gradient set, the top edge takes colorTop and the bottom edge color.
    bool gradient = false;
    Color colorTop = Color::White();
    UiFill fill = UiFill::Color;
    const Texture* texture = nullptr;  // UiFill::Texture only
    Vec2 outline{0, 0};                // UiFill::GlyphOutline only
    int depth = 0;
    bool clip = false;
    UiRect scissor;  // canvas pixels, used when clip is set
};

class UiDrawList {
  public:
    // The canvas size the quads are laid out in; the renderer maps it onto the whole output.
    Vec2 canvasSize{1152, 648};
    std::vector<UiQuad> quads;
    // The atlas UiFill::Glyph quads index into.
    GlyphAtlas* atlas = &GlyphAtlas::Shared();

    void Clear() { quads.clear(); }

    void AddRect(const UiRect& r, Color color, int depth, const UiRect* scissor = nullptr);
    void AddTexture(const UiRect& r, const Texture& texture, Color color, int depth,
                    const UiRect* scissor = nullptr, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    // Lays out utf8 (default font unless given) with its top-left at origin and adds one glyph
    // quad per visible glyph, rasterised into atlas at pixelSize and drawn scale times larger. Returns the
    // printed size in canvas pixels (MeasureText times scale).
    Vec2 AddText(std::string_view utf8, Vec2 origin, int pixelSize, Color color, int depth,
                 const UiRect* scissor = nullptr, float scale = 1, const Font* font = nullptr);

  private:
    std::vector<PlacedGlyph> layout_;  // reused between calls
};

// Appends the glyph quads of already laid-out text to out: origin is the text's top-left in the
// target space and scale multiplies pixel sizes. Shared by the UI, overlays and 3D text.
void AppendGlyphQuads(const std::vector<PlacedGlyph>& glyphs, const Font& font, int pixelSize,
                      GlyphAtlas& atlas, Vec2 origin, float scale, Color color, int depth,
                      const UiRect* scissor, std::vector<UiQuad>& out);

}  // namespace engine
