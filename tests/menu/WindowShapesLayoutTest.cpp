// The menu in windows of every shape a desktop player can drag it to. The rows along the top (the
// top bars, the back button, the garage's tabs) keep the distance from the top edge they have in
// a 16:9 window, the rows along the bottom theirs from the bottom edge, and whatever waits out of
// play (the side buttons on the career map, the garage's panels on the home view, the back
// button at home) is out of sight however wide or tall the window is; a modal panel's cover
// takes the presses of the whole window.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "MenuSessionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "support/WindowShapes.h"
#include "widgets/MenuItemSlider.h"

using testing_support::CanvasEdge;

namespace {

struct EdgeRow {
    const char* widget;
    CanvasEdge edge;
};
struct Screen {
    const char* name;
    std::vector<EdgeRow> rows;
};
const Screen kHome{"home",
                   {{"imgTopBar", CanvasEdge::Top},
                    {"imgLevelBadge", CanvasEdge::Top},
                    {"btnProfile", CanvasEdge::Top},
                    {"btnAddCash", CanvasEdge::Top},
                    {"btnAddGold", CanvasEdge::Top},
                    {"btnMainGarage", CanvasEdge::Bottom},
                    {"btnMainMoreGames", CanvasEdge::Bottom},
                    {"btnPlay", CanvasEdge::Bottom}}};
const Screen kGarage{"garage",
                     {{"imgTopBar", CanvasEdge::Top},
                      {"imgAvatar", CanvasEdge::Top},
                      {"btnBack", CanvasEdge::Top},
                      {"btnGarageUpgrade", CanvasEdge::Top},
                      {"btnGarageDecals", CanvasEdge::Top},
                      {"btnGarageShare", CanvasEdge::Top},
                      {"imgGarageThumbnailsBg", CanvasEdge::Bottom},
                      {"btnPlay", CanvasEdge::Bottom}}};
const Screen kCareerMap{"career map",
                        {{"imgTopBar", CanvasEdge::Top},
                         {"btnBack", CanvasEdge::Top},
                         {"btnAddGold", CanvasEdge::Top},
                         {"btnPlay", CanvasEdge::Bottom}}};

class WindowShapesLayout : public MenuSession {
  protected:
    // Measures the screen's edge rows; the first shape's distances are what the others keep.
    void CheckScreen(const Screen& screen, bool reference) {
        SCOPED_TRACE(screen.name);
        for (const EdgeRow& row : screen.rows) {
            const float d = testing_support::DistanceFromEdge(row.widget, row.edge);
            ASSERT_FALSE(std::isnan(d)) << row.widget << " is not shown";
            const std::string key = std::string(screen.name) + "/" + row.widget;
            if (reference) {
                designDistance_[key] = d;
            } else {
                ASSERT_TRUE(designDistance_.count(key));
                EXPECT_NEAR(d, designDistance_[key], 0.5f)
                    << row.widget << " stands " << d << " from the "
                    << (row.edge == CanvasEdge::Top ? "top" : "bottom") << " edge";
            }
        }
        testing_support::ExpectNothingSlidOutShows(*Root(), screen.name);
    }
    static engine::UiRoot* Root() {
        return engine::GameObject::Find("imgTopBar")->GetComponent<engine::Widget>()->FindRoot();
    }
    // Each corner of the window and the middle of each named widget take a press on the cover.
    static void ExpectTheCoverTakesPresses(const char* cover, std::initializer_list<const char*> under) {
        engine::UiRoot& root = *Root();
        root.Layout();
        const engine::Vec2 h = root.canvasSize() / 2.0f - engine::Vec2(4);
        std::vector<engine::Vec2> points = {{-h.x, -h.y}, {h.x, -h.y}, {-h.x, h.y}, {h.x, h.y}};
        for (const char* name : under) {
            const engine::Vec4 b = CanvasBoundsOf(name);
            points.push_back({(b.x + b.z) / 2, (b.y + b.w) / 2});
        }
        for (const engine::Vec2& p : points) {
            const engine::Widget* hit = root.HitTest(p);
            EXPECT_EQ(hit ? hit->gameObject().name : "nothing", cover) << "a press at " << p.x << ", " << p.y;
        }
    }
    static bool WaitsOutside(const char* mover) {
        auto* slider = engine::GameObject::Find(mover)->GetComponent<MenuItemSlider>();
        return !slider->isInside && slider->state == MenuItemMoveState::Outside;
    }

    testing_support::WindowSizeBack sizeBack_;
    std::map<std::string, float> designDistance_;
};

}  // namespace

TEST_F(WindowShapesLayout, EdgeRowsKeepToTheirEdgesAndWhatIsOutStaysOutOfSightInEveryWindowShape) {
    bool reference = true;
    for (const testing_support::WindowShape& shape : testing_support::kWindowShapes) {
        SCOPED_TRACE(shape.name);
        engine::UiRoot::SetScreenSize(shape.window);
        StartGame();
        Ready();
        hub_->OnTouchToStartButtonClicked();
        StepSeconds(2);
        ASSERT_TRUE(WaitsOutside("panelBackButton"));
        CheckScreen(kHome, reference);

        // A modal panel's cover takes the presses of the whole window, the edge rows' too.
        Ready();
        hub_->OnMainSettingsButtonClicked();
        StepSeconds(1);
        ASSERT_TRUE(MenuGlobals.isSettingsActive);
        ExpectTheCoverTakesPresses("modalBackgroundLevel1", {"btnPlay", "btnAddCash", "btnMainGarage"});
        Ready();
        hub_->OnSettingsCloseButtonClicked();
        StepSeconds(1);

        Ready();
        hub_->OnMainGarageButtonClicked();
        StepSeconds(2);
        ASSERT_TRUE(MenuGlobals.isGarageActive);
        ASSERT_TRUE(WaitsOutside("btnDailyBonus"));
        CheckScreen(kGarage, reference);

        TapIntoTheCareerMap();
        StepSeconds(2);
        ASSERT_EQ(MenuGlobals.menuMode, MenuMode::Career);
        // The map covers the left edge, so both side buttons are out.
        ASSERT_TRUE(WaitsOutside("panelFreeCashButton"));
        ASSERT_TRUE(WaitsOutside("btnDailyBonus"));
        CheckScreen(kCareerMap, reference);

        reference = false;
        game_.reset();
        ResetAllHolders();
    }
}
