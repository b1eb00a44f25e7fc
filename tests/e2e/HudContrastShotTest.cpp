// Every readout of the ride's HUD against the sky behind it at noon, in each location: the ride
// entered as the developer's --ride enters it, drawn offscreen at 1280x720 and written to
// build/test-screenshots/hud-noon-LOCATION.png. A readout's contrast is the ratio of relative
// luminances (as for web text) between its strokes and what borders them on screen: the sky
// when the text is bare, its outline when it has one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/OffscreenDrawer.h"
#include "core/ProcessState.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "hud/InGameHUDManager.h"
#include "widgets/MenuItemMover.h"

namespace {

using engine::Color;
using engine::Image;

double Channel(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The readouts (value, caption and unit labels) and the groups that hold them.
const char* const kReadouts[] = {"lblScoreValue",
                                 "lblScoreValueCaption",
                                 "lblTimeValue",
                                 "lblTimeValueCaption",
                                 "lblTimeSeconds",
                                 "lblDistanceValue",
                                 "lblDistanceValueCaption",
                                 "lblDistanceUnit",
                                 "lblSpeedValue",
                                 "lblSpeedValueCaption",
                                 "lblSpeedUnit",
                                 "lblComboValue",
                                 "lblComboValueCaption",
                                 "lblHighSpeedValue",
                                 "lblHighSpeedValueCaption",
                                 "lblOpposingLaneValue",
                                 "lblOpposingLaneValueCaption"};
const char* const kGroups[] = {"scoreGroup", "timeLeftGroup",  "distanceGroup",    "speedGroup",
                               "comboGroup", "highSpeedGroup", "opposingLaneGroup"};

struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox BoxOf(const engine::Label& label, const engine::UiRoot& root, const Image& img) {
    const engine::Vec4 b = label.CanvasBounds();
    const engine::Vec2 lo = root.CanvasToScreen({b.x, b.y}), hi = root.CanvasToScreen({b.z, b.w});
    const float sx = img.width / root.screenSize().x, sy = img.height / root.screenSize().y;
    PixelBox box{int(lo.x * sx) - 4, int(img.height - hi.y * sy) - 4, int(hi.x * sx) + 4,
                 int(img.height - lo.y * sy) + 4};
    box.x0 = std::clamp(box.x0, 0, img.width);
    box.x1 = std::clamp(box.x1, 0, img.width);
    box.y0 = std::clamp(box.y0, 0, img.height);
    box.y1 = std::clamp(box.y1, 0, img.height);
    return box;
}

struct Measure {
    double strokes = 0, border = 0, sky = 0;
    int strokePixels = 0;
};

// mask: the frame with the readouts in pure magenta and no outline (where their strokes are);
// shown: the frame as the player sees it; bare: the frame with the readouts hidden (the sky).
Measure MeasureReadout(const PixelBox& box, const Image& mask, const Image& shown, const Image& bare) {
    auto isStroke = [&](int x, int y) {
        if (x < box.x0 || y < box.y0 || x >= box.x1 || y >= box.y1) return false;
        const Color c = mask.Pixel(x, y);
        return c.r > 0.9f && c.g < 0.1f && c.b > 0.9f;
    };
    Measure m;
    double strokeSum = 0, borderSum = 0, skySum = 0;
    int borderPixels = 0, skyPixels = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            skySum += Luminance(bare.Pixel(x, y));
            ++skyPixels;
            if (isStroke(x, y)) {
                strokeSum += Luminance(shown.Pixel(x, y));
                ++m.strokePixels;
                continue;
            }
            // What borders a stroke: the pixels two to three pixels off it, past its soft edge.
            bool nearStroke = false;
            for (int d : {2, 3})
                nearStroke = nearStroke || isStroke(x + d, y) || isStroke(x - d, y) || isStroke(x, y + d) ||
                             isStroke(x, y - d);
            bool onStroke =
                isStroke(x + 1, y) || isStroke(x - 1, y) || isStroke(x, y + 1) || isStroke(x, y - 1);
            if (nearStroke && !onStroke) {
                borderSum += Luminance(shown.Pixel(x, y));
                ++borderPixels;
            }
        }
    m.strokes = m.strokePixels ? strokeSum / m.strokePixels : 0;
    m.border = borderPixels ? borderSum / borderPixels : 0;
    m.sky = skyPixels ? skySum / skyPixels : 0;
    return m;
}

struct Place {
    Location location;
    const char* name;
};

class HudContrastShot : public ::testing::TestWithParam<Place> {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_P(HudContrastShot, EveryReadoutStandsOutFromTheNoonSky) {
    const Place place = GetParam();
    OffscreenDrawer drawer(1280, 720);
    GameSessionOptions options;
    DevRide ride;
    ride.road = DifficultyMode::TwoWay;
    ride.location = place.location;
    options.ride = ride;
    GameSession game(options);
    while (engine::Time::unscaledTime < 12.5) game.StepFrame();
    auto* hud = engine::FindObjectOfType<InGameHUDManager>();
    ASSERT_NE(hud, nullptr);
    // Every group in, the rare ones too (combo, high speed, opposite lane, time left), held there.
    hud->SetEnabled(false);
    for (const char* group : kGroups) {
        engine::GameObject* g = engine::GameObject::Find(group);
        ASSERT_NE(g, nullptr) << group;
        g->GetComponent<MenuItemMover>()->isInside = true;
    }
    while (engine::Time::unscaledTime < 14) game.StepFrame();

    std::vector<engine::Label*> labels;
    for (const char* name : kReadouts) {
        engine::GameObject* o = engine::GameObject::Find(name);
        ASSERT_NE(o, nullptr) << name;
        labels.push_back(o->GetComponent<engine::Label>());
    }
    std::filesystem::create_directories(LANESPLIT_SHOT_DIR);
    drawer.Draw(game.engine());
    const Image shown = drawer.renderer().ReadPixels();
    engine::SavePng(shown, std::string(LANESPLIT_SHOT_DIR) + "/hud-noon-" + place.name + ".png");

    std::vector<Color> colours;
    std::vector<engine::LabelEffect> effects;
    for (engine::Label* l : labels) {
        colours.push_back(l->color);
        effects.push_back(l->effect);
        l->color = {1, 0, 1, 1};
        l->effect = engine::LabelEffect::None;
    }
    drawer.Draw(game.engine());
    const Image mask = drawer.renderer().ReadPixels();
    for (engine::Label* l : labels) l->color.a = 0;
    drawer.Draw(game.engine());
    const Image bare = drawer.renderer().ReadPixels();
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->color = colours[i];
        labels[i]->effect = effects[i];
    }

    auto* root = engine::UiRoot::Above(labels[0]->gameObject());
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(kReadouts[i]);
        const Measure m = MeasureReadout(BoxOf(*labels[i], *root, shown), mask, shown, bare);
        ASSERT_GT(m.strokePixels, 20) << "the readout is not on screen";
        const double contrast = Contrast(m.strokes, m.border);
        std::printf("contrast %s %s: %.2f:1 (strokes %.3f, border %.3f; bare on the sky %.2f:1)\n",
                    place.name, kReadouts[i], contrast, m.strokes, m.border, Contrast(m.strokes, m.sky));
        EXPECT_GE(contrast, 3.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Noon, HudContrastShot,
                         ::testing::Values(Place{Location::Highway, "Highway"},
                                           Place{Location::Desert, "Desert"}, Place{Location::City, "City"},
                                           Place{Location::Winter, "Winter"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
