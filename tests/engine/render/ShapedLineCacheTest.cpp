// A font keeps the lines it shaped lately: what it hands back from there must be exactly what
// shaping the line afresh gives, at the size asked for, however many other lines came between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontCache.h"
#include "engine/render/ShapedLineCache.h"

namespace {
using engine::ShapedGlyph;

std::vector<ShapedGlyph> Shaped(const engine::Font& font, const std::string& line, int size) {
    std::vector<ShapedGlyph> out;
    font.Shape(line, size, out);
    return out;
}

void ExpectSame(const std::vector<ShapedGlyph>& got, const std::vector<ShapedGlyph>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("glyph " + std::to_string(i));
        EXPECT_EQ(got[i].glyph, want[i].glyph);
        EXPECT_EQ(got[i].cluster, want[i].cluster);
        EXPECT_EQ(got[i].xAdvance64, want[i].xAdvance64);
        EXPECT_EQ(got[i].xOffset64, want[i].xOffset64);
        EXPECT_EQ(got[i].yOffset64, want[i].yOffset64);
    }
}
}  // namespace

TEST(ShapedLineCache, AKeptLineShapesAsAFreshOneAtItsOwnSize) {
    const engine::Font& font = engine::FontCache::Default();
    struct Line {
        std::string text;
        int size;
    };
    const Line lines[] = {
        {"Top Speed: 237 km/h", 24},
        {"Top Speed: 237 km/h", 40},           // the same text at another size
        {"\xE8\xAE\xBE\xE7\xBD\xAE 120", 32},  // Han then digits: two runs
        {"x", 12},
        {"A line longer than the room a slot starts with, so its slot grows to hold it", 20},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text + " at " + std::to_string(line.size));
        const auto fresh = Shaped(*engine::Font::Load(engine::kDefaultFontPath), line.text, line.size);
        ExpectSame(Shaped(font, line.text, line.size), fresh);
        ExpectSame(Shaped(font, line.text, line.size), fresh);  // from the kept lines
        // More lines than the table holds: every slot is taken over at least once.
        for (size_t i = 0; i < 2 * engine::ShapedLineCache::kSlots; ++i)
            Shaped(font, std::to_string(i), line.size);
        ExpectSame(Shaped(font, line.text, line.size), fresh);
    }
}
