#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/FontCache.h"

namespace {

using engine::FontCache;
using engine::MeasureText;

constexpr const char* kChinese = "\xE8\xAE\xBE\xE7\xBD\xAE\xE9\x80\x9F\xE5\xBA\xA6";  // 设置速度
constexpr const char* kLatin = "Top Speed: 237 km/h";

TEST(TextLayout, DefaultFontIsWenQuanYiMicroHei) {
    EXPECT_EQ(FontCache::Default().FamilyName(), "WenQuanYi Micro Hei");
    EXPECT_EQ(&FontCache::Default(), &FontCache::Get(engine::kDefaultFontPath, 0));
}

TEST(TextLayout, MissingFontNamesTheFile) {
    try {
        engine::Font::Load("/nonexistent/fonts/missing.ttc");
        FAIL() << "no error";
    } catch (const engine::FontLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts/missing.ttc"), std::string::npos);
    }
}

TEST(TextLayout, MeasureIsStableAndGrowsWithText) {
    for (const char* text : {kChinese, kLatin}) {
        const engine::Vec2 first = MeasureText(text, 24);
        EXPECT_EQ(first, MeasureText(text, 24)) << text;
        EXPECT_GT(first.x, 0) << text;
        const std::string longer = std::string(text) + text;
        EXPECT_GT(MeasureText(longer, 24).x, first.x) << text;
        EXPECT_GT(MeasureText(text, 32).x, first.x) << text;
    }
}

TEST(TextLayout, ChineseCharactersAreOneEmWideAndLinesStack) {
    // Every CJK ideograph in this font advances exactly one em.
    EXPECT_EQ(MeasureText(kChinese, 24).x, 4 * 24.0f);
    const float lineHeight = FontCache::Default().Line(24).lineHeight;
    EXPECT_GT(lineHeight, 24.0f);
    EXPECT_EQ(MeasureText(kChinese, 24).y, lineHeight);

    const std::string twoLines = std::string("\xE8\xAE\xBE\n") + kChinese;  // 设 / 设置速度
    EXPECT_EQ(MeasureText(twoLines, 24), engine::Vec2(4 * 24.0f, 2 * lineHeight));
    EXPECT_EQ(MeasureText("ab\n", 24).y, 2 * lineHeight);
    EXPECT_EQ(MeasureText("a\r\nb", 24), MeasureText("a\nb", 24));
    EXPECT_EQ(MeasureText("", 24), engine::Vec2(0, 0));
}

TEST(TextLayout, KerningPullsPairsTogether) {
    const engine::Font& font = FontCache::Default();
    EXPECT_LT(font.Kerning64(U'A', U'V', 40), 0);
    const float pair = MeasureText("AV", 40).x;
    EXPECT_LT(pair, MeasureText("A", 40).x + MeasureText("V", 40).x);
    const int32_t pen64 =
        font.Advance64(U'A', 40) + font.Kerning64(U'A', U'V', 40) + font.Advance64(U'V', 40);
    EXPECT_FLOAT_EQ(pair, pen64 / 64.0f);
    // Kerning never crosses a line break.
    EXPECT_EQ(MeasureText("A\nV", 40).x, MeasureText("A", 40).x);
}

TEST(TextLayout, LayoutEndsExactlyAtTheMeasuredWidth) {
    const engine::Font& font = FontCache::Default();
    std::vector<engine::PlacedGlyph> glyphs;
    const std::string text = std::string("AVA ") + kChinese;
    const engine::Vec2 size = engine::LayoutText(font, text, 20, glyphs);
    EXPECT_EQ(size, MeasureText(text, 20));
    ASSERT_EQ(glyphs.size(), 8u);
    const auto& last = glyphs.back();
    EXPECT_FLOAT_EQ(last.penX + font.Advance64(last.codepoint, 20) / 64.0f, size.x);
    EXPECT_FLOAT_EQ(glyphs[0].baselineY, font.Line(20).ascender);
}

}  // namespace
