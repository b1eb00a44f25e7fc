#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/FontCache.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

// Walks the text once, calling place(codepoint, pen64, line) for every drawn character.
template <typename Place>
Vec2 WalkText(const Font& font, std::string_view utf8, int pixelSize, Place&& place) {
    if (utf8.empty() || pixelSize <= 0) return {0, 0};
    int64_t widest = 0, pen = 0;
    int lines = 1;
    char32_t previous = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = DecodeNextCodepoint(utf8, pos);
        if (c == '\r') continue;
        if (c == '\n') {
            widest = std::max(widest, pen);
            pen = 0;
            previous = 0;
            ++lines;
            continue;
        }
        if (previous != 0) pen += font.Kerning64(previous, c, pixelSize);
        place(c, pen, lines - 1);
        pen += font.Advance64(c, pixelSize);
        previous = c;
    }
    widest = std::max(widest, pen);
    return {float(widest) / 64.0f, float(lines) * font.Line(pixelSize).lineHeight};
}

}  // namespace

Vec2 MeasureText(const Font& font, std::string_view utf8, int pixelSize) {
    return WalkText(font, utf8, pixelSize, [](char32_t, int64_t, int) {});
}

Vec2 MeasureText(std::string_view utf8, int pixelSize) {
    return MeasureText(FontCache::Default(), utf8, pixelSize);
}

Vec2 LayoutText(const Font& font, std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& out) {
    out.clear();
    const LineMetrics line = font.Line(pixelSize);
    return WalkText(font, utf8, pixelSize, [&](char32_t c, int64_t pen64, int lineIndex) {
        out.push_back({c, float(pen64) / 64.0f, line.ascender + float(lineIndex) * line.lineHeight});
    });
}

}  // namespace engine
