#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/FontCache.h"

namespace engine {

namespace {

// Walks the text once, line by line, calling place(glyph, pen64, rise64, line) for every shaped
// glyph. Each line is shaped whole ('\r' splits it into pieces shaped apart and is not drawn).
template <typename Place>
Vec2 WalkText(const Font& font, std::string_view utf8, int pixelSize, Place&& place) {
    if (utf8.empty() || pixelSize <= 0) return {0, 0};
    thread_local std::vector<ShapedGlyph> shaped;  // keeps its capacity: no allocation per label
    int64_t widest = 0, pen = 0;
    int line = 0;
    size_t start = 0;
    while (true) {
        const size_t end = std::min(utf8.find_first_of("\r\n", start), utf8.size());
        font.Shape(utf8.substr(start, end - start), pixelSize, shaped);
        for (const ShapedGlyph& g : shaped) {
            place(g.glyph, pen + g.xOffset64, g.yOffset64, line);
            pen += g.xAdvance64;
        }
        if (end == utf8.size()) break;
        if (utf8[end] == '\n') {
            widest = std::max(widest, pen);
            pen = 0;
            ++line;
        }
        start = end + 1;
    }
    widest = std::max(widest, pen);
    return {float(widest) / 64.0f, float(line + 1) * font.Line(pixelSize).lineHeight};
}

}  // namespace

Vec2 MeasureText(const Font& font, std::string_view utf8, int pixelSize) {
    return WalkText(font, utf8, pixelSize, [](uint32_t, int64_t, int32_t, int) {});
}

Vec2 MeasureText(std::string_view utf8, int pixelSize) {
    return MeasureText(FontCache::Default(), utf8, pixelSize);
}

Vec2 LayoutText(const Font& font, std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& out) {
    out.clear();
    const LineMetrics line = font.Line(pixelSize);
    return WalkText(font, utf8, pixelSize, [&](uint32_t glyph, int64_t pen64, int32_t rise64, int lineIndex) {
        out.push_back({glyph, float(pen64) / 64.0f,
                       line.ascender + float(lineIndex) * line.lineHeight - float(rise64) / 64.0f});
    });
}

}  // namespace engine
