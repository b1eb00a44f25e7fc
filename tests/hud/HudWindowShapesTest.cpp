// The ride's HUD in windows of every shape a desktop player can drag it to: the readouts along the
// top and the pause button keep the distance from the top edge they have in a 16:9 window, the
// pedals theirs from the bottom edge, and the buttons and readouts that wait out of play (the
// feature buttons a new rider has not earned, the combo before a close call) are out of sight.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "HudFixture.h"
#include "support/WindowShapes.h"

using testing_support::CanvasEdge;

namespace {
class HudWindowShapes : public testing_support::HudFixture {
  protected:
    testing_support::WindowSizeBack sizeBack_;
};
}  // namespace

TEST_F(HudWindowShapes, ReadoutsKeepToTheTopThePedalsToTheBottomAndWhatIsOutStaysOutOfSight) {
    const struct {
        const char* widget;
        CanvasEdge edge;
    } rows[] = {{"lblScoreValue", CanvasEdge::Top},        {"lblDistanceValue", CanvasEdge::Top},
                {"lblSpeedValue", CanvasEdge::Top},        {"btnPause", CanvasEdge::Top},
                {"btnLeftBigBrakeET", CanvasEdge::Bottom}, {"btnRightBigThrottleET", CanvasEdge::Bottom}};
    std::map<std::string, float> designDistance;
    bool reference = true;
    for (const testing_support::WindowShape& shape : testing_support::kWindowShapes) {
        SCOPED_TRACE(shape.name);
        engine::UiRoot::SetScreenSize(shape.window);
        LoadRideAndGo();
        for (const auto& row : rows) {
            const float d = testing_support::DistanceFromEdge(row.widget, row.edge);
            ASSERT_FALSE(std::isnan(d)) << row.widget << " is not shown";
            if (reference) {
                designDistance[row.widget] = d;
            } else {
                EXPECT_NEAR(d, designDistance[row.widget], 0.5f)
                    << row.widget << " stands " << d << " from the "
                    << (row.edge == CanvasEdge::Top ? "top" : "bottom") << " edge";
            }
        }
        ASSERT_FALSE(Inside(hud->comboMover));
        ASSERT_FALSE(Inside(hud->btnWheelieRightMover));
        testing_support::ExpectNothingSlidOutShows(*engine::UiRoot::Above(Named("btnPause")), "the ride");
        reference = false;
    }
}
