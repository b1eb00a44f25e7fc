// The per-frame sliders: where they stand in and out by orientation, how long a slide takes at
// the canvas' scale, reversing mid-slide, sliding through a pause on the capped real frame time,
// the target switching of the optimized one, the notch shift.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemMoverOptimized.h"
#include "widgets/WidgetFixtures.h"

using namespace engine;
using testing_support::AnimatorFixture;

namespace {

// The UI root makes the 648-unit canvas 2 world units high, so the default speed of 5 world
// units a second crosses 1620 canvas units a second.
constexpr float kCanvasUnitsPerSecond = 5 * 648 / 2.0f;
// The frame length behind the expected counts and distances: one frame of sliding covers 1620 / 60
// = 27 canvas units.
constexpr float kFrame = 1 / 60.0f;

struct MenuItemMoverTest : AnimatorFixture {
    // Frames until the slider reports the state, at most limit.
    int FramesUntil(const MenuItemSlider& slider, MenuItemMoveState state, int limit = 600) {
        // Steps before it looks, so a slider already in the state still costs one frame and gives
        // 1. The -1 after the limit fails the callers' checks, both those for more than 0 and
        // those near an expected count.
        for (int i = 1; i <= limit; ++i) {
            fx.Step();
            if (slider.state == state) return i;
        }
        return -1;
    }
};

// One side of the screen, with the place a slider waits there and how far that is from its inside
// position: 500 units sideways, 200 up or down.
struct OrientationCase {
    ScreenOrientation orientation;
    Vec3 outside;  // from an inside position of (100, 50)
    float distance;
};

}  // namespace

TEST_F(MenuItemMoverTest, SlidesBetweenItsEndPointsByOrientationAndSnapsOntoThem) {
    for (OrientationCase c : {OrientationCase{ScreenOrientation::Left, {-400, 50, 0}, 500},
                              OrientationCase{ScreenOrientation::Right, {600, 50, 0}, 500},
                              OrientationCase{ScreenOrientation::Top, {100, 250, 0}, 200},
                              OrientationCase{ScreenOrientation::Bottom, {100, -150, 0}, 200}}) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        GameObject* o = Card("slider", {100, 50});
        auto* slider = o->AddComponent<MenuItemMover>();
        // The fields are set before the first frame, which places the slider. With isInside left
        // alone it would start sliding in instead of resting outside.
        slider->screenOrientation = c.orientation;
        slider->startOutside = true;
        slider->isInside = false;
        fx.Step();
        EXPECT_EQ(slider->state, MenuItemMoveState::Outside);
        // startPosition keeps the inside place, although the object itself now stands outside.
        EXPECT_EQ(slider->startPosition, Vec3(100, 50, 0));
        EXPECT_EQ(o->transform().localPosition, c.outside);

        // A started frame counts whole: 500 units / 27 is 18.5, so 19 frames, and 200 / 27 is 7.4,
        // so 8.
        const int expectedFrames = static_cast<int>(std::ceil(c.distance / kCanvasUnitsPerSecond / kFrame));
        slider->isInside = true;
        fx.Step();
        EXPECT_EQ(slider->state, MenuItemMoveState::Moving);
        // The added 1 is the frame stepped above to see Moving; the way out below has no such
        // frame and adds nothing.
        EXPECT_NEAR(FramesUntil(*slider, MenuItemMoveState::Inside) + 1, expectedFrames, 1);
        // Exact equality holds only if the last step is cut to the end point: 19 full steps of 27
        // would reach 513, not 500.
        EXPECT_EQ(o->transform().localPosition, Vec3(100, 50, 0));

        slider->isInside = false;
        EXPECT_NEAR(FramesUntil(*slider, MenuItemMoveState::Outside), expectedFrames, 1);
        EXPECT_EQ(o->transform().localPosition, c.outside);
        EXPECT_TRUE(o->activeSelf());  // the plain slider never switches itself off
    }
}

TEST_F(MenuItemMoverTest, AFlagFlippedEveryFrameKeepsItBetweenTheEndsUntilItIsLeftAlone) {
    GameObject* o = Card("slider");
    auto* slider = o->AddComponent<MenuItemMover>();
    slider->startOutside = true;  // Left: outside at x = -500
    // Five frames cover at most 135 of the 500 units. From there, single steps of 27 back and
    // forth stay clear of both ends for the 20 frames below.
    fx.Step(5);                   // on its way in
    for (int i = 0; i < 20; ++i) {
        // Even rounds send it out and odd rounds in, so the direction turns on every frame.
        slider->isInside = i % 2 == 1;
        fx.Step();
        ASSERT_EQ(slider->state, MenuItemMoveState::Moving);
        const float x = o->transform().localPosition.x;
        EXPECT_GT(x, -500);
        EXPECT_LT(x, 0);
    }
    slider->isInside = true;
    EXPECT_GT(FramesUntil(*slider, MenuItemMoveState::Inside), 0);
    EXPECT_EQ(o->transform().localPosition, Vec3(0, 0, 0));
}

TEST_F(MenuItemMoverTest, KeepsSlidingInAPauseAtMostATenthOfASecondAFrame) {
    GameObject* o = Card("slider");
    auto* slider = o->AddComponent<MenuItemMover>();
    // Runs before the pause, so the slide below begins from rest at x = 0.
    fx.Step();
    Pause();
    slider->isInside = false;
    fx.Step();
    float x = o->transform().localPosition.x;
    EXPECT_NEAR(x, -kCanvasUnitsPerSecond * kFrame, 0.01f);
    fx.SetFrameSeconds(5);  // a stall
    fx.Step();
    // The 5 second frame counts as 0.1, which moves 162 units, from -27 to -189. Uncapped it would
    // cover 8100 and land on the end at once.
    EXPECT_NEAR(o->transform().localPosition.x - x, -kCanvasUnitsPerSecond * 0.1f, 0.01f);
    // Back to normal frames, the remaining 311 units take about 12 of them.
    fx.SetFrameSeconds(kFrame);
    EXPECT_GT(FramesUntil(*slider, MenuItemMoveState::Outside), 0);
    EXPECT_EQ(o->transform().localPosition, Vec3(-500, 0, 0));
}

// 320 and 90 stand in for the usual 500 and 200. With the default Left orientation just the
// horizontal one shows in the position; the vertical one is checked through moveUpVec.
TEST_F(MenuItemMoverTest, CustomMovementReplacesTheOffsets) {
    GameObject* o = Card("slider");
    auto* slider = o->AddComponent<MenuItemMover>();
    slider->hasCustomMovement = true;
    slider->customMoveHorizontal = 320;
    slider->customMoveVertical = 90;
    slider->startOutside = true;
    slider->isInside = false;
    fx.Step();
    EXPECT_EQ(slider->moveRightVec, Vec3(320, 0, 0));
    EXPECT_EQ(slider->moveUpVec, Vec3(0, 90, 0));
    EXPECT_EQ(o->transform().localPosition, Vec3(-320, 0, 0));
}

TEST_F(MenuItemMoverTest, OnlyASliderAffectedByTheNotchMovesOnANotchedScreen) {
    struct Case {
        bool hasNotch, affected;
        float x;
    };
    // Both flags are needed for the shift of 50, from 100 to 150. The last case leaves
    // Globals.hasNotch false.
    for (Case c : {Case{true, true, 150}, Case{true, false, 100}, Case{false, true, 100}}) {
        SCOPED_TRACE(testing::Message() << c.hasNotch << c.affected);
        // Set before the slider's first frame, after which startPosition is checked.
        Globals.hasNotch = c.hasNotch;
        GameObject* o = Card("slider", {100, 0});
        auto* slider = o->AddComponent<MenuItemMover>();
        slider->isAffectedByNotch = c.affected;
        fx.Step();
        EXPECT_EQ(slider->startPosition, Vec3(c.x, 0, 0));
    }
}

TEST_F(MenuItemMoverTest, OptimizedSliderSwitchesItsTargetOffWhileOutside) {
    // The slider sits on a holder of its own, so switching the target off leaves the slider's
    // object active to bring the target back.
    GameObject* holder = root->AddChild("holder");
    GameObject* target = Card("target", {0, 40});
    auto* slider = holder->AddComponent<MenuItemMoverOptimized>();
    slider->targetObj = target;
    slider->screenOrientation = ScreenOrientation::Top;
    slider->startOutside = true;
    slider->isInside = false;
    fx.Step();
    EXPECT_FALSE(target->activeSelf());
    // Outside at the top is 200 above the inside place: 40 + 200 = 240.
    EXPECT_EQ(target->transform().localPosition, Vec3(0, 240, 0));

    slider->isInside = true;
    fx.Step();
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(slider->state, MenuItemMoveState::Moving);
    EXPECT_GT(FramesUntil(*slider, MenuItemMoveState::Inside), 0);
    EXPECT_EQ(target->transform().localPosition, Vec3(0, 40, 0));

    slider->isInside = false;
    int frames = 0;
    // Stepped by hand instead of with FramesUntil, to check that the target stays on in every
    // frame before it arrives. The slide needs about 8 frames; a stuck one stops at the bound and
    // fails the check below, its target still on.
    while (slider->state != MenuItemMoveState::Outside && frames++ < 100) {
        EXPECT_TRUE(target->activeSelf());
        fx.Step();
    }
    EXPECT_FALSE(target->activeSelf());  // on the frame it arrived
    EXPECT_EQ(target->transform().localPosition, Vec3(0, 240, 0));
}
