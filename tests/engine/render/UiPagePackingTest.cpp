// The UI page is packed on the CPU once the renderer has it on the GPU; a sprite drawn into it
// again afterwards must show its new pixels at every size (each mipmap level made again from
// them), and the sprites around it must keep theirs.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/GLRenderer.h"
#include "engine/render/WidgetDrawBridge.h"
#include "engine/ui/UiAtlas.h"

using namespace engine;

namespace {

constexpr int kWidth = 160, kHeight = 90;

// size x size, the left half one colour and the right half another (so it is drawn textured).
std::vector<uint8_t> Halves(int size, Color left, Color right) {
    std::vector<uint8_t> px;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Color c = x < size / 2 ? left : right;
            px.insert(px.end(), {uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), 255});
        }
    return px;
}

// The sprite over the output rectangle (x, y from the top-left, in pixels).
UiDrawCommand SpriteQuad(const UiAtlas& atlas, const char* name, float x, float y, float size) {
    const AtlasSprite& s = *atlas.Find(name);
    const float w = float(atlas.image().width()), h = float(atlas.image().height());
    UiDrawCommand c;
    const float left = x - kWidth / 2.0f, top = kHeight / 2.0f - y;
    c.corners[0] = {left, top - size};
    c.corners[1] = {left, top};
    c.corners[2] = {left + size, top};
    c.corners[3] = {left + size, top - size};
    c.uvs[1] = {float(s.x) / w, float(s.y) / h};
    c.uvs[3] = {float(s.x + s.width) / w, float(s.y + s.height) / h};
    c.color = Color::White();
    c.colorTop = Color::White();
    c.image = &atlas.image();
    return c;
}

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace

TEST(UiPagePacking, ASpriteDrawnAgainIntoAPackedPageShowsItsNewPixelsAtEverySize) {
    WindowOptions options;
    options.offscreen = true;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    Window window(options);
    GLRenderer renderer(window, kWidth, kHeight);

    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, yellow{1, 1, 0, 1}, white{1, 1, 1, 1};
    UiAtlas atlas(128);
    ASSERT_TRUE(atlas.Add("changing", 32, 32, Halves(32, red, green).data()));
    ASSERT_TRUE(atlas.Add("steady", 32, 32, Halves(32, blue, white).data()));

    WidgetDrawList list;
    list.canvasSize = {kWidth, kHeight};
    WidgetDrawBridge bridge;
    RenderFrame frame;
    frame.camera.clearColor = {0, 0, 0, 1};
    auto draw = [&] {
        list.commands = {SpriteQuad(atlas, "changing", 0, 0, 64), SpriteQuad(atlas, "changing", 80, 0, 8),
                         SpriteQuad(atlas, "steady", 100, 0, 8)};
        bridge.Convert(list, frame.ui);
        renderer.Render(frame);
        return renderer.ReadPixels();
    };
    // What a player sees of each half: at twice its size, and at a quarter (level 2 of the chain).
    auto expectShown = [&](const Image& img, Color left, Color right) {
        EXPECT_LT(Distance(img.Pixel(16, 32), left), 0.05f);
        EXPECT_LT(Distance(img.Pixel(48, 32), right), 0.05f);
        EXPECT_LT(Distance(img.Pixel(81, 4), left), 0.2f);
        EXPECT_LT(Distance(img.Pixel(86, 4), right), 0.2f);
        EXPECT_LT(Distance(img.Pixel(101, 4), blue), 0.2f) << "the sprite beside it";
        EXPECT_LT(Distance(img.Pixel(106, 4), white), 0.2f) << "the sprite beside it";
    };

    {
        SCOPED_TRACE("first shown");
        expectShown(draw(), red, green);
        draw();
        EXPECT_TRUE(atlas.image().packed()) << "packed once the renderer has it";
    }
    {
        SCOPED_TRACE("drawn again in its cell");
        ASSERT_TRUE(atlas.Add("changing", 32, 32, Halves(32, yellow, blue).data()));
        EXPECT_FALSE(atlas.image().packed());
        expectShown(draw(), yellow, blue);
        draw();
        EXPECT_TRUE(atlas.image().packed());
    }
    {
        SCOPED_TRACE("a new sprite grows the page");
        ASSERT_TRUE(atlas.Add("new", 96, 96, Halves(96, green, red).data()));
        const Image img = draw();
        expectShown(img, yellow, blue);
        draw();
        EXPECT_TRUE(atlas.image().packed());
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
