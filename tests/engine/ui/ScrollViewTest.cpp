#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

// A horizontal strip of ten 200-wide thumbnails (x 0, 200, ... 1800) behind a 600-wide window
// centred on the canvas, like the garage strip.
struct ScrollViewTest : ::testing::Test {
    UiFixture ui;
    GameObject* strip = nullptr;
    Panel* panel = nullptr;
    ScrollView* view = nullptr;
    Button* thumb2 = nullptr;
    int clicks = 0;

    void SetUp() override {
        strip = ui.rootObject->AddChild("scrollView");
        panel = strip->AddComponent<Panel>();
        panel->clipping = true;
        panel->clipRegion = {0, 0, 600, 200};
        view = strip->AddComponent<ScrollView>();
        for (int i = 0; i < 10; ++i) {
            auto* s = ui.Add<Sprite>("thumb" + std::to_string(i), {200.0f * i, 0}, {180, 180}, strip);
            s->gameObject().AddComponent<DragScrollView>();
            auto* b = s->gameObject().AddComponent<Button>();
            if (i == 2) thumb2 = b;
        }
        // Put the first thumbnail at the window's left edge.
        strip->transform().localPosition.x = -210;
        panel->clipOffset.x = 210;
        thumb2->onClick.Add([this](GameObject&) { ++clicks; });
        ui.Step();
    }

    // The clip window in the strip's parent (canvas) space: it must never move.
    Vec4 WindowOnCanvas() const {
        const Vec4 r = panel->ClipRect();
        const float x = strip->transform().localPosition.x, y = strip->transform().localPosition.y;
        return {r.x + x, r.y + y, r.z + x, r.w + y};
    }
};

TEST_F(ScrollViewTest, DragMovesTheContentUnderAFixedWindowAndStopsAtTheLimits) {
    const Vec4 window = WindowOnCanvas();
    ui.Press(0, {0, 0});
    ui.MoveTo(0, {-150, 0});
    EXPECT_FLOAT_EQ(strip->transform().localPosition.x, -360);
    ui.MoveTo(0, {-5000, 0});  // far past the end: the last thumbnail stops at the right edge
    EXPECT_FLOAT_EQ(strip->transform().localPosition.x, 300 - 1890);
    ui.MoveTo(0, {5000, 0});  // and back past the start
    EXPECT_FLOAT_EQ(strip->transform().localPosition.x, -300 + 90);
    ui.MoveTo(0, {5000, 400});  // vertical movement is ignored
    EXPECT_FLOAT_EQ(strip->transform().localPosition.y, 0);
    ui.Lift(0, {5000, 400});
    const Vec4 after = WindowOnCanvas();
    EXPECT_FLOAT_EQ(after.x, window.x);
    EXPECT_FLOAT_EQ(after.z, window.z);
}

TEST_F(ScrollViewTest, ATapOnAThumbnailClicksADragDoesNot) {
    const Vec2 at{2 * 200.0f - 210, 0};
    ui.Tap(at);
    EXPECT_EQ(clicks, 1);
    ui.Press(0, at);
    ui.MoveTo(0, at - Vec2(100, 0));
    ui.Lift(0, at - Vec2(100, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(strip->transform().localPosition.x, -310);
}

TEST_F(ScrollViewTest, SpringReachesItsTargetInRealTimeAndFinishesOnce) {
    Time::timeScale = 1e-7f;  // paused: the spring still runs
    int finished = 0;
    SpringPanel* spring = SpringPanel::Begin(*strip, {-800, 0, 0}, 6);
    spring->onFinished = [&] { ++finished; };
    const Vec4 window = WindowOnCanvas();
    ui.Step();
    const float firstStep = strip->transform().localPosition.x;
    EXPECT_LT(firstStep, -210);
    EXPECT_GT(firstStep, -800);
    ui.fx.RunSeconds(3);
    EXPECT_FLOAT_EQ(strip->transform().localPosition.x, -800);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(spring->isRunning());
    EXPECT_FLOAT_EQ(WindowOnCanvas().x, window.x);
    Time::timeScale = 1;
}

TEST_F(ScrollViewTest, APressStopsTheSpringWhereItIs) {
    SpringPanel::Begin(*strip, {-1500, 0, 0}, 6);
    ui.Step(5);
    // Press the thumbnail nearest the centre, wherever the strip has got to.
    const float x = strip->transform().localPosition.x;
    const Vec2 thumb{200.0f * std::round(-x / 200.0f) + x, 0};
    ui.Press(0, thumb);
    const float at = strip->transform().localPosition.x;
    ui.Step(10);
    EXPECT_FLOAT_EQ(strip->transform().localPosition.x, at);
    ui.Lift(0, thumb);
}

TEST_F(ScrollViewTest, ContentSmallerThanTheWindowStaysAtItsLeftEdge) {
    for (int i = 2; i < 10; ++i) strip->FindInChildren("thumb" + std::to_string(i))->SetActive(false);
    ui.Press(0, {0, 0});
    ui.MoveTo(0, {200, 0});
    ui.Lift(0, {200, 0});
    EXPECT_FLOAT_EQ(strip->transform().localPosition.x, -210);
}

TEST_F(ScrollViewTest, ReleasingOutOfBoundsSpringsBack) {
    // New content leaves the view out of bounds; releasing a press brings it back by a spring.
    view->restrictWithinBounds = false;
    ui.Press(0, {0, 0});
    ui.MoveTo(0, {400, 0});
    view->restrictWithinBounds = true;
    ui.Lift(0, {400, 0});
    ui.fx.RunSeconds(2);
    EXPECT_NEAR(strip->transform().localPosition.x, -210, 0.05f);
}

}  // namespace
