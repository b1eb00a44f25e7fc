// The engine between a garage bike's wheels (an inline engine with its radiator, a cruiser's
// V-twin with finned cylinders and chrome covers, a scooter's engine case that is its swingarm)
// and the exhaust from the engine to the rear in the bike's own style.
#include <array>
#include <cmath>

#include "assets/models/BikeExteriorParts.h"

namespace bike_exterior {

namespace {
using namespace exterior_kit;
using engine::BevelBoxShape;

// Body shapes go to b, while the fins and the radiator's grille go to the separate details
// builder. The positions are fixed numbers, so the layout changes only colours here and whether
// the engine gets fins or a radiator.
void AddInline(MeshBuilder& b, MeshBuilder& details, const Layout& l) {
    const Color block = l.family == BikeFamily::Naked && l.look.variant == 2 ? kAlloy : kDark;
    b.Add(BevelBoxShape({0.32f, 0.24f, 0.46f}, 0.05f), Place({0, 0.36f, 0.04f}), Shade(kBlack, block));
    // Cylinders and head, leaning forward.
    b.Add(BevelBoxShape({0.34f, 0.2f, 0.2f}, 0.03f), Place({0, 0.56f, 0.2f}, {28, 0, 0}), block);
    // The head is 0.11 above and 0.06 ahead of the cylinder block, a slope of about 28 degrees
    // that matches the tilt of both. The fins climb by 0.028 and 0.015 per step for the same
    // reason; change the lean and these offsets must change with it.
    b.Add(BevelBoxShape({0.32f, 0.07f, 0.19f}, 0.025f), Place({0, 0.67f, 0.26f}, {28, 0, 0}),
          l.family == BikeFamily::Naked ? ScaleRgb(l.trim, 0.8f) : kDark);
    // Side covers: the clutch on the right, the generator on the left.
    b.Add(DiscAboutX(0, 0.095f, 0.04f, 16), Place({0.17f, 0.36f, -0.02f}), kAlloy);
    b.Add(DiscAboutX(0, 0.075f, 0.04f, 14), Place({-0.17f, 0.38f, 0.1f}), kMetal);
    // Cooling fins on the cylinders of the naked bikes.
    if (l.family == BikeFamily::Naked)
        for (int i = 0; i < 5; ++i)
            details.Add(
                BevelBoxShape({0.36f, 0.008f, 0.21f}, 0.003f),
                Place({0, 0.5f + 0.028f * static_cast<float>(i), 0.17f + 0.015f * static_cast<float>(i)},
                      {28, 0, 0}),
                kMetal);
    // The radiator ahead of the cylinders, and its grille (the nakeds are air-cooled: fins).
    if (l.family == BikeFamily::Naked) return;
    // Naked bikes have already returned, so only the others get this far. The grille bars are
    // placed from this point too, from 0.12 below it to 0.12 above it.
    const Vec3 rad{0, 0.6f, 0.42f};
    b.Add(BevelBoxShape({0.36f, 0.3f, 0.05f}, 0.012f), Place(rad, {-12, 0, 0}), kBlack);
    for (int i = 0; i < 6; ++i)
        details.Add(engine::BoxShape({0.33f, 0.006f, 0.006f}),
                    Place(rad + Vec3(0, -0.12f + 0.048f * static_cast<float>(i), 0.028f), {-12, 0, 0}),
                    kMetal);
}

void AddVTwin(MeshBuilder& b, MeshBuilder& details, const Layout& l) {
    const bool black = l.look.variant == 2;
    const Color cover = black ? kDark : kAlloy;
    b.Add(BevelBoxShape({0.26f, 0.22f, 0.5f}, 0.06f), Place({0, 0.33f, 0.02f}), black ? kBlack : kMetal);
    // Two cylinders in a V, each a stack of fins under a chrome head.
    for (float lean : {30.0f, -30.0f}) {
        // The feet of the two cylinders are 16 cm apart, the forward-leaning one in front, so the
        // V opens upwards.
        const Vec3 base{0, 0.42f, lean > 0 ? 0.1f : -0.06f};
        // This is the y axis turned about x by the lean, the same turn given to each fin, so
        // stepping along it stacks the fins squarely. At 30 degrees it is (0, 0.866, 0.5), and the
        // seventh fin, 0.18 along, lands at y = 0.576, z = 0.19.
        const Vec3 up = Vec3(0, std::cos(glm::radians(lean)), std::sin(glm::radians(lean)));
        for (int i = 0; i < 7; ++i)
            b.Add(BevelBoxShape({0.2f, 0.014f, 0.19f}, 0.005f),
                  Place(base + up * (0.03f * static_cast<float>(i)), {lean, 0, 0}), black ? kDark : kMetal);
        // The head's centre is 0.23 along the axis and its half height 0.035, so it begins at
        // 0.195, just past the last fin. The dark core added next runs to 0.2, into the head, and
        // fills the 16 mm gaps between the fins.
        b.Add(BevelBoxShape({0.18f, 0.07f, 0.17f}, 0.025f), Place(base + up * 0.23f, {lean, 0, 0}), cover);
        details.Add(Pipe(std::array<Vec3, 2>{base, base + up * 0.2f}, 0.055f, 10), Place({}), kDark);
    }
    // The round air cleaner on the right and the primary cover on the left.
    b.Add(DiscAboutX(0, 0.11f, 0.05f, 18), Place({0.15f, 0.52f, 0.02f}), cover);
    // Centred 2 mm further out and made 2 mm thicker, so this darker disc stands proud of the
    // cover and their faces don't coincide.
    b.Add(DiscAboutX(0, 0.075f, 0.052f, 14), Place({0.152f, 0.52f, 0.02f}), ScaleRgb(cover, 0.8f));
    // The seventh value of a section moves its centre in x. Here it carries the cover out to the
    // left: a half width of 0.04 around -0.15 spans -0.19 to -0.11.
    const Section primary[] = {{0.2f, 0.22f, 0.36f, 0.02f, 2.5f, 1, -0.14f},
                               {0.05f, 0.2f, 0.4f, 0.04f, 2.5f, 1, -0.15f},
                               {-0.18f, 0.22f, 0.42f, 0.04f, 2.5f, 1, -0.15f},
                               {-0.28f, 0.28f, 0.4f, 0.02f, 2.5f, 1, -0.14f}};
    b.Add(LoftShape(primary, 12), Place({}), cover);
}

void AddScooterEngine(MeshBuilder& b, const Layout& l) {
    // The engine and belt case on the left, reaching back to the rear axle as the swingarm.
    const Section arm[] = {{0.05f, 0.18f, 0.38f, 0.06f, 3, 1, -0.08f},
                           {-0.2f, 0.18f, 0.38f, 0.07f, 3, 1, -0.1f},
                           {-0.55f, 0.2f, 0.36f, 0.05f, 3, 1, -0.11f},
                           {l.rearAxle.z - 0.06f, 0.2f, 0.33f, 0.04f, 3, 1, -0.11f}};
    // The last section follows the rear axle while the others are fixed, so the case stretches
    // with the wheelbase. The axle must lie behind z = -0.49, or that section would no longer be
    // behind the one at -0.55.
    b.Add(LoftShape(arm, 12), Place({}), Shade(kDark, kMetal));
    b.Add(DiscAboutX(0, 0.07f, 0.02f, 12), Place(l.rearAxle + Vec3(-0.15f, 0, 0)), kAlloy);
    // The right side's short arm and shock.
    const Vec3 arm2[] = {{0.1f, 0.26f, -0.3f}, l.rearAxle + Vec3(0.1f, 0, 0)};
    b.Add(Pipe(arm2, 0.025f, 6), Place({}), kDark);
    const Vec3 shock[] = {l.rearAxle + Vec3(-0.13f, 0.06f, 0.04f), {-0.13f, 0.62f, -0.45f}};
    b.Add(Pipe(shock, 0.02f), Place({}), Color{0.7f, 0.15f, 0.1f, 1});
}

// A silencer: a lofted can from its start to its end (in z), radius at both ends.
void AddCan(MeshBuilder& b, Vec3 from, Vec3 to, float r0, float r1, float exponent, Color body, Color tip) {
    // Modelled one unit long but with its true radii, so only z needs stretching afterwards. The
    // shoulders are therefore fractions of the length: on a 0.5 m can the front one takes 2.5 cm
    // and the rear one 5 cm.
    const Section can[] = {{0, -r0 * 0.9f, r0 * 0.9f, r0 * 0.9f, exponent, 1, 0},
                           {0.05f, -r0, r0, r0, exponent, 1, 0},
                           {0.9f, -r1, r1, r1, exponent, 1, 0},
                           {1, -r1 * 0.85f, r1 * 0.85f, r1 * 0.85f, exponent, 1, 0}};
    engine::MeshData shape = LoftShape(can, 14);
    // The loft runs 0..1 along z: stretch it between the two points.
    const Vec3 d = to - from;
    const float len = glm::length(d);
    // The sign is negative because a positive turn about x tips +z downwards. The lower bound on
    // the length prevents a division by zero when both points coincide. For the SideUp can, d =
    // (0.04, 0.22, -0.46) gives a length of 0.51, a pitch of about -25.5 and a yaw of about 175
    // degrees; the yaw is near 180 because the can runs backwards.
    const float pitch = -glm::degrees(std::asin(d.y / std::max(len, 1e-4f)));
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    b.Add(shape, Place(from, {pitch, yaw, 0}, {1, 1, len}), body);
    b.Add(DiscAboutX(0, r1 * 0.55f, 0.01f, 10), Place(to, {0, 90 + yaw, -pitch}), tip);
}
}  // namespace

// Families other than scooter and cruiser share the inline engine. The scooter's engine puts
// nothing in details. Neither this nor BuildExhaust selects a part, so the caller has to have the
// wanted one current.
void BuildEngine(MeshBuilder& b, MeshBuilder& details, const Layout& l) {
    switch (l.family) {
        case BikeFamily::Scooter:
            AddScooterEngine(b, l);
            break;
        case BikeFamily::Cruiser:
            AddVTwin(b, details, l);
            break;
        default:
            AddInline(b, details, l);
            break;
    }
}

void BuildExhaust(MeshBuilder& b, const Layout& l) {
    const Color chrome = kAlloy, black{0.12f, 0.12f, 0.13f, 1}, titanium{0.55f, 0.5f, 0.52f, 1};
    const Color carbon{0.1f, 0.1f, 0.11f, 1};
    const int headers = l.family == BikeFamily::Superbike || l.family == BikeFamily::Sport ? 4 : 2;
    // Draws one pipe per header from the front of the engine, down and back under it, drawing in
    // to 60% of its width before they meet at the collector. Styles that don't call it lay their
    // own pipes from the engine.
    auto headerPipes = [&](Vec3 collector, Color c) {
        for (int i = 0; i < headers; ++i) {
            // Four headers stand at -0.105, -0.035, 0.035 and 0.105; two stand at -0.07 and 0.07.
            const float x = headers == 4 ? -0.105f + 0.07f * static_cast<float>(i) : (i ? 0.07f : -0.07f);
            const Vec3 path[] = {{x, 0.52f, 0.33f}, {x, 0.3f, 0.42f}, {x * 0.6f, 0.16f, 0.25f}, collector};
            b.Add(Pipe(path, 0.02f, 8), Place({}), c);
        }
    };
    switch (l.look.exhaust) {
        case Exhaust::ScooterSide: {
            // The last point is repeated as the start of the can, so the two must be changed
            // together to stay joined.
            const Vec3 pipe[] = {{0, 0.25f, 0.05f}, {0.1f, 0.18f, -0.15f}, {0.19f, 0.27f, -0.35f}};
            b.Add(Pipe(pipe, 0.022f, 8), Place({}), black);
            AddCan(b, {0.19f, 0.27f, -0.35f}, {0.2f, 0.36f, -0.85f}, 0.065f, 0.055f, 2.4f,
                   l.look.variant == 0 ? chrome : black, kBlack);
            break;
        }
        case Exhaust::LowShort:
            headerPipes({0.12f, 0.17f, -0.12f}, chrome);
            AddCan(b, {0.14f, 0.2f, -0.14f}, {0.2f, 0.34f, -0.52f}, 0.055f, 0.06f, 2.2f,
                   l.look.variant == 2 ? black : chrome, kBlack);
            break;
        case Exhaust::UnderSeat: {
            headerPipes({0.04f, 0.15f, -0.12f}, l.family == BikeFamily::Naked ? chrome : titanium);
            for (float side : {-1.0f, 1.0f}) {
                // Both risers start at the collector point handed to headerPipes above and split
                // to either side. Their upper ends and the cans follow the seat: at a seat height
                // of 0.82 a can climbs from 0.76 to 0.80.
                const Vec3 riser[] = {{0.04f, 0.15f, -0.12f},
                                      {side * 0.06f, 0.3f, -0.32f},
                                      {side * 0.07f, l.seatHeight - 0.06f, -0.6f}};
                b.Add(Pipe(riser, 0.024f, 8), Place({}), titanium);
                AddCan(b, {side * 0.07f, l.seatHeight - 0.06f, -0.6f},
                       {side * 0.07f, l.seatHeight - 0.02f, -0.88f}, 0.045f, 0.042f, 2, titanium, kBlack);
            }
            break;
        }
        case Exhaust::SideUp:
            headerPipes({0.12f, 0.17f, -0.1f}, titanium);
            AddCan(b, {0.16f, 0.28f, -0.22f}, {0.2f, 0.5f, -0.68f}, 0.07f, 0.062f, 3.2f,
                   l.family == BikeFamily::Naked ? chrome : carbon, titanium);
            break;
        case Exhaust::Shotgun:
        case Exhaust::Staggered: {
            const bool dark = l.look.variant == 2;
            const Color pipe = dark ? black : chrome;
            // The style only changes where the cans end. Shotgun cans both finish at -1.04;
            // staggered ones finish at -0.98 for the lower and -0.85 for the upper, 13 cm apart.
            const bool staggered = l.look.exhaust == Exhaust::Staggered;
            const Vec3 front[] = {
                {0.08f, 0.6f, 0.3f}, {0.16f, 0.4f, 0.38f}, {0.2f, 0.26f, 0.2f}, {0.21f, 0.24f, -0.2f}};
            const Vec3 rear[] = {{0.08f, 0.6f, -0.14f}, {0.18f, 0.46f, -0.18f}, {0.21f, 0.38f, -0.3f}};
            b.Add(Pipe(front, 0.024f, 10), Place({}), pipe);
            b.Add(Pipe(rear, 0.024f, 10), Place({}), pipe);
            AddCan(b, {0.21f, 0.24f, -0.2f}, {0.22f, 0.27f, staggered ? -0.98f : -1.04f}, 0.045f, 0.05f, 2,
                   pipe, kBlack);
            AddCan(b, {0.21f, 0.38f, -0.3f}, {0.22f, 0.41f, staggered ? -0.85f : -1.04f}, 0.045f, 0.05f, 2,
                   pipe, kBlack);
            break;
        }
        case Exhaust::Underslung:
            headerPipes({0, 0.14f, 0.1f}, titanium);
            // This box covers the joint: the collector at z = 0.1 and the start of the can at z =
            // -0.16 both lie inside it, so no pipe is drawn between them.
            b.Add(BevelBoxShape({0.3f, 0.12f, 0.34f}, 0.04f), Place({0, 0.14f, -0.02f}),
                  Shade(kBlack, black));
            AddCan(b, {0.12f, 0.16f, -0.16f}, {0.18f, 0.22f, -0.34f}, 0.05f, 0.045f, 3, titanium, kBlack);
            break;
        case Exhaust::HighSide:
            headerPipes({0.12f, 0.18f, -0.08f}, titanium);
            // Rising 0.3 over 0.38 of travel, this can points up at about 38 degrees, steeper than
            // the SideUp one.
            AddCan(b, {0.15f, 0.3f, -0.24f}, {0.2f, 0.6f, -0.62f}, 0.07f, 0.055f, 3.5f, titanium, carbon);
            break;
    }
}

}  // namespace bike_exterior
