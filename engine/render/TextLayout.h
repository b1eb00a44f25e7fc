// Lays out UTF-8 text in one font at a pixel size: each line shaped by the font (Font::Shape),
// pen positions of each glyph and the printed size. Measuring and drawing walk the same code, so
// the measured size is exactly what is drawn. Lines break at '\n' only ('\r' is not drawn);
// coordinates are pixels from the top-left, y down.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace engine {

struct PlacedGlyph {
    uint32_t glyph = 0;   // glyph index in the font (what the shaper chose, ligatures included)
    float penX = 0;       // where the glyph's origin sits on the line, from the left edge
    float baselineY = 0;  // where its baseline sits, from the top edge (a mark may sit higher)
};

// Printed size: the widest line's shaped advance sum by the line count times the line height.
// Empty text is (0, 0); a trailing '\n' adds an empty line.
Vec2 MeasureText(const Font& font, std::string_view utf8, int pixelSize);
// MeasureText in the default font (FontCache::Default()).
Vec2 MeasureText(std::string_view utf8, int pixelSize);

// Fills out (cleared first; capacity is kept) with one entry per drawn character and returns
// the same size as MeasureText.
Vec2 LayoutText(const Font& font, std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& out);

}  // namespace engine
