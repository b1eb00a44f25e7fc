// The in-ride settings with the steering list opened, drawn as a player sees it: every item of
// the open list is printed over the panel, not only the current choice.
#include <gtest/gtest.h>

#include <string>

#include "HudShotFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/PopupList.h"

namespace {

using engine::Vec2;
using engine::Vec4;

class SettingsListShot : public testing_support::HudShotFixture {};

// Pixels inside a canvas rectangle that are much brighter than the list's dark background: the
// strokes of a caption's text (or the highlight of the current item).
int BrightPixelsIn(const engine::Image& img, const engine::UiRoot& root, Vec4 canvasBounds) {
    const Vec2 lo = root.CanvasToScreen({canvasBounds.x, canvasBounds.y});
    const Vec2 hi = root.CanvasToScreen({canvasBounds.z, canvasBounds.w});
    int bright = 0;
    for (int y = static_cast<int>(img.height - hi.y) + 2; y < static_cast<int>(img.height - lo.y) - 2; ++y)
        for (int x = static_cast<int>(lo.x) + 2; x < static_cast<int>(hi.x) - 2; ++x) {
            const engine::Color c = img.Pixel(x, y);
            if (c.r + c.g + c.b > 1.8f) ++bright;
        }
    return bright;
}

TEST_F(SettingsListShot, TheOpenedSteeringListPrintsEveryItem) {
    LoadRideAndGo();
    PressEscape();
    RunRealSeconds(0.5);
    Tap("btnPauseSettings");
    RunRealSeconds(0.6);
    ASSERT_TRUE(hud->isPanelSettingsActive);
    Tap("comboSteering");
    auto* list = Named("comboSteering").GetComponent<engine::PopupList>();
    ASSERT_TRUE(list && list->isOpen());
    Shot("settings-steering-list-open.png");
    const engine::Image img = drawer->renderer().ReadPixels();
    auto* root = engine::UiRoot::Above(Named("comboSteering"));
    ASSERT_NE(root, nullptr);
    for (const std::string& item : list->items) {
        SCOPED_TRACE(item);
        engine::GameObject* row = list->popupObject()->FindInChildren(item);
        ASSERT_NE(row, nullptr);
        const Vec4 box = row->GetComponent<engine::Widget>()->CanvasBounds();
        // A caption of a few CJK glyphs at 24 px lights well over a hundred pixels.
        EXPECT_GT(BrightPixelsIn(img, *root, box), 100);
    }
}

}  // namespace
