/*
 * Rasterises a glyph the first time a font, size and index are asked for, copies its coverage into
 * one shared page and remembers the rectangle. Glyph looks in the map first and calls Place only
 * for a bitmap with pixels; Place reserves the room and grows the page.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// The packer gets the full maximum height at once, so growing the page needs no repacking.
GlyphAtlas::GlyphAtlas(int width, int initialHeight, int maxHeight)
    : width_(std::max(16, width)),
      height_(std::max(16, initialHeight)),
      maxHeight_(std::max(height_, maxHeight)),
      pixels_(size_t(width_) * height_, 0),
      packer_(width_ - kGap, maxHeight_ - kGap) {}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

Vec4 GlyphAtlas::Uv(const AtlasGlyph& g) const {
    const float w = float(width_), h = float(height_);
    return {g.x / w, g.y / h, (g.x + g.width) / w, (g.y + g.height) / h};
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    // Each glyph's room starts with the gap, and the packer's page stops a gap short of the edges.
    if (!packer_.Pack(w + kGap, h + kGap, x, y)) return false;
    x += kGap;
    // The packer's height limit leaves a gap below, so the growth loop always ends by maxHeight_.
    y += kGap;
    while (y + h + kGap > height_) height_ = std::min(height_ * 2, maxHeight_);
    pixels_.resize(size_t(width_) * height_, 0);  // rows are appended; existing glyphs stay put
    return true;
}

const AtlasGlyph& GlyphAtlas::Glyph(const Font& font, uint32_t glyphIndex, int pixelSize) {
    // The clamp also keeps the size within its 11 key bits, clear of the font serial above them:
    // size 24 and glyph 65 give a low half of 24 x 2^21 + 65 = 50331713.
    pixelSize = std::clamp(pixelSize, 0, kMaxPixelSize);
    // Glyph indices are 16-bit in every font format FreeType reads.
    const uint64_t key =
        uint64_t(font.Serial()) << 32 | uint64_t(pixelSize) << 21 | (uint64_t(glyphIndex) & 0x1FFFFF);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;

    AtlasGlyph glyph;
    const GlyphBitmap bitmap = font.Rasterize(glyphIndex, pixelSize);
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.height > 0) {
        int x = 0, y = 0;
        if (Place(bitmap.width, bitmap.height, x, y)) {
            glyph.x = x;
            glyph.y = y;
            glyph.width = bitmap.width;
            glyph.height = bitmap.height;
            for (int row = 0; row < bitmap.height; ++row)
                std::copy_n(&bitmap.pixels[size_t(row) * bitmap.width], bitmap.width,
                            &pixels_[size_t(y + row) * width_ + x]);
            ++version_;
        } else if (!reportedFull_) {
            reportedFull_ = true;
            Log::Write("glyph atlas full at " + std::to_string(width_) + "x" + std::to_string(height_) +
                       ": further glyphs are not drawn");
        }
    }
    // Blank and unplaced glyphs are stored too, so they are not rasterised again. The reference
    // survives later insertions, as unordered_map does not move its elements.
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
