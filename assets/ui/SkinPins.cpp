/*
 * Paints one teardrop pin per row of a constant table and adds each to the atlas under the row's
 * name. Paint builds the pin from three fills of one outline (shadow, dark edge, body), then adds
 * the optional band and the white mark. AddTo and Names walk the same table, so names and sprites
 * stay in step.
 */
#include "assets/ui/SkinPins.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "assets/ui/PixelCanvas.h"
#include "assets/ui/SkinPalette.h"
#include "engine/ui/UiAtlas.h"

using engine::Color;
using engine::Vec2;
using P = SkinPalette;

namespace {

// Paint repeats this size in its fill bounds and coordinates, so the two must change together.
constexpr int kWidth = 64, kHeight = 80;
constexpr Color kEasy = P::kCashGreen, kNormal = P::kOrange, kHard = P::kRed;

enum class Mark { Lock, Dot, Tick, Star };

struct Pin {
    const char* name;
    Color body;
    Color band;  // a ring in the grade's colour (clear: none)
    Mark mark;
};

// Row order is the order in which sprites are added and names are listed.
const Pin kPins[] = {
    {"LockedEasy", P::kGrey, kEasy, Mark::Lock},
    {"LockedNormal", P::kGrey, kNormal, Mark::Lock},
    {"LockedHard", P::kGrey, kHard, Mark::Lock},
    {"Completed", P::kBlue, Color::Clear(), Mark::Tick},
    {"CompletedWithStar", P::kGold, Color::Clear(), Mark::Star},
    {"ReadyEasy", kEasy, Color::Clear(), Mark::Dot},
    {"ReadyNormal", kNormal, Color::Clear(), Mark::Dot},
    {"ReadyHard", kHard, Color::Clear(), Mark::Dot},
};

void Paint(PixelCanvas& c, const Pin& pin) {
    const Vec2 head{32, 30};
    const float r = 26;
    // A teardrop: the head circle merged with a point below it.
    auto shape = [&](Vec2 p, float grow) {
        // Negative inside, and the smaller of the two distances joins circle and point. A negative
        // grow shrinks the outline evenly.
        const float circle = glm::length(p - head) - (r + grow);
        const float point = PixelCanvas::PolygonDistance(p, {{head.x - r * 0.72f, head.y + r * 0.7f},
                                                             {head.x + r * 0.72f, head.y + r * 0.7f},
                                                             {head.x, 78}}) -
                            grow;
        return std::min(circle, point);
    };
    // Sampling 2 pixels higher moves the shadow 2 down. Its tip lands at y 80, the canvas's last
    // row, as the pin's own tip is at 78.
    c.FillShape(
        {0, 0}, {64, 80}, [&](Vec2 p) { return shape(p - Vec2(0, 2), 0); }, [](Vec2) { return P::kShadow; });
    const Color edge{pin.body.r * 0.65f, pin.body.g * 0.65f, pin.body.b * 0.65f, 1};
    c.FillShape(
        {0, 0}, {64, 80}, [&](Vec2 p) { return shape(p, 0); }, [&](Vec2) { return edge; });
    // Shrunk by 3, so a 3 pixel edge in the darker colour stays visible around the body.
    c.FillShape(
        {0, 0}, {64, 80}, [&](Vec2 p) { return shape(p, -3); }, [&](Vec2) { return pin.body; });
    // A clear band has zero alpha and is skipped.
    if (pin.band.a > 0) c.StrokeCircle(head, r - 6, 5, pin.band);
    switch (pin.mark) {
        case Mark::Lock:
            // Angles are in degrees; with y downwards, 180 to 360 is the upper half, the shackle.
            c.StrokeArc({32, 25}, 7, 4, 180, 360, P::kWhite);
            c.FillRoundedRect({22, 25}, {42, 40}, 3, P::kWhite);
            break;
        case Mark::Dot:
            c.FillCircle(head, 10, P::kWhite);
            break;
        case Mark::Tick:
            c.Line({21, 31}, {29, 39}, 6, P::kWhite);
            c.Line({29, 39}, {44, 21}, 6, P::kWhite);
            break;
        case Mark::Star: {
            std::vector<Vec2> star;
            for (int i = 0; i < 10; ++i) {
                const float a = glm::pi<float>() * i / 5 - glm::half_pi<float>();
                star.push_back(head + (i % 2 == 0 ? 15.0f : 6.5f) * Vec2(std::cos(a), std::sin(a)));
            }
            c.FillPolygon(star, P::kWhite);
            break;
        }
    }
}

}  // namespace

void SkinPins::AddTo(engine::UiAtlas& atlas) {
    for (const Pin& pin : kPins) {
        PixelCanvas canvas(kWidth, kHeight);
        Paint(canvas, pin);
        atlas.Add(pin.name, canvas.image());
    }
}

std::vector<std::string> SkinPins::Names() {
    std::vector<std::string> names;
    for (const Pin& pin : kPins) names.emplace_back(pin.name);
    return names;
}
