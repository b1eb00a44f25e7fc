/*
 * Asks engine::GlyphAtlas for glyphs of the default font and checks where they land: apart from
 * each other, unmoved when the page grows, and dropped with a single log line when it is full. A
 * repeated request must return the earlier entry. PageHoldsBitmap checks the pixels themselves by
 * rasterising the glyph again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Utf8.h"

namespace {

using engine::AtlasGlyph;
using engine::GlyphAtlas;

// Edges that only touch do not overlap: with x 0, width 10 beside x 10, the test 10 < 10 fails.
bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The glyph's pixels in the page equal a fresh rasterisation.
bool PageHoldsBitmap(const GlyphAtlas& atlas, const AtlasGlyph& g, char32_t c, int size) {
    const engine::Font& font = engine::FontCache::Default();
    const auto bitmap = font.Rasterize(font.GlyphIndex(c), size);
    // The sizes must match before the loops run, as they index the fresh bitmap by the atlas
    // glyph's width and height.
    if (bitmap.width != g.width || bitmap.height != g.height) return false;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (atlas.Pixels()[size_t(g.y + y) * atlas.Width() + g.x + x] !=
                bitmap.pixels[size_t(y) * g.width + x])
                return false;
    return true;
}

TEST(GlyphAtlas, PacksGlyphsWithoutOverlapAndReusesThem) {
    GlyphAtlas atlas(256, 64, 4096);
    const engine::Font& font = engine::FontCache::Default();
    const std::u32string text =
        engine::DecodeUtf8("Settings \xE8\xAE\xBE\xE7\xBD\xAE\xE9\x80\x9F\xE5\xBA\xA6 AVW 0123456789");
    std::vector<AtlasGlyph> placed;
    for (int size : {14, 24, 40}) {
        for (char32_t c : text) {
            const AtlasGlyph& g = atlas.Glyph(font, font.GlyphIndex(c), size);
            if (c == U' ') {
                EXPECT_EQ(g.width, 0);
                continue;
            }
            ASSERT_GT(g.width, 0);
            EXPECT_LE(g.x + g.width, atlas.Width());
            EXPECT_LE(g.y + g.height, atlas.Height());
            // Stores a copy, so the boxes compared below are those handed out at the time of
            // placing, across all three sizes.
            placed.push_back(g);
        }
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i].x == placed[j].x && placed[i].y == placed[j].y) continue;  // one glyph asked twice
            EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << " and " << j;
        }
    }

    const size_t count = atlas.GlyphCount();
    const uint64_t version = atlas.Version();
    // The loop already placed S at 24, so this must be a plain lookup that leaves count and
    // version alone.
    const AtlasGlyph& again = atlas.Glyph(font, font.GlyphIndex(U'S'), 24);
    EXPECT_EQ(atlas.GlyphCount(), count);
    EXPECT_EQ(atlas.Version(), version);
    EXPECT_TRUE(PageHoldsBitmap(atlas, again, U'S', 24));
}

TEST(GlyphAtlas, GrowingKeepsEarlierGlyphsInPlace) {
    GlyphAtlas atlas(128, 32, 1024);
    const engine::Font& font = engine::FontCache::Default();
    // A copy, because a reference could follow the atlas's entry and hide a move.
    const AtlasGlyph first = atlas.Glyph(font, font.GlyphIndex(U'\u8BBE'), 28);  // 设
    const int heightBefore = atlas.Height();
    const std::u32string text =
        engine::DecodeUtf8("\xE7\xBD\xAE\xE9\x80\x9F\xE5\xBA\xA6\xE8\xBD\xA6\xE6\x89\x8B");  // 置速度车手
    for (char32_t c : text) atlas.Glyph(font, font.GlyphIndex(c), 28);
    EXPECT_GT(atlas.Height(), heightBefore);
    const AtlasGlyph& same = atlas.Glyph(font, font.GlyphIndex(U'\u8BBE'), 28);
    EXPECT_EQ(same.x, first.x);
    EXPECT_EQ(same.y, first.y);
    EXPECT_TRUE(PageHoldsBitmap(atlas, same, U'\u8BBE', 28));
    // Growth changes the divisor even though the glyph stays put: a bottom edge at row 32 is 1.0
    // on a page 32 high but 0.5 at 64. Coordinates must therefore be taken again after growth.
    const engine::Vec4 uv = atlas.Uv(same);
    EXPECT_FLOAT_EQ(uv.w, float(same.y + same.height) / atlas.Height());
}

TEST(GlyphAtlas, FullPageDrawsNothingAndSaysSoOnce) {
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    GlyphAtlas atlas(64, 16, 64);
    const engine::Font& font = engine::FontCache::Default();
    int dropped = 0;
    for (char32_t c = U'\u4E00'; c < U'\u4E40'; ++c)
        if (atlas.Glyph(font, font.GlyphIndex(c), 30).width == 0) ++dropped;
    // Restored before the checks, since a failed ASSERT returns at once and would leave a sink
    // that refers to the destroyed lines.
    engine::Log::SetSink(std::move(previous));
    EXPECT_GT(dropped, 0);
    EXPECT_LE(atlas.Height(), 64);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("glyph atlas full"), std::string::npos);
}

}  // namespace
