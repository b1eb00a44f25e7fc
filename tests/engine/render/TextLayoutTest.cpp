#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiDrawList.h"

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

// A file that is there but is no font, or only the start of one, is an error naming the file,
// and the file is not left open behind it.
TEST(TextLayout, AFileThatIsNoFontIsAnErrorAndIsClosed) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lanesplit-font-test";
    std::filesystem::create_directories(dir);
    std::ifstream real(engine::kDefaultFontPath, std::ios::binary);
    const std::string head(std::istreambuf_iterator<char>(real), {});
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.ttf", ""},
        {"text.ttf", "not a font at all, only words\n"},
        {"cut.ttc", head.substr(0, 4096)},
    };
    auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / c.name).string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        try {
            engine::Font::Load(path);
            ADD_FAILURE() << "no error";
        } catch (const engine::FontLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(openFiles(), before);
    std::filesystem::remove_all(dir);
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

TEST(TextLayout, KerningPullsPairsTogetherButNotAcrossLines) {
    const float pair = MeasureText("AV", 40).x;
    EXPECT_LT(pair, MeasureText("A", 40).x + MeasureText("V", 40).x);
    EXPECT_EQ(MeasureText("A\nV", 40).x, MeasureText("A", 40).x);
}

// Measuring and drawing take the same shaped glyphs: the layout draws exactly what was shaped,
// each glyph where the advances before it end, and the last one ends at the measured width.
TEST(TextLayout, LayoutDrawsTheShapedGlyphsAndEndsAtTheMeasuredWidth) {
    const engine::Font& font = FontCache::Default();
    const std::string mixed = std::string("AVA ") + kChinese + " 237 km/h";
    for (const std::string& text : {std::string(kChinese), std::string(kLatin), mixed}) {
        SCOPED_TRACE(text);
        std::vector<engine::ShapedGlyph> shaped;
        font.Shape(text, 20, shaped);
        std::vector<engine::PlacedGlyph> glyphs;
        const engine::Vec2 size = engine::LayoutText(font, text, 20, glyphs);
        EXPECT_EQ(size, MeasureText(text, 20));
        ASSERT_EQ(glyphs.size(), shaped.size());
        int64_t pen64 = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_EQ(glyphs[i].glyph, shaped[i].glyph) << i;
            EXPECT_FLOAT_EQ(glyphs[i].penX, float(pen64 + shaped[i].xOffset64) / 64.0f) << i;
            EXPECT_FLOAT_EQ(glyphs[i].baselineY, font.Line(20).ascender) << i;
            pen64 += shaped[i].xAdvance64;
        }
        EXPECT_FLOAT_EQ(float(pen64) / 64.0f, size.x);

        engine::UiDrawList list;
        EXPECT_EQ(list.AddText(text, {0, 0}, 20, engine::Color::White(), 0), size);
    }
}

// A line mixing Chinese and Latin is shaped run by run: each run as it would be alone, so the
// Latin run keeps its kerning inside a Chinese label.
TEST(TextLayout, MixedChineseAndLatinShapesEachScriptRunAsItsOwn) {
    const std::string chinese = "\xE8\xAE\xBE\xE7\xBD\xAE";  // 设置
    EXPECT_EQ(MeasureText(chinese + "AV", 40).x, MeasureText(chinese, 40).x + MeasureText("AV", 40).x);
    EXPECT_EQ(MeasureText("AV" + chinese, 40).x, MeasureText("AV", 40).x + MeasureText(chinese, 40).x);
    EXPECT_LT(MeasureText(chinese + "AV", 40).x,
              MeasureText(chinese, 40).x + MeasureText("A", 40).x + MeasureText("V", 40).x);
}

// The game's own font has no ligatures; a font that has them shows the layout follows the
// shaper's glyphs, not the characters.
TEST(TextLayout, LigaturesDrawOneGlyphForSeveralCharacters) {
    const engine::Font& font = FontCache::Get("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0);
    std::vector<engine::PlacedGlyph> glyphs;
    const engine::Vec2 size = engine::LayoutText(font, "ffi", 30, glyphs);
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_NE(glyphs[0].glyph, font.GlyphIndex(U'f'));
    EXPECT_EQ(size, MeasureText(font, "ffi", 30));
    EXPECT_LT(size.x, MeasureText(font, "f", 30).x * 2 + MeasureText(font, "i", 30).x);
}

}  // namespace
