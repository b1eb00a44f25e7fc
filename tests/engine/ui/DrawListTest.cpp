/*
 * Builds small widget trees against a tiny two-picture atlas and checks the draw commands that
 * come out: their order, colours, corner positions, texture coordinates and clip marks. Each test
 * adds widgets below the fixture's root, calls BuildDrawList on the shared list and reads the
 * commands back by index, so the order of commands is part of what is tested. Coordinates are
 * canvas units with the origin at the centre and y up. The last test draws nothing and follows an
 * anchored widget's position through a change of screen size instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/WidgetDrawList.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

// Four bytes a pixel, all 255, so a sprite made from this is opaque white: 64 by 16 gives 4096
// bytes.
std::vector<uint8_t> Solid(int w, int h) { return std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255); }

struct DrawListTest : ::testing::Test {
    UiFixture ui;
    UiAtlas atlas{256};
    WidgetDrawList list;

    // The "panel" picture has an 8-pixel border on each side of its 32, which leaves a 16-pixel
    // middle for the sliced test.
    void SetUp() override {
        auto bar = Solid(64, 16);
        atlas.Add("bar", 64, 16, bar.data());
        auto panel = Solid(32, 32);
        atlas.Add("panel", 32, 32, panel.data(), SpriteBorder{8, 8, 8, 8});
        UiAtlas::SetCurrent(&atlas);
    }
    // The current atlas is a pointer to a fixture member, so it must be cleared before the fixture
    // is destroyed.
    void TearDown() override { UiAtlas::SetCurrent(nullptr); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& c : list.commands) names.emplace_back(c.spriteName);
        return names;
    }
};

// The widgets are added almost in reverse of the expected order, so creation order alone cannot
// pass this test.
TEST_F(DrawListTest, PanelsDrawByDepthThenWidgetsByDepthThenTreeOrder) {
    GameObject* popup = ui.rootObject->AddChild("popup");
    popup->AddComponent<Panel>()->depth = 5;
    auto* top = ui.Add<Sprite>("onPanel", {0, 0}, {10, 10}, popup);
    top->spriteName = "panel";
    // Simple keeps the bordered picture to one command; Sliced would give nine and upset the count
    // of four.
    top->type = SpriteType::Simple;
    auto* high = ui.Add<Sprite>("high", {0, 0}, {10, 10});
    high->spriteName = "bar";
    high->depth = 99;
    auto* first = ui.Add<Sprite>("first", {0, 0}, {10, 10});
    first->spriteName = "";
    auto* second = ui.Add<Sprite>("second", {0, 0}, {10, 10});
    second->spriteName = "";
    // Red tells this widget from "first", which is expected in white.
    second->color = {1, 0, 0, 1};
    ui.root->BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_EQ(list.commands[0].color, Color::White());     // "first"
    EXPECT_EQ(list.commands[1].color, Color(1, 0, 0, 1));  // "second", same depth, later in the tree
    EXPECT_EQ(list.commands[2].spriteName, "bar");         // depth 99 of the root panel
    EXPECT_EQ(list.commands[3].spriteName, "panel");       // any widget of a higher panel
    EXPECT_EQ(list.canvasSize, Vec2(1152, 648));
}

// Alphas multiply along the path: panel 0.5 times bubble 0.5 gives 0.25, and times the text's own
// 0.8 gives 0.2.
TEST_F(DrawListTest, AlphaMultipliesDownThePanelAndWidgetTree) {
    GameObject* group = ui.rootObject->AddChild("group");
    group->AddComponent<Panel>()->alpha = 0.5f;
    auto* bubble = ui.Add<Sprite>("bubble", {0, 0}, {100, 50}, group);
    bubble->color = {1, 1, 1, 0.5f};
    auto* text = ui.Add<Sprite>("inside", {0, 0}, {10, 10}, &bubble->gameObject());
    text->color = {0, 1, 0, 0.8f};
    ui.root->BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_FLOAT_EQ(list.commands[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(list.commands[1].color.a, 0.5f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(list.commands[1].color.g, 1);  // colour itself is not inherited
}

TEST_F(DrawListTest, ClippedPanelMarksItsWidgetsAndLeavesOutThoseOutside) {
    GameObject* view = ui.rootObject->AddChild("view");
    view->transform().localPosition = {100, 0, 0};
    auto* panel = view->AddComponent<Panel>();
    panel->clipping = true;
    // The region is a centre and a size, moved by the offset and the panel's position: the centre
    // is 100 + 50 = 150, so x runs 50..250 and y -50..50. "inside" sits at x 150; "outside" sits
    // at 500 and gets no command at all.
    panel->clipRegion = {0, 0, 200, 100};
    panel->clipOffset = {50, 0};
    ui.Add<Sprite>("inside", {50, 0}, {20, 20}, view);
    ui.Add<Sprite>("outside", {400, 0}, {20, 20}, view);
    ui.root->BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_TRUE(list.commands[0].clipped);
    EXPECT_EQ(list.commands[0].clipRect, Vec4(50, -50, 250, 50));
}

// A quarter of the 200-wide bar is 50 units, so the right edge falls at -100 + 50 = -50. The image
// is cut by the same share, 16 of its 64 pixels; otherwise the whole picture would be squeezed
// into the filled part.
TEST_F(DrawListTest, FilledSpriteCutsWidthAndImageTogether) {
    auto* bar = ui.Add<Sprite>("sldComboProgress", {0, 0}, {200, 20});
    bar->spriteName = "bar";
    bar->type = SpriteType::Filled;
    bar->fillAmount = 0.25f;
    ui.root->BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const UiDrawCommand& c = list.commands[0];
    EXPECT_EQ(c.corners[0], Vec2(-100, -10));
    EXPECT_EQ(c.corners[2], Vec2(-50, 10));
    const AtlasSprite* s = atlas.Find("bar");
    const float w = static_cast<float>(atlas.image().width());
    EXPECT_FLOAT_EQ(c.uvs[0].x, s->x / w);
    EXPECT_FLOAT_EQ(c.uvs[2].x, (s->x + 16) / w);
    EXPECT_EQ(c.image, &atlas.image());
    bar->fillAmount = 0;
    // The assignment empties the list before it is passed on, so a command left from the first
    // build cannot be counted.
    ui.root->BuildDrawList(list = {});
    EXPECT_TRUE(list.commands.empty());
}

// The 8-unit borders put the column cuts at x -100, -92, 92, 100 and the row cuts at y -50, -42,
// 42, 50. Only the pieces between the corners stretch; the middle becomes 184 by 84.
TEST_F(DrawListTest, SlicedSpriteKeepsItsBorderAtPixelSize) {
    auto* box = ui.Add<Sprite>("box", {0, 0}, {200, 100});
    box->spriteName = "panel";
    box->type = SpriteType::Sliced;
    ui.root->BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 9u);
    EXPECT_EQ(list.commands[0].corners[0], Vec2(-100, -50));  // bottom-left corner piece
    EXPECT_EQ(list.commands[0].corners[2], Vec2(-92, -42));
    EXPECT_EQ(list.commands[4].corners[0], Vec2(-92, -42));  // stretched middle
    EXPECT_EQ(list.commands[4].corners[2], Vec2(92, 42));
}

// Two widgets with the same unknown name, each built twice, must still give a single log line.
TEST_F(DrawListTest, UnknownSpriteShowsThePlaceholderAndLogsOnce) {
    std::vector<std::string> lines;
    auto old = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    auto* a = ui.Add<Sprite>("a", {0, 0}, {10, 10});
    auto* b = ui.Add<Sprite>("b", {0, 0}, {10, 10});
    a->spriteName = b->spriteName = "NoSuchPicture";
    ui.root->BuildDrawList(list);
    ui.root->BuildDrawList(list);
    // The sink writes to a local vector, so the old one goes back before the ASSERT below, which
    // may leave the test early.
    Log::SetSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NoSuchPicture"), std::string::npos);
    const AtlasSprite& p = atlas.placeholder();
    EXPECT_FLOAT_EQ(list.commands[0].uvs[1].x, p.x / static_cast<float>(atlas.image().width()));
}

// Scale comes first, then rotation, then position: (-10, -5) doubles to (-20, -10), a quarter turn
// counter-clockwise makes it (10, -20), and the position moves it to (110, -20).
TEST_F(DrawListTest, RotatedAndScaledWidgetsGiveTransformedCorners) {
    auto* pin = ui.Add<Sprite>("pinBg", {100, 0}, {20, 10});
    pin->transform().SetLocalEulerAngles({0, 0, 90});
    pin->transform().localScale = {2, 2, 1};
    ui.root->BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const Vec2 bottomLeft = list.commands[0].corners[0];  // local (-10, -5)
    EXPECT_NEAR(bottomLeft.x, 100 + 10, 1e-4);
    EXPECT_NEAR(bottomLeft.y, -20, 1e-4);
}

TEST_F(DrawListTest, TextureWidgetShowsItsPicture) {
    auto* map = ui.Add<TextureWidget>("world0Map", {0, 0}, {400, 300});
    map->image = std::make_shared<UiImage>(8, 8);
    // The left half at full height. The top corner is expected at v 0, since v runs down the image
    // while y runs up the canvas.
    map->uvRect = {0, 0, 0.5f, 1};
    ui.root->BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].image, map->image.get());
    EXPECT_EQ(list.commands[0].uvs[2], Vec2(0.5f, 0));  // top-right corner
}

// On a 1152 by 648 canvas the top-left corner is (-576, 324). The anchor writes the position at
// once, and again only when the canvas changes, so the animator's 30 units survive a plain step
// (-556 + 30 = -526) but not the wider screen.
TEST_F(DrawListTest, PointAnchorHoldsACornerAsTheScreenWidens) {
    auto* score = ui.Add<Sprite>("scoreGroup", {0, 0}, {200, 60});
    score->pivot = {0, 1};
    score->AnchorTo({0, 1}, {20, -10});  // the top-left corner, inset
    EXPECT_EQ(Vec2(score->transform().localPosition), Vec2(-576 + 20, 324 - 10));
    score->transform().localPosition.x += 30;  // an animator moves it: the anchor leaves it be
    ui.Step();
    EXPECT_FLOAT_EQ(score->transform().localPosition.x, -526);
    UiRoot::SetScreenSize({2400, 1080});  // wider: the corner moves out
    ui.Step();
    EXPECT_FLOAT_EQ(score->transform().localPosition.x, -720 + 20);
}

}  // namespace
