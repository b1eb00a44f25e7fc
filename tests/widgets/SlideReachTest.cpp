// A panel waiting out of play, per-frame slider or tweened, when the window changes shape: it
// moves as far out again as the canvas grew past the design's on its side (half the extra width
// or height), only along the axis it slides on, and comes back to its first place when the
// window does; a slide in then out again ends at the new place.
#include <gtest/gtest.h>

#include <string>

#include "support/WindowShapes.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/WidgetFixtures.h"

using namespace engine;
using testing_support::AnimatorFixture;

namespace {
struct SlideReachTest : AnimatorFixture {
    testing_support::WindowSizeBack sizeBack;
};
}  // namespace

TEST_F(SlideReachTest, APanelWaitingOutsideStaysOutOfAWindowThatChangesShape) {
    // From an inside place of (100, 50) on the 1152 x 648 design canvas. The per-frame slider
    // slides 500 sideways or 200 up and down, the tweened one 1000 either way.
    const struct {
        const char* name;
        bool tweened;
        ScreenOrientation side;
        Vec2 window;
        Vec3 designOut, out;
    } cases[] = {
        {"slider left, wider", false, ScreenOrientation::Left, {2304, 648}, {-400, 50, 0}, {-976, 50, 0}},
        {"slider left, taller", false, ScreenOrientation::Left, {1152, 2048}, {-400, 50, 0}, {-400, 50, 0}},
        {"slider top, taller", false, ScreenOrientation::Top, {1152, 2048}, {100, 250, 0}, {100, 950, 0}},
        {"tweened right, wider", true, ScreenOrientation::Right, {2304, 648}, {1100, 50, 0}, {1676, 50, 0}},
        {"tweened bottom, taller",
         true,
         ScreenOrientation::Bottom,
         {1152, 2048},
         {100, -950, 0},
         {100, -1650, 0}},
        {"tweened top, wider", true, ScreenOrientation::Top, {2304, 648}, {100, 1050, 0}, {100, 1050, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiRoot::SetScreenSize({1152, 648});
        GameObject* o = Card(c.name, {100, 50});
        MenuItemMover* slider = nullptr;
        MenuItemTweener* tweener = nullptr;
        if (c.tweened) {
            tweener = o->AddComponent<MenuItemTweener>();
            tweener->screenOrientation = c.side;
            tweener->startOutside = true;
        } else {
            slider = o->AddComponent<MenuItemMover>();
            slider->screenOrientation = c.side;
            slider->startOutside = true;
            slider->isInside = false;
        }
        fx.Step();
        EXPECT_EQ(o->transform().localPosition, c.designOut);

        UiRoot::SetScreenSize(c.window);
        fx.Step();
        EXPECT_EQ(o->transform().localPosition, c.out) << "after the window changed";

        // In, and out again in the new window.
        if (tweener) tweener->MoveIn(0, false, false);
        if (slider) slider->isInside = true;
        fx.Step(60);
        EXPECT_EQ(o->transform().localPosition, Vec3(100, 50, 0));
        if (tweener) tweener->MoveOut(0, false);
        if (slider) slider->isInside = false;
        fx.Step(60);
        EXPECT_EQ(o->transform().localPosition, c.out) << "slid out again";

        UiRoot::SetScreenSize({1152, 648});
        fx.Step();
        EXPECT_EQ(o->transform().localPosition, c.designOut) << "back on the design's shape";
    }
}
