// CPU glyph atlas: glyphs rasterised on first use and packed (RectPacker) into one 8-bit page
// whose width is fixed and whose height doubles on demand. Glyph rectangles are kept in page
// pixels, so growing the page never moves a glyph; UVs are derived against the current size.
// The renderer uploads the page again whenever Version() changes. Main thread only.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RectPacker.h"
#include "engine/render/Font.h"

namespace engine {

struct AtlasGlyph {
    int x = 0, y = 0;           // top-left of the bitmap in the page
    int width = 0, height = 0;  // 0 for blank glyphs (space) and glyphs that did not fit
    int left = 0, top = 0;      // bitmap offset from the pen on the baseline; top counts upwards
};

class GlyphAtlas {
  public:
    static constexpr int kMaxPixelSize = 1024;
    // How far (page pixels) an outline drawn from a glyph's own rectangle may reach round it: every
    // glyph has empty page round it for twice that and a pixel more (filtering), all that an
    // outline's samples read outside the glyph.
    static constexpr int kOutlineReach = 2;

    explicit GlyphAtlas(int width = 1024, int initialHeight = 256, int maxHeight = 8192);

    // A glyph (by index in font, as shaping gives it) at pixelSize, rasterised and packed on
    // first use.
    const AtlasGlyph& Glyph(const Font& font, uint32_t glyph, int pixelSize);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Coverage bytes, Width() * Height(), first row at the top.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Changes whenever a glyph is added or the page grows.
    uint64_t Version() const { return version_; }
    size_t GlyphCount() const { return glyphs_.size(); }
    // (u0, v0, u1, v1) of a glyph against the page's current size; v0 is the top row.
    Vec4 Uv(const AtlasGlyph& g) const;

    // The atlas the renderer draws UI, overlay and 3D text from.
    static GlyphAtlas& Shared();

  private:
    static constexpr int kGap = 2 * kOutlineReach + 1;  // empty pixels between glyphs and round the page

    bool Place(int w, int h, int& x, int& y);

    int width_, height_, maxHeight_;
    std::vector<uint8_t> pixels_;
    RectPacker packer_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    uint64_t version_ = 1;
    bool reportedFull_ = false;
};

}  // namespace engine
