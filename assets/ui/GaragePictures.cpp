/*
 * Paints side views of the bikes and the ten gloves as sprites in a UI atlas. A roster pass works
 * out each bike's colour, compares it with the colour last drawn and repaints where the two differ
 * or a sprite is missing. The model table supplies the body shape and trim, and one painting
 * routine serves both the large thumbnail and the small icon by scaling a shared design to the
 * canvas. Shapes blend over what is already there, so within each picture the order of calls
 * decides what lies in front.
 */
#include "assets/ui/GaragePictures.h"

#include <cstring>
#include <map>
#include <vector>

#include "assets/GloveMaterials.h"
#include "assets/models/BikeModels.h"
#include "assets/ui/PaintPictures.h"
#include "assets/ui/PixelCanvas.h"
#include "assets/ui/SkinPalette.h"
#include "assets/ui/UiSkin.h"
#include "core/MotorManager.h"
#include "engine/ui/UiAtlas.h"
#include "garage/MyColorPicker.h"

namespace {
using engine::Color;
using engine::Vec2;
using P = SkinPalette;

// Scales the three colour channels and keeps alpha, so a darkened opaque colour stays opaque: red
// 0.8 by 0.5 gives 0.4.
Color Darker(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// Points of a polygon given in a 144 x 96 design, scaled onto the canvas.
struct Frame {
    // Canvas pixels per design unit: 1 on the 144 x 96 thumbnail, 0.5 on the 72 x 48 icon.
    float sx, sy;
    Vec2 operator()(float x, float y) const { return {x * sx, y * sy}; }
    std::vector<Vec2> operator()(std::initializer_list<Vec2> points) const {
        std::vector<Vec2> out;
        for (Vec2 p : points) out.push_back({p.x * sx, p.y * sy});
        return out;
    }
    // Lengths scale by height alone, so wheels stay round even on a canvas that is not 3:2.
    // Centres would still spread with the width there.
    float r(float radius) const { return radius * sy; }
};

// Position and radius are in design units and are scaled here, so callers pass them unscaled. The
// tyre disc goes down first, then the rim and hub on top. For radius 17 the rim ring runs at about
// 10.5 and the hub is about 3.7.
void Wheel(PixelCanvas& c, const Frame& f, Vec2 at, float radius, Color rim) {
    c.FillCircle(f(at.x, at.y), f.r(radius), P::kInk);
    c.StrokeCircle(f(at.x, at.y), f.r(radius * 0.62f), f.r(2.2f), rim);
    c.FillCircle(f(at.x, at.y), f.r(radius * 0.22f), P::kSteel);
}

// A side view facing right: ground at y = 86 of the 144 x 96 design.
void PaintBike(PixelCanvas& c, BikeFamily family, Color paint, Color trim) {
    const Frame f{static_cast<float>(c.width()) / 144.0f, static_cast<float>(c.height()) / 96.0f};
    // Used by the superbike's lower panel.
    const Color dark = Darker(paint, 0.6f);
    // The shadow comes first so that the tyres, which reach down to y = 86 or 87, cover part of
    // its band from 84 to 90.
    c.FillRoundedRect(f(14, 84), f(130, 90), f.r(3), P::kShadow);
    // There is no default case: a new family needs its own, or its picture would show just the
    // shadow.
    switch (family) {
        case BikeFamily::Scooter: {
            Wheel(c, f, {36, 74}, 12, P::kSteel);
            Wheel(c, f, {108, 74}, 12, P::kSteel);
            // The body follows the wheels so that it hides the top of the rear one.
            c.FillPolygon(f({{18, 66}, {24, 46}, {58, 42}, {62, 64}, {92, 66}, {96, 60}, {52, 74}, {24, 72}}),
                          paint);
            c.FillPolygon(f({{92, 66}, {98, 26}, {108, 24}, {110, 32}, {104, 66}}), paint);
            c.FillRoundedRect(f(24, 36), f(60, 44), f.r(4), P::kInk);
            c.Line(f(104, 28), f(110, 62), f.r(3), P::kSteel);
            c.Line(f(98, 22), f(114, 20), f.r(3), P::kInk);
            c.FillCircle(f(112, 28), f.r(4), P::kSun);
            c.Line(f(60, 64), f(92, 64), f.r(3), trim);
            break;
        }
        case BikeFamily::Naked: {
            Wheel(c, f, {32, 70}, 17, P::kSteel);
            Wheel(c, f, {112, 70}, 17, trim);
            // The engine block goes under the trim-coloured frame tubes that follow; drawn later,
            // it would cut them off.
            c.FillRoundedRect(f(56, 48), f(86, 70), f.r(4), P::kDarkGrey);
            c.Line(f(50, 40), f(96, 40), f.r(2.5f), trim);
            c.Line(f(50, 40), f(62, 66), f.r(2.5f), trim);
            c.Line(f(96, 40), f(84, 66), f.r(2.5f), trim);
            // Starts at the rear wheel's centre, as the fork below ends at the front wheel's.
            // Moving a wheel means moving these ends too.
            c.Line(f(32, 70), f(60, 56), f.r(3), P::kSteel);
            c.FillPolygon(f({{58, 30}, {92, 30}, {100, 40}, {60, 46}}), paint);
            c.FillPolygon(f({{30, 40}, {60, 38}, {60, 44}, {34, 46}}), P::kInk);
            c.Line(f(100, 24), f(112, 70), f.r(3.5f), P::kSteel);
            c.Line(f(94, 22), f(104, 24), f.r(3), P::kInk);
            c.FillCircle(f(108, 36), f.r(6), P::kSun);
            c.Line(f(66, 70), f(30, 62), f.r(4), P::kGrey);
            break;
        }
        case BikeFamily::Cruiser: {
            Wheel(c, f, {28, 70}, 17, P::kSteel);
            // The smaller front wheel sits 2 units lower so both tyres end at the same height: 70
            // + 17 and 72 + 15 are both 87.
            Wheel(c, f, {118, 72}, 15, P::kSteel);
            c.FillPolygon(f({{10, 60}, {18, 46}, {42, 46}, {46, 58}}), paint);
            c.FillRoundedRect(f(60, 52), f(88, 72), f.r(5), P::kSteel);
            c.FillPolygon(f({{62, 36}, {92, 34}, {100, 44}, {66, 50}}), paint);
            c.FillPolygon(f({{34, 50}, {64, 46}, {64, 54}, {38, 56}}), P::kInk);
            c.Line(f(98, 30), f(118, 72), f.r(3.5f), P::kSteel);
            c.Line(f(86, 22), f(100, 30), f.r(3), P::kSteel);
            c.FillCircle(f(104, 40), f.r(6), P::kSun);
            c.Line(f(62, 76), f(14, 72), f.r(4), P::kSteel);
            c.Line(f(66, 40), f(92, 38), f.r(2), trim);
            break;
        }
        case BikeFamily::Sport: {
            Wheel(c, f, {32, 70}, 17, trim);
            Wheel(c, f, {112, 70}, 17, trim);
            c.FillRoundedRect(f(56, 50), f(86, 70), f.r(4), P::kDarkGrey);
            c.FillPolygon(f({{26, 36}, {56, 38}, {56, 46}, {30, 46}}), paint);
            c.FillPolygon(f({{56, 32}, {88, 30}, {92, 44}, {58, 48}}), paint);
            c.FillPolygon(f({{86, 28}, {108, 30}, {120, 44}, {104, 58}, {90, 54}}), paint);
            c.FillPolygon(f({{100, 22}, {110, 28}, {100, 32}}), P::kSky);
            // Drawn over the fairing, in which its upper end lies, and down to the front wheel's
            // centre.
            c.Line(f(104, 40), f(112, 70), f.r(3.5f), P::kSteel);
            c.FillCircle(f(114, 40), f.r(3.5f), P::kSun);
            c.Line(f(60, 44), f(104, 46), f.r(2.5f), trim);
            c.Line(f(70, 70), f(34, 58), f.r(4), P::kGrey);
            break;
        }
        case BikeFamily::Superbike: {
            Wheel(c, f, {32, 70}, 17, trim);
            Wheel(c, f, {114, 70}, 17, trim);
            c.FillPolygon(f({{20, 30}, {56, 36}, {58, 46}, {28, 42}}), paint);
            // One piece from tank to belly, overlapping the upper part of the front wheel. This
            // family has no fork line.
            c.FillPolygon(f({{54, 32}, {90, 28}, {122, 42}, {120, 56}, {98, 70}, {60, 70}, {56, 46}}), paint);
            c.FillPolygon(f({{92, 22}, {112, 30}, {94, 34}}), P::kSky);
            // Has to follow the fairing, since it lies wholly within it.
            c.FillPolygon(f({{64, 56}, {98, 52}, {96, 64}, {66, 66}}), dark);
            c.Line(f(58, 44), f(118, 48), f.r(3), trim);
            c.FillCircle(f(118, 44), f.r(3.5f), P::kSun);
            c.Line(f(36, 36), f(20, 26), f.r(4), P::kGrey);
            break;
        }
    }
}
}  // namespace

void GaragePictures::AddBike(engine::UiAtlas& atlas, const std::string& prefab,
                             const std::string& thumbnailName, const std::string& iconName, Color paint) {
    // These two values stand when no model matches the prefab. Otherwise the first match in the
    // table replaces both.
    BikeFamily family = BikeFamily::Naked;
    Color trim = P::kDarkGrey;
    for (const BikeModel& model : BikeModels()) {
        if (prefab != model.prefab) continue;
        family = model.family;
        trim = model.trim;
        break;
    }
    // An empty name means that picture is not wanted, so a caller can ask for either one alone.
    if (!thumbnailName.empty()) {
        PixelCanvas canvas(144, 96);
        PaintBike(canvas, family, paint, trim);
        atlas.Add(thumbnailName, canvas.image());
    }
    if (!iconName.empty()) {
        // The icon is painted anew at half scale instead of being shrunk from the thumbnail, so
        // its edges are smoothed for its own pixels.
        PixelCanvas canvas(72, 48);
        PaintBike(canvas, family, paint, trim);
        atlas.Add(iconName, canvas.image());
    }
}

void GaragePictures::AddGloves(engine::UiAtlas& atlas) {
    const auto& styles = GloveStyles();
    // The sprite number is one above the style index: style 0 becomes "glove1". The style table
    // must hold at least kGloveCount entries.
    for (int i = 0; i < kGloveCount; ++i) {
        const std::string name = "glove" + std::to_string(i + 1);
        // Glove colours are fixed, so a sprite already in the atlas is left alone and repeated
        // calls paint nothing new.
        if (atlas.Has(name)) continue;
        const GloveStyle& s = styles[static_cast<size_t>(i)];
        PixelCanvas c(64, 64);
        // A glove seen from the back of the hand: four fingers, thumb, knuckle guard, cuff.
        for (int k = 0; k < 4; ++k) {
            // Finger centres fall at 19, 27.5, 36 and 44.5. At 7.6 wide, neighbours keep a gap of
            // 0.9.
            const float x = 19.0f + 8.5f * static_cast<float>(k);
            // The outer fingers start 5 lower and so look shorter. All four run down to y = 34,
            // past the palm's top at 28, so the palm painted later hides their lower ends.
            c.FillRoundedRect({x - 3.8f, 8.0f + (k == 0 || k == 3 ? 5.0f : 0.0f)}, {x + 3.8f, 34}, 3.8f,
                              s.main);
        }
        c.Line({14, 40}, {6, 26}, 8, s.main);
        c.FillRoundedRect({14, 28}, {50, 50}, 8, s.main);
        c.FillRoundedRect({17, 30}, {47, 37}, 3, s.trim);
        c.FillRoundedRect({16, 48}, {48, 58}, 3, s.trim);
        // Comes after the cuff so the palm's lower outline, just above y = 50, shows across it.
        c.StrokeRoundedRect({14, 28}, {50, 50}, 8, 1.2f, Darker(s.main, 0.5f));
        atlas.Add(name, c.image());
    }
}

Color GaragePictures::PaintOf(const MotorProperties& bike) {
    // The size passed is the picker's 240 x 120, not the picture's 256 x 128, because the saved
    // thumb position is measured on the picker.
    return MyColorPicker::ColorOn(*ColorSpectrumPicture(), {kPaintPickerWidth, kPaintPickerHeight},
                                  bike.selectedColorThumbPosition);
}

void GaragePictures::AddForRoster(const MotorManager& roster) {
    engine::UiAtlas& atlas = UiSkin::Install();
    // The paint each thumbnail of the skin's atlas (which lives as long as the program) was drawn
    // in, so only a bike repainted since is drawn again.
    static std::map<std::string, Color, std::less<>> drawnIn;
    for (const auto& handle : roster.motorProperties) {
        const MotorProperties* bike = handle.Get();
        // A handle that yields no bike is skipped.
        if (!bike) continue;
        const Color paint = PaintOf(*bike);
        // The record is keyed by thumbnail name, so each bike needs its own. Two bikes sharing a
        // name in different paints would be redrawn on every call.
        const auto drawn = drawnIn.find(bike->thumbnailName);
        // The colour may match while a sprite is absent, so the atlas is asked as well. An empty
        // icon name counts as present, since AddBike draws nothing for it.
        const bool current = drawn != drawnIn.end() && drawn->second == paint &&
                             atlas.Has(bike->thumbnailName) &&
                             (bike->iconName.empty() || atlas.Has(bike->iconName));
        if (current) continue;
        AddBike(atlas, bike->prefabName, bike->thumbnailName, bike->iconName, paint);
        drawnIn[bike->thumbnailName] = paint;
    }
    AddGloves(atlas);
}
