// The dashboards: round dials with ticks and a needle child that turns about its local z, and
// digital screens with 3D texts. Each faces the rider's eye. Needles sweep clockwise from the
// lower left (zero) to the lower right (the scale's end) as the rider sees them.
#include <string>

#include "assets/models/BikeParts.h"
#include "engine/render/TextMesh.h"

namespace bike_parts {

namespace {
using engine::BevelBoxShape;
using engine::BoxShape;
using engine::MeshBuilder;
using engine::Place;

// Zero to full scale spans 270 degrees, with angle 0 pointing straight up at mid-scale. The tick
// marks, the needle's starting pose and the angles handed to the cockpit all use this pair, so a
// change here moves them together.
constexpr float kAngleAtZero = 135, kAngleAtMax = -135;
const Color kNeedle{1, 0.32f, 0.08f, 1};

// Carries the needle from AddDial to UseSpeedNeedle or UseRpmNeedle, which decide what it shows.
struct Dial {
    engine::GameObject* needle;
};

// A dial of radius r at `at` in parent's frame, turned to face the eye (given in the same frame).
Dial AddDial(engine::GameObject& parent, const char* name, Vec3 at, Vec3 eye, float r, int ticks,
             int redTicks, Color bezel, MotorMover& cockpit) {
    const auto& m = Materials();
    MeshBuilder face;
    // The layers are stacked along local z, smaller values nearer the rider: bezel 0.012, face
    // -0.004, marks -0.009, needle -0.012. The wider bezel shows as a ring around the face.
    face.Add(DiscFacingBack(r * 1.14f, 0.03f, 18), Place({0, 0, 0.012f}), bezel);
    face.Add(DiscFacingBack(r, 0.004f, 18), Place({0, 0, -0.004f}), Color{0.04f, 0.04f, 0.05f, 1});
    // The loop includes both ends, so 8 ticks give 9 marks, 33.75 degrees apart. The count is also
    // the divisor, so it must not be zero.
    for (int i = 0; i <= ticks; ++i) {
        const float angle = kAngleAtZero + (kAngleAtMax - kAngleAtZero) * static_cast<float>(i) / ticks;
        // Even marks are long. An even tick count therefore puts a long mark at both ends of the
        // scale.
        const bool major = i % 2 == 0;
        // With 8 ticks and 2 red ones, marks 7 and 8 are red; with 0 red ones the test fails even
        // for the last mark.
        const Color c = i > ticks - redTicks ? Color{0.9f, 0.12f, 0.08f, 1} : Color{0.92f, 0.92f, 0.9f, 1};
        // The mark is first moved out from the centre, then turned about it; the other order would
        // pile the marks up at the top. The two centre distances differ so that long and short
        // marks both end at 0.88 r.
        face.Add(BoxShape({r * 0.05f, major ? r * 0.2f : r * 0.12f, 0.002f}),
                 Place({0, 0, -0.009f}, {0, 0, angle}) * Place({0, r * (major ? 0.78f : 0.82f), 0}), c);
    }
    // Only pitch is applied, so the dials of a side-by-side pair tilt up at the eye but do not
    // turn inwards.
    engine::GameObject* dial = AddMesh(parent, name, at, {PitchTowards(at, eye), 0, 0}, face, {m.dial});
    MeshBuilder needle;
    // The box runs from -0.12 r to 0.78 r, so the pivot lies inside the needle and the hub disc of
    // radius 0.14 r covers its short tail.
    needle.Add(BoxShape({r * 0.06f, r * 0.9f, 0.003f}), Place({0, r * 0.33f, 0}), kNeedle);
    needle.Add(DiscFacingBack(r * 0.14f, 0.006f, 10), Place({0, 0, -0.003f}), kDarkMetal);
    // As a child of the dial, the needle inherits its tilt and can sweep by local z alone.
    engine::GameObject* hand = AddMesh(*dial, (std::string(name) + "Needle").c_str(), {0, 0, -0.012f},
                                       {0, 0, kAngleAtZero}, needle, {m.dial});
    // Face and needle are separate objects, so each needs its own entry or one would keep its
    // unlit material.
    cockpit.materialsToBeChanged.push_back({dial, m.dial, m.dialLit});
    cockpit.materialsToBeChanged.push_back({hand, m.dial, m.dialLit});
    return {hand};
}

// The scale is the speed at the last mark. Marks carry no numbers: on a scale of 180 with 8 ticks,
// each step stands for 22.5 km/h.
void UseSpeedNeedle(MotorMover& cockpit, const Dial& dial, float scale) {
    cockpit.hasAnalogSpeedIndicator = true;
    cockpit.analogSpeedIndicator = dial.needle;
    cockpit.maxAnalogSpeedIndicatorValue = scale;
    cockpit.analogSpeedIndicatorAngleAtZero = kAngleAtZero;
    cockpit.analogSpeedIndicatorAngleAtMax = kAngleAtMax;
}

void UseRpmNeedle(MotorMover& cockpit, const Dial& dial, float scale) {
    cockpit.hasAnalogRpmIndicator = true;
    cockpit.analogRpmIndicator = dial.needle;
    cockpit.maxAnalogRpmIndicatorValue = scale;
    cockpit.analogRpmIndicatorAngleAtZero = kAngleAtZero;
    cockpit.analogRpmIndicatorAngleAtMax = kAngleAtMax;
}

engine::TextMesh* AddText(engine::GameObject& screen, const char* name, Vec3 at, const char* text,
                          float height, Vec2 anchor) {
    engine::GameObject* object = screen.AddChild(name);
    object->transform().localPosition = at;
    auto* t = object->AddComponent<engine::TextMesh>();
    t->text = text;
    t->pixelSize = 48;
    // Dividing by the same 48 as pixelSize keeps the product equal to the wanted height, so both
    // must change together.
    t->characterSize = height / 48;
    t->anchor = anchor;
    return t;
}

// A screen of size w x h: a housing (part 0) and the display (part 1, the screen material).
engine::GameObject* AddScreen(engine::GameObject& parent, const char* name, Vec3 at, Vec3 eye, float w,
                              float h, MotorMover& cockpit) {
    const auto& m = Materials();
    MeshBuilder b;
    // The housing's front lies at z -0.0075 and the display's at -0.010, so the display stands
    // just proud of it. Texts at -0.012 clear both.
    b.Add(BevelBoxShape({w + 0.025f, h + 0.025f, 0.035f}, 0.01f), Place({0, 0, 0.01f}), kBlack);
    b.Part(1).Add(BoxShape({w, h, 0.002f}), Place({0, 0, -0.009f}));
    engine::GameObject* screen =
        AddMesh(parent, name, at, {PitchTowards(at, eye), 0, 0}, b, {m.paint, m.screen});
    cockpit.materialsToBeChanged.push_back({screen, m.screen, m.screenLit});
    // These are set only where a screen is made; BuildGauges applies the day colour to the texts
    // at its end.
    cockpit.digitalIndicatorColorDay = {0.04f, 0.05f, 0.05f, 1};
    cockpit.digitalIndicatorColorNight = {0.45f, 0.9f, 1, 1};
    return screen;
}
}  // namespace

// Dials parented to the handlebar turn with the steering, while those and the screens parented to
// the root stay still. Position and eye must be given in the chosen parent's frame.
void BuildGauges(engine::GameObject& root, engine::GameObject& handlebar, const BikeModel& model,
                 const BikeFamilySpec& s, MotorMover& cockpit) {
    const Vec3 eye{0, s.eyeHeight, s.eyeZ};
    const Vec3 pivot{0, s.headHeight, s.headZ};
    // A plain subtraction is enough only while the handlebar's origin is at the pivot and its axes
    // match the root's.
    const Vec3 eyeFromBar = eye - pivot;  // the eye in the handlebar's frame
    const float speedScale = SpeedScaleOf(model);
    // Rounds up to whole thousands: 12500 becomes 13000, while 11000 stays as it is.
    const float rpmScale = std::ceil(s.maxEngineRpm / 1000) * 1000;
    const int redTicks = 2;
    switch (s.dash) {
        case BikeDash::AnalogSpeed:
            UseSpeedNeedle(cockpit,
                           AddDial(handlebar, "SpeedDial", {0, 0.125f, -0.04f}, eyeFromBar, 0.056f, 8, 0,
                                   kDarkMetal, cockpit),
                           speedScale);
            break;
        case BikeDash::AnalogPair:
            UseSpeedNeedle(cockpit,
                           AddDial(handlebar, "SpeedDial", {-0.07f, 0.13f, 0.03f}, eyeFromBar, 0.052f, 8, 0,
                                   kChrome, cockpit),
                           speedScale);
            UseRpmNeedle(cockpit,
                         AddDial(handlebar, "RpmDial", {0.07f, 0.13f, 0.03f}, eyeFromBar, 0.052f, 8, redTicks,
                                 kChrome, cockpit),
                         rpmScale);
            break;
        case BikeDash::TankSpeed: {
            // On a pod on the tank, tilted up at the rider.
            const Vec3 at{0, s.tankHeight + s.tankSize.y / 2 + 0.06f, s.tankZ + 0.12f};
            UseSpeedNeedle(cockpit, AddDial(root, "SpeedDial", at, eye, 0.07f, 8, 0, kChrome, cockpit),
                           speedScale);
            break;
        }
        case BikeDash::AnalogRpmDigital: {
            // The parent here is the root, so the pivot is added to the offset and the eye is
            // passed unshifted.
            const Vec3 dialAt = pivot + Vec3{-0.05f, 0.16f, 0.07f};
            UseRpmNeedle(cockpit,
                         AddDial(root, "RpmDial", dialAt, eye, 0.062f, 10, redTicks, kBlack, cockpit),
                         rpmScale);
            engine::GameObject* screen =
                AddScreen(root, "Screen", pivot + Vec3{0.075f, 0.15f, 0.07f}, eye, 0.085f, 0.06f, cockpit);
            cockpit.hasDigitalSpeedIndicator = true;
            cockpit.digitalSpeedIndicatorText =
                AddText(*screen, "SpeedText", {0.008f, -0.006f, -0.012f}, "0", 0.03f, {0.5f, 0.5f});
            cockpit.hasDigitalGearIndicator = true;
            cockpit.digitalGearIndicatorText =
                AddText(*screen, "GearText", {-0.03f, 0.016f, -0.012f}, "1", 0.016f, {0.5f, 0.5f});
            break;
        }
        case BikeDash::Digital: {
            engine::GameObject* screen =
                AddScreen(root, "Screen", pivot + Vec3{0, 0.15f, 0.08f}, eye, 0.17f, 0.075f, cockpit);
            cockpit.hasDigitalSpeedIndicator = true;
            cockpit.digitalSpeedIndicatorText =
                AddText(*screen, "SpeedText", {-0.01f, -0.008f, -0.012f}, "0", 0.038f, {0.5f, 0.5f});
            cockpit.hasDigitalGearIndicator = true;
            cockpit.digitalGearIndicatorText =
                AddText(*screen, "GearText", {0.062f, -0.004f, -0.012f}, "1", 0.034f, {0.5f, 0.5f});
            cockpit.hasDigitalRpmIndicator = true;
            cockpit.digitalRpmIndicatorText =
                AddText(*screen, "RpmText", {-0.05f, 0.025f, -0.012f}, "1000", 0.014f, {0.5f, 0.5f});
            break;
        }
    }
    // Dashboards make different sets of texts, and the purely analog ones make none, so null
    // entries are skipped.
    for (auto* text : {cockpit.digitalSpeedIndicatorText.Get(), cockpit.digitalRpmIndicatorText.Get(),
                       cockpit.digitalGearIndicatorText.Get()})
        if (text) text->color = cockpit.digitalIndicatorColorDay;
}

}  // namespace bike_parts
