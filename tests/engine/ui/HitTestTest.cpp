/*
 * Checks which object a press lands on when widgets overlap, and that a covering widget keeps
 * presses from a button below it. The table-driven test builds the same two-widget scene for each
 * case, lets the case alter it and compares the name of the object hit. The tests after it go
 * through whole taps and a screen resize, using a cover stretched over the canvas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

// Two overlapping touch-catching widgets, "low" (depth 0) and "high" (depth 5), overlapping
// around the canvas centre; each case changes the scene and says which one a press at the
// centre hits.
struct HitCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(UiFixture&, Widget& low, Widget& high)> change;
    const char* expected;  // object name, or "" for nothing
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

// "low" covers x -120..80 and "high" -80..120, so both contain the centre and only the ordering
// rules decide. The change is made after the step and the hit is asked for without another one, so
// hit testing has to see the scene as it stands at that moment.
TEST_P(HitTest, TopmostCatchingWidgetWins) {
    UiFixture ui;
    auto* low = ui.Add<Sprite>("low", {-20, 0}, {200, 200});
    auto* high = ui.Add<Sprite>("high", {20, 0}, {200, 200});
    low->catchesTouches = high->catchesTouches = true;
    high->depth = 5;
    ui.Step();
    GetParam().change(ui, *low, *high);
    GameObject* hit = ui.HitAt({0, 0});
    // A miss gives a null object, which is compared as an empty name.
    EXPECT_EQ(hit ? hit->name : std::string(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(
        HitCase{"HigherDepth", [](UiFixture&, Widget&, Widget&) {}, "high"},
        HitCase{"LowerDepthAfterSwap", [](UiFixture&, Widget& l, Widget&) { l.depth = 9; }, "low"},
        HitCase{"EqualDepthLaterInTree", [](UiFixture&, Widget&, Widget& h) { h.depth = 0; }, "high"},
        HitCase{"NotCatchingFallsThrough", [](UiFixture&, Widget&, Widget& h) { h.catchesTouches = false; },
                "low"},
        HitCase{"DisabledWidgetFallsThrough", [](UiFixture&, Widget&, Widget& h) { h.SetEnabled(false); },
                "low"},
        HitCase{"InactiveObjectFallsThrough",
                [](UiFixture&, Widget&, Widget& h) { h.gameObject().SetActive(false); }, "low"},
        HitCase{"InactiveParentHidesBoth",
                [](UiFixture& ui, Widget& l, Widget& h) {
                    // Both widgets stay active themselves; the inactive parent alone takes them
                    // out.
                    GameObject* group = ui.rootObject->AddChild("group");
                    l.gameObject().SetParent(group, false);
                    h.gameObject().SetParent(group, false);
                    group->SetActive(false);
                },
                ""},
        HitCase{"OutsideBothRectangles",
                [](UiFixture&, Widget& l, Widget& h) {
                    // With a width of 200 they now cover -500..-300 and 300..500, so neither
                    // reaches the centre.
                    l.transform().localPosition.x = -400;
                    h.transform().localPosition.x = 400;
                },
                ""},
        HitCase{"HigherPanelBeatsHigherWidgetDepth",
                [](UiFixture& ui, Widget& l, Widget& h) {
                    // Panel depth is compared before widget depth, so a widget at depth 0 on this
                    // panel beats one at 1000 on the root panel.
                    GameObject* panelObject = ui.rootObject->AddChild("panel");
                    panelObject->AddComponent<Panel>()->depth = 10;
                    l.gameObject().SetParent(panelObject, false);
                    h.depth = 1000;
                },
                "low"},
        HitCase{"ClippedAwayFallsThrough",
                [](UiFixture& ui, Widget&, Widget& h) {
                    GameObject* panelObject = ui.rootObject->AddChild("clip");
                    auto* panel = panelObject->AddComponent<Panel>();
                    // In front of the root panel, so "high" would win if its clip region reached
                    // the centre. Its own rectangle does; the region does not.
                    panel->depth = 1;
                    panel->clipping = true;
                    panel->clipRegion = {100, 0, 60, 300};  // covers x 70..130 only
                    h.gameObject().SetParent(panelObject, false);
                },
                "low"},
        HitCase{"ScaledUpWidgetWidensTheHitArea",
                [](UiFixture&, Widget& l, Widget& h) {
                    h.transform().localPosition.x = 300;   // 200..400 unscaled: misses the centre
                    h.transform().localScale = {4, 4, 1};  // -100..700: covers it
                    // With "low" out of the way, a miss on the scaled widget would hit nothing
                    // rather than the wrong widget.
                    l.SetEnabled(false);
                },
                "high"},
        HitCase{"FullScreenBlockerStopsEverythingBeneath",
                [](UiFixture& ui, Widget&, Widget&) {
                    // A plain Widget with no picture: catching touches does not depend on drawing
                    // anything.
                    auto* blocker = ui.Add<Widget>("blocker", {0, 0}, {1, 1});
                    blocker->catchesTouches = true;
                    blocker->depth = 100;
                    blocker->StretchTo();
                },
                "blocker"}),
    [](const auto& info) { return std::string(info.param.name); });

// The click count is the evidence: it rises with the first tap, stays while the cover catches
// touches, and rises again once it stops.
TEST(HitTestBlocker, PressOnAFullScreenCoverNeverReachesTheButtonBelow) {
    UiFixture ui;
    auto* sprite = ui.Add<Sprite>("button", {0, 0}, {200, 80});
    auto* button = sprite->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&](GameObject&) { ++clicks; });
    ui.Step();
    ui.Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    auto* cover = ui.Add<Sprite>("cover", {0, 0}, {1, 1});
    cover->StretchTo();
    cover->depth = 50;
    cover->color = {0, 0, 0, 0.95f};
    cover->catchesTouches = true;
    ui.Step();
    ui.Tap({0, 0});
    // Away from the button but still on the canvas, whose half size is 576 by 324.
    ui.Tap({500, 300});
    EXPECT_EQ(clicks, 1);

    // Only the catching flag changes; the cover stays enabled and in front.
    cover->catchesTouches = false;  // the cover's collider switched off: presses go through again
    ui.Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST(HitTestBlocker, StretchedCoverFollowsAWiderScreen) {
    UiFixture ui;
    auto* cover = ui.Add<Widget>("cover", {0, 0}, {1, 1});
    cover->catchesTouches = true;
    cover->StretchTo();
    ui.Step();
    EXPECT_FLOAT_EQ(cover->size.x, 1152);
    EXPECT_FLOAT_EQ(cover->size.y, 648);
    // The width follows from the fixed height: 648 * 2400 / 1080 = 1440.
    UiRoot::SetScreenSize({2400, 1080});  // 20:9: the canvas keeps 648 units of height
    ui.Step();
    EXPECT_FLOAT_EQ(cover->size.y, 648);
    EXPECT_FLOAT_EQ(cover->size.x, 1440);
    // The new right edge is at 720, so 710 hits only if the cover has grown; the old edge was at
    // 576.
    EXPECT_EQ(ui.HitAt({710, 0}), &cover->gameObject());
}

}  // namespace
