// The garage view's left edge in windows of several shapes: the free-cash button (its face, its
// count and its caption) stands clear of the garage's left arrow below it, and the rate-me
// button, which is out on this screen, is out of sight above the top edge.
#include <gtest/gtest.h>

#include <string>

#include "MenuSessionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "support/WindowShapes.h"

namespace {
class GarageSideButtonsLayout : public MenuSession {
  protected:
    testing_support::WindowSizeBack sizeBack_;
};
}  // namespace

TEST_F(GarageSideButtonsLayout, TheFreeCashButtonStandsClearOfTheLeftArrowInEveryWindowShape) {
    const struct {
        const char* name;
        engine::Vec2 window;
    } cases[] = {{"16:9", {1280, 720}}, {"4:3", {1024, 768}}, {"5:4", {1280, 1024}}, {"21:9", {1680, 720}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UiRoot::SetScreenSize(c.window);
        StartGame();
        Ready();
        hub_->OnTouchToStartButtonClicked();
        Ready();
        hub_->OnMainGarageButtonClicked();
        StepSeconds(2);
        ASSERT_TRUE(MenuGlobals.isGarageActive);
        const engine::Vec4 arrow = CanvasBoundsOf("imgLeftArrowBg");
        ASSERT_GT(arrow.z - arrow.x, 40);
        for (const char* part :
             {"panelFreeCashButtonButton", "imgFreeCashRedPoint", "panelFreeCashButtonCaption"}) {
            SCOPED_TRACE(part);
            const engine::Vec4 b = CanvasBoundsOf(part);
            ASSERT_GT(b.z - b.x, 20) << "not shown";
            // Side by side or one above the other with a clear gap.
            const bool apart =
                b.y >= arrow.w + 8 || b.w <= arrow.y - 8 || b.x >= arrow.z + 8 || b.z <= arrow.x - 8;
            EXPECT_TRUE(apart) << "y " << b.y << ".." << b.w << " against the arrow's " << arrow.y << ".."
                               << arrow.w;
        }
        const engine::Vec2 canvas = engine::GameObject::Find("imgLeftArrowBg")
                                        ->GetComponent<engine::Widget>()
                                        ->FindRoot()
                                        ->canvasSize();
        if (engine::GameObject* rate = engine::GameObject::Find("btnRateMeButton");
            rate && rate->activeInHierarchy()) {
            EXPECT_GE(CanvasBoundsOf("btnRateMeButton").y, canvas.y / 2)
                << "the rate-me button shows at the top";
        }
        game_.reset();
        ResetAllHolders();
    }
}
