/*
 * Checks which output rectangles the UI hides so completely that the scene beneath them need not
 * show. Quads are built through the real draw list, some are then altered by hand, and the
 * finder's rectangles are compared as text. Opacity comes from colour alpha, from stacked layers
 * and from the texels a quad samples, so a survey of texture contents is passed along with each
 * search. The later tests cover scaling from canvas to output and a texture whose pixels change
 * between two searches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/UiSceneCover.h"

using namespace engine;

namespace {

constexpr int kWidth = 640, kHeight = 360;

// 256 x 256 opaque white with one clear texel at (30, 128).
std::shared_ptr<Texture> SheetWithAHole() {
    std::vector<uint8_t> px(256 * 256 * 4, 255);
    // Four bytes a texel, alpha last: this clears the alpha of column 30, row 128 and nothing
    // else.
    px[(128 * 256 + 30) * 4 + 3] = 0;
    auto t = std::make_shared<Texture>(256, 256, std::move(px));
    t->wrap = TextureWrap::Clamp;
    return t;
}

// uv of texel columns [x0, x1) and rows [y0, y1) of a 256 x 256 texture.
UiQuad Sprite(const UiRect& r, const Texture& t, int x0, int y0, int x1, int y1, float alpha = 1) {
    // Goes through the draw list so the quad has the fields a real UI quad would have; texel 32
    // becomes uv 0.125.
    UiDrawList list;
    list.AddTexture(r, t, {1, 1, 1, alpha}, 0, nullptr, {x0 / 256.0f, y0 / 256.0f},
                    {x1 / 256.0f, y1 / 256.0f});
    return list.quads[0];
}

UiQuad Plain(const UiRect& r, float alpha) {
    UiDrawList list;
    list.AddRect(r, {0.1f, 0.1f, 0.2f, alpha}, 0);
    return list.quads[0];
}

std::string Describe(const std::vector<PixelRect>& rects) {
    std::string s;
    // Comparing text makes a failure readable, and also makes the order and number of rectangles
    // matter.
    for (const PixelRect& r : rects)
        s += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
             std::to_string(r.height) + "; ";
    return s.empty() ? "none" : s;
}

}  // namespace

TEST(UiSceneCover, HidesTheSceneOnlyUnderWhatLetsNothingThrough) {
    const auto sheet = SheetWithAHole();
    const UiRect panel{100.4f, 50.6f, 200, 100};  // whole pixels 101..299 x 51..149
    // Pixels covered in part do not count: 100.4 rounds up to 101 and the right edge 300.4 down to
    // 300, which leaves 199 columns.
    const PixelRect panelPixels{101, 51, 199, 99};
    UiQuad rotated = Plain(panel, 1);
    // Moving one corner slants two edges, so the quad no longer fills an upright rectangle.
    rotated.corners[1].y += 3;
    UiQuad fading = Plain(panel, 1);
    fading.gradient = true;
    fading.colorTop.a = 0.5f;
    UiQuad clipped = Plain({0, 0, 300, 300}, 1);
    clipped.clip = true;
    clipped.scissor = {50.5f, 60.5f, 100, 100};  // the UI pass scissors 50..151 x 60..161
    UiQuad glyph = Plain(panel, 1);
    glyph.fill = UiFill::Glyph;

    struct Case {
        const char* name;
        std::vector<UiQuad> quads;
        std::vector<PixelRect> hidden;
    };
    // Stacked layers multiply what they let through: 95 % under 98 % leaves 0.05 x 0.02 = 0.1 %
    // and hides, 90 % under 98 % leaves 0.2 % and does not. The shrunk sprite squeezes 68 texel
    // columns into 65 pixels, so mip level 1 is read as well; there column 15 merges columns 30
    // and 31, and filtering at the sprite's left edge reaches it.
    const Case cases[] = {
        {"an opaque panel, its whole pixels", {Plain(panel, 1)}, {panelPixels}},
        {"a panel at 99 % lets the scene through", {Plain(panel, 0.99f)}, {}},
        {"too small to be worth it", {Plain({10, 10, 60, 60}, 1)}, {}},
        {"a turned quad", {rotated}, {}},
        {"a gradient to half alpha", {fading}, {}},
        {"glyphs cover only their strokes", {glyph}, {}},
        {"cut to its scissor", {clipped}, {{50, 60, 101, 101}}},
        {"cut to the output", {Plain({500, 300, 400, 400}, 1)}, {{500, 300, 140, 60}}},
        {"a 95 % dimmer alone shows the scene", {Plain({-10, -10, 700, 400}, 0.95f)}, {}},
        {"a 98 % panel on a 95 % dimmer hides it",
         {Plain({-10, -10, 700, 400}, 0.95f), Plain(panel, 0.98f)},
         {panelPixels}},
        {"a 98 % panel on a 90 % dimmer does not",
         {Plain({-10, -10, 700, 400}, 0.9f), Plain(panel, 0.98f)},
         {}},
        {"a panel inside another counts once, either order",
         {Plain(panel, 1), Plain({0, 0, 640, 360}, 1), Plain(panel, 1)},
         {{0, 0, 640, 360}}},
        {"opaque texels under the quad", {Sprite(panel, *sheet, 32, 100, 100, 200)}, {panelPixels}},
        {"a see-through texel under the quad", {Sprite(panel, *sheet, 0, 100, 100, 200)}, {}},
        {"a see-through texel one beyond, which filtering reads",
         {Sprite(panel, *sheet, 31, 100, 100, 200)},
         {}},
        {"opaque texels at half alpha", {Sprite(panel, *sheet, 32, 100, 100, 200, 0.5f)}, {}},
        {"shrunk, so a smaller mip level mixes in the clear texel",
         {Sprite({100, 50, 65, 98}, *sheet, 32, 100, 100, 200)},
         {}},
    };
    UiSceneCover cover;
    UiTexelSurvey texels;
    // Reused for each case, so rectangles left over from the case before would show up as a
    // mismatch.
    std::vector<PixelRect> hidden;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiDrawList ui;
        ui.canvasSize = {kWidth, kHeight};
        ui.quads = c.quads;
        cover.Find(ui, kWidth, kHeight, texels, hidden);
        EXPECT_EQ(Describe(hidden), Describe(c.hidden));
    }
}

TEST(UiSceneCover, ScalesTheCanvasOntoTheOutput) {
    UiDrawList ui;
    // The scale is 1280 / 1152 = 10 / 9, which puts 576 at 640 and 864 at 960. The edges fall
    // exactly on pixel borders, so a rounding slip in the scaling could cost a row or column.
    ui.canvasSize = {1152, 648};
    ui.AddRect({576, 324, 288, 162}, Color::White(), 0);  // a quarter of the canvas, bottom right
    UiSceneCover cover;
    UiTexelSurvey texels;
    std::vector<PixelRect> hidden;
    cover.Find(ui, 1280, 720, texels, hidden);
    EXPECT_EQ(Describe(hidden), Describe({{640, 360, 320, 180}}));
}

TEST(UiSceneCover, ReadsAPictureAgainOnceItChanges) {
    std::vector<uint8_t> opaque(256 * 256 * 4, 255);
    Texture picture(256, 256, opaque);
    UiDrawList ui;
    ui.canvasSize = {kWidth, kHeight};
    ui.quads.push_back(Sprite({0, 0, 300, 300}, picture, 0, 0, 256, 256));
    UiSceneCover cover;
    // The same survey serves both searches; a new one for the second could not show a stale
    // answer.
    UiTexelSurvey texels;
    std::vector<PixelRect> hidden;
    cover.Find(ui, kWidth, kHeight, texels, hidden);
    EXPECT_EQ(hidden.size(), 1u);

    opaque[(100 * 256 + 100) * 4 + 3] = 10;  // a window in the middle of the same picture
    // Same texture object and same size, so the changed contents are the one thing that can alter
    // the result.
    picture.SetPixels(256, 256, opaque);
    cover.Find(ui, kWidth, kHeight, texels, hidden);
    EXPECT_EQ(Describe(hidden), "none");
}
