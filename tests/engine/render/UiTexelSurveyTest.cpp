/*
 * Surveys a rectangle of a 32 x 32 grey picture that has one odd texel, and checks when the answer
 * may be a single colour. The table test moves the odd texel round the rectangle's edges under
 * both wrap modes, on plain and on packed pixels. The other two keep one survey alive over several
 * reads: it must notice that the picture changed, yet must not read again for rectangles it has
 * already answered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/UiTexelSurvey.h"

using namespace engine;

namespace {

constexpr uint8_t kGrey[4] = {51, 102, 153, 255};

// 32 x 32 of kGrey but for one texel at (x, y) of the given colour.
std::vector<uint8_t> GreyWithOne(int x, int y, const uint8_t (&odd)[4]) {
    std::vector<uint8_t> px;
    for (int i = 0; i < 32 * 32; ++i) px.insert(px.end(), kGrey, kGrey + 4);
    // Rows lie one after another, four bytes a texel: (5, 5) starts at byte (5 * 32 + 5) * 4 =
    // 660. Both coordinates must be within 0 to 31.
    std::copy(odd, odd + 4, &px[size_t(y * 32 + x) * 4]);
    return px;
}

}  // namespace

TEST(UiTexelSurvey, FindsOneColourOnlyWhereEveryTexelFilteringReadsIsThatColour) {
    // Each differs from the grey by one level in one channel, so a survey that allowed any
    // tolerance would fail.
    const uint8_t greener[4] = {51, 103, 153, 255}, fainter[4] = {51, 102, 153, 254};
    struct Case {
        const char* name;
        int oddX, oddY;
        const uint8_t* odd;
        bool repeat;
        // The far ends are exclusive: 2 to 10 covers texels 2 to 9. Filtering at the edge also
        // blends in the neighbour, so an odd texel at 10 spoils the answer and one at 11 does not.
        int x0, y0, x1, y1;  // texels under the quad
        bool uniform;
        uint8_t leastAlpha;
    };
    const Case cases[] = {
        {"away from the odd texel", 20, 20, greener, false, 2, 2, 10, 10, true, 255},
        {"a colour a level off, under the quad", 5, 5, greener, false, 2, 2, 10, 10, false, 255},
        {"an alpha a level off, under the quad", 5, 5, fainter, false, 2, 2, 10, 10, false, 254},
        {"one texel beyond the right edge", 10, 5, greener, false, 2, 2, 10, 10, false, 255},
        {"two texels beyond the right edge", 11, 5, greener, false, 2, 2, 10, 10, true, 255},
        {"clamped: the edge is read again", 31, 5, greener, false, 24, 2, 32, 10, false, 255},
        {"wrapped: the far edge is read", 0, 5, fainter, true, 24, 2, 32, 10, false, 254},
        {"clamped: the far edge is not", 0, 5, fainter, false, 24, 2, 32, 10, true, 255},
    };
    // A packed picture (a UI page on the GPU) reads the same, row by row, and stays packed.
    for (const bool packed : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (packed ? ", packed" : ""));
            // GreyWithOne takes a reference to an array of four, which the table's plain pointer
            // cannot bind to.
            uint8_t odd[4];
            std::copy(c.odd, c.odd + 4, odd);
            Texture t(32, 32, GreyWithOne(c.oddX, c.oddY, odd));
            // For a quad ending at 32 the neighbour past the edge is texel 0 when repeating and
            // texel 31 again when clamping.
            t.wrap = c.repeat ? TextureWrap::Repeat : TextureWrap::Clamp;
            if (packed) t.PackPixels();
            UiTexelSurvey survey;
            const TexelSurvey s = survey.Read(t, {c.x0 / 32.0f, c.y0 / 32.0f}, {c.x1 / 32.0f, c.y1 / 32.0f});
            EXPECT_EQ(s.uniform, c.uniform);
            EXPECT_EQ(s.leastAlpha, c.leastAlpha);
            if (c.uniform) {
                EXPECT_EQ(s.colour, Color(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1));
            }
            // Reading must leave the picture in the form it was in.
            EXPECT_EQ(t.PackedPixels() != nullptr, packed);
        }
}

TEST(UiTexelSurvey, ReadsAPictureAgainOnceItChanges) {
    const uint8_t red[4] = {255, 0, 0, 255};
    Texture t(32, 32, GreyWithOne(30, 30, red));
    UiTexelSurvey survey;
    // About texels 3 to 16 on both axes: (30, 30) is well outside, (8, 8) inside.
    const Vec2 uvMin{0.1f, 0.1f}, uvMax{0.5f, 0.5f};
    EXPECT_TRUE(survey.Read(t, uvMin, uvMax).uniform);
    // Same texture object, survey and rectangle as before, so an answer kept without regard to the
    // change would still say uniform.
    t.SetPixels(32, 32, GreyWithOne(8, 8, red));
    EXPECT_FALSE(survey.Read(t, uvMin, uvMax).uniform);
    // Packed by a renderer, then changed in part (a sprite drawn into the UI page): the new pixels
    // are read, not the runs packed before.
    t.PackPixels();
    auto px = std::make_shared<std::vector<uint8_t>>(GreyWithOne(8, 8, red));
    std::copy(kGrey, kGrey + 4, &(*px)[size_t(8 * 32 + 8) * 4]);
    // The rectangle names the one texel that went back to grey. Runs left from the packing would
    // still hold red there.
    t.SetPixels(px, {{8, 8, 1, 1}});
    EXPECT_TRUE(survey.Read(t, uvMin, uvMax).uniform);
}

TEST(UiTexelSurvey, KeepsWhatItReadWhileAFewRectanglesAreAskedInTurn) {
    const uint8_t red[4] = {255, 0, 0, 255};
    Texture t(32, 32, GreyWithOne(30, 30, red));
    UiTexelSurvey survey;
    for (int round = 0; round < 5; ++round)
        for (int i = 0; i < 4; ++i) survey.Read(t, {i / 32.0f, 0}, {(i + 8) / 32.0f, 0.5f});
    // Twenty calls over four rectangles: the sixteen repeats must be answered from what was kept.
    EXPECT_EQ(survey.reads(), 4);
}
