/*
 * Feeds hand-made widget draw commands to the bridge and checks the quads that come out. Input
 * positions are measured from the canvas centre with y up, output positions from the top left with
 * y down. Commands that show a picture share a texture which the bridge keeps between conversions,
 * so those tests use one bridge for several calls. The text tests compare glyph quads with one
 * another, or with the same line converted alone, rather than with fixed positions.
 */
#include <gtest/gtest.h>

#include "engine/render/WidgetDrawBridge.h"
#include "engine/ui/UiImage.h"

using namespace engine;

namespace {
// Builds a quad in the input's corner order. The picture's origin goes to the top-left corner and
// its far end to the bottom-right, so it appears upright although y points up here.
UiDrawCommand Quad(Vec2 min, Vec2 max) {
    UiDrawCommand c;
    c.kind = UiDrawKind::Quad;
    c.corners[0] = {min.x, min.y};  // bottom-left
    c.corners[1] = {min.x, max.y};  // top-left
    c.corners[2] = {max.x, max.y};  // top-right
    c.corners[3] = {max.x, min.y};  // bottom-right
    c.uvs[1] = {0, 0};
    c.uvs[3] = {1, 1};
    return c;
}

// A list of one quad showing the picture.
WidgetDrawList PictureList(UiImage& picture) {
    WidgetDrawList in;
    in.canvasSize = {100, 100};
    UiDrawCommand q = Quad({0, 0}, {10, 10});
    // The command keeps a pointer, so the picture must outlive the list. It also lets a test paint
    // the picture and convert the same list again.
    q.image = &picture;
    in.commands.push_back(q);
    return in;
}
}  // namespace

TEST(WidgetDrawBridge, QuadsMoveToTopLeftCanvasCoordinatesWithTheirGradientAndClip) {
    WidgetDrawList in;
    in.canvasSize = {1152, 648};
    UiDrawCommand q = Quad({-100, -50}, {100, 50});
    q.colorTop = {1, 0, 0, 1};
    q.color = {0, 0, 1, 1};
    q.clipped = true;
    // Left, bottom, right and top from the centre. On this canvas the left becomes 576 - 200 = 376
    // and the top 324 - 100 = 224, while the size stays 400 x 200.
    q.clipRect = {-200, -100, 200, 100};
    in.commands.push_back(q);
    UiDrawCommand plain = Quad({0, 0}, {10, 10});
    in.commands.push_back(plain);

    UiDrawList out;
    WidgetDrawBridge bridge;
    bridge.Convert(in, out);
    ASSERT_EQ(out.quads.size(), 2u);
    const UiQuad& g = out.quads[0];
    EXPECT_EQ(g.corners[0], Vec2(476, 274));  // top-left: centre (576, 324) + (-100, -50)
    // Opposite corner, now bottom-right: (576 + 100, 324 + 50).
    EXPECT_EQ(g.corners[2], Vec2(676, 374));
    EXPECT_TRUE(g.gradient);
    EXPECT_EQ(g.colorTop, Color(1, 0, 0, 1));
    EXPECT_EQ(g.color, Color(0, 0, 1, 1));
    EXPECT_TRUE(g.clip);
    EXPECT_FLOAT_EQ(g.scissor.x, 376);
    EXPECT_FLOAT_EQ(g.scissor.y, 224);
    EXPECT_FLOAT_EQ(g.scissor.width, 400);
    EXPECT_FLOAT_EQ(g.scissor.height, 200);
    // This quad's colours were left at their defaults, which must not count as a gradient.
    EXPECT_FALSE(out.quads[1].gradient);
}

TEST(WidgetDrawBridge, PicturesBecomeTexturesRefreshedWhenTheyChange) {
    UiImage picture(2, 2);
    picture.SetPixel(0, 0, {1, 1, 1, 1});
    const WidgetDrawList in = PictureList(picture);
    UiDrawList out;
    WidgetDrawBridge bridge;
    bridge.Convert(in, out);
    ASSERT_EQ(out.quads.size(), 1u);
    ASSERT_EQ(out.quads[0].fill, UiFill::Texture);
    const Texture* first = out.quads[0].texture;
    // Not painted yet, so still transparent; the check after the second conversion then proves
    // that the new pixel arrived.
    EXPECT_EQ(first->GetPixel(1, 1).a, 0);
    picture.SetPixel(1, 1, {1, 0, 0, 1});
    bridge.Convert(in, out);
    EXPECT_EQ(out.quads[0].texture, first);  // one GPU copy per picture, updated in place
    EXPECT_EQ(first->GetPixel(1, 1), Color(1, 0, 0, 1));
}

// The steps build on one another: the picture and its texture are not reset between them, so the
// resize comes last and the widths before it stay 8.
TEST(WidgetDrawBridge, APicturePaintedInPartsTellsItsTextureWhichPartsUnlessItChangedWhole) {
    UiImage picture(8, 8);
    const WidgetDrawList in = PictureList(picture);
    UiDrawList out;
    WidgetDrawBridge bridge;
    bridge.Convert(in, out);
    const Texture* texture = out.quads[0].texture;
    struct Step {
        const char* what;
        void (*paint)(UiImage&);
        // Parts in the order they were painted; no value means the whole picture has to be taken
        // again.
        std::optional<std::vector<PixelRect>> parts;
        int width;
    } steps[] = {
        {"one part",
         [](UiImage& p) {
             p.Touch({2, 3, 4, 1});
         },
         std::vector<PixelRect>{{2, 3, 4, 1}}, 8},
        {"two parts between frames",
         [](UiImage& p) {
             p.SetPixel(7, 7, {1, 0, 0, 1});
             p.Touch({0, 0, 2, 2});
         },
         std::vector<PixelRect>{{7, 7, 1, 1}, {0, 0, 2, 2}}, 8},
        {"a part reaching past the edge, cut to the picture",
         [](UiImage& p) {
             // Columns 6 to 10 are cut to 6 and 7, and rows -2 to 1 to 0 and 1, which leaves {6,
             // 0, 2, 2}.
             p.Touch({6, -2, 5, 4});
         },
         std::vector<PixelRect>{{6, 0, 2, 2}}, 8},
        {"written all over", [](UiImage& p) { p.Touch(); }, std::nullopt, 8},
        {"a new size", [](UiImage& p) { p.Resize(12, 8); }, std::nullopt, 12},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Taken before painting, so the answer below covers this step's changes and not those of
        // earlier steps.
        const uint64_t seen = texture->Version();
        step.paint(picture);
        bridge.Convert(in, out);
        // Must hold even after a resize, since the checks below read through the pointer taken at
        // the start.
        ASSERT_EQ(out.quads[0].texture, texture);
        EXPECT_EQ(texture->ChangedSince(seen), step.parts);
        EXPECT_EQ(texture->Width(), step.width);
        // The reported parts say what to refresh; the texture's own pixels must match the whole
        // picture either way.
        EXPECT_EQ(texture->Pixels(), picture.pixels());
    }
}

TEST(WidgetDrawBridge, ALabelLineGivesGlyphsShadedFromItsTopColourToItsBottomColour) {
    WidgetDrawList in;
    in.canvasSize = {1152, 648};
    UiDrawCommand t;
    t.kind = UiDrawKind::Text;
    t.text = "高速 Go";
    t.fontSize = 40;
    t.lineSize = {150, 40};
    t.colorTop = {1, 1, 0, 1};
    t.color = {1, 0, 0, 1};
    in.commands.push_back(t);
    UiDrawList out;
    WidgetDrawBridge bridge;
    bridge.Convert(in, out);
    ASSERT_EQ(out.quads.size(), 4u);  // the blank has no glyph quad
    for (const UiQuad& g : out.quads) {
        EXPECT_EQ(g.fill, UiFill::Glyph);
        EXPECT_TRUE(g.gradient);
        // The line's green runs from 1 at the top to 0 at the bottom, so it has to fall within a
        // glyph too.
        EXPECT_GT(g.colorTop.g, g.color.g);  // yellower at the top
        // In the output corner 0 is at the top and corner 3 at the bottom, with y growing
        // downwards.
        EXPECT_LT(g.corners[0].y, g.corners[3].y);
    }
}

// A label's outline line: one outline quad a glyph, grown round it, when the atlas leaves room for
// its reach; the eight moved copies of the glyphs otherwise. The line drawn over it comes out as
// it would alone.
TEST(WidgetDrawBridge, AnOutlineLineIsOneGrownQuadAGlyphWithinTheAtlassRoom) {
    UiDrawCommand line;
    line.kind = UiDrawKind::Text;
    line.text = "Ab 7";
    line.fontSize = 30;
    line.lineSize = {80, 30};
    line.color = line.colorTop = {1, 0.8f, 0, 1};
    WidgetDrawBridge bridge;
    auto convert = [&](const std::vector<UiDrawCommand>& commands) {
        WidgetDrawList in;
        in.canvasSize = {400, 200};
        in.commands = commands;
        UiDrawList out;
        bridge.Convert(in, out);
        return out.quads;
    };
    // The reference for the cases below: the glyph quads without an outline.
    const std::vector<UiQuad> alone = convert({line});
    ASSERT_EQ(alone.size(), 3u);  // the blank has no glyph

    struct Case {
        const char* what;
        Vec2 outline;
        bool gradient;
        size_t copies;  // 0: one outline quad a glyph
        // Sizes without sign: an outline of (-1.5, 0.5) grows the quad by (1.5, 0.5) on both
        // sides.
        Vec2 reach;
    };
    const Case cases[] = {
        {"the most the atlas leaves room for", {2, 2}, false, 0, {2, 2}},
        {"turned the other way, uneven", {-1.5f, 0.5f}, false, 0, {1.5f, 0.5f}},
        {"past the room", {3, 1}, false, 8, {}},
        {"shaded top to bottom", {1, 1}, true, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDrawCommand outline = line;
        outline.outlined = true;
        outline.outline = c.outline;
        outline.color = {0, 0, 0, 0.8f};
        // Two different colours make the outline a gradient, which takes the eight copies even at
        // a reach of 1 that would fit.
        outline.colorTop = c.gradient ? Color{0.3f, 0, 0, 0.8f} : outline.color;
        const std::vector<UiQuad> quads = convert({outline, line});
        // Three outline quads in the first two cases, 8 * 3 = 24 in the others; the line's own
        // three follow.
        const size_t drawn = c.copies ? c.copies * alone.size() : alone.size();
        ASSERT_EQ(quads.size(), drawn + alone.size());
        for (size_t i = 0; i < drawn; ++i) {
            const UiQuad& q = quads[i];
            // Copies come a whole line at a time, so quads 0, 3 and 6 all belong to the first
            // glyph.
            const UiQuad& glyph = alone[i % alone.size()];
            if (c.copies) {
                EXPECT_EQ(q.fill, UiFill::Glyph);
                EXPECT_EQ(q.uvMin, glyph.uvMin);
                // Moved by the outline, y up in the line, one way or the other on each axis.
                const Vec2 moved = glm::abs(q.corners[0] - glyph.corners[0]);
                EXPECT_TRUE(moved.x < 1e-4f || std::abs(moved.x - std::abs(c.outline.x)) < 1e-4f);
                EXPECT_TRUE(moved.y < 1e-4f || std::abs(moved.y - std::abs(c.outline.y)) < 1e-4f);
                continue;
            }
            EXPECT_EQ(q.fill, UiFill::GlyphOutline);
            EXPECT_EQ(q.outline, c.reach);
            EXPECT_EQ(q.color, outline.color);
            // Texture coordinates and corners grow by the same amount, which keeps the glyph at
            // its size inside the larger quad.
            EXPECT_EQ(q.uvMin, glyph.uvMin - c.reach);
            EXPECT_EQ(q.uvMax, glyph.uvMax + c.reach);
            EXPECT_EQ(q.corners[0], glyph.corners[0] - c.reach);
            EXPECT_EQ(q.corners[2], glyph.corners[2] + c.reach);
        }
        // The line's quads must come after the outline's, so that it is drawn on top.
        for (size_t i = 0; i < alone.size(); ++i) {
            const UiQuad& q = quads[drawn + i];
            EXPECT_EQ(q.fill, UiFill::Glyph);
            EXPECT_EQ(q.color, line.color);
            EXPECT_EQ(q.corners, alone[i].corners);
            EXPECT_EQ(q.uvMin, alone[i].uvMin);
        }
    }
}
