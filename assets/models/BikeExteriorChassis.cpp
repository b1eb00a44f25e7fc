// The rolling chassis of a garage bike: wheels (tyre, rim, spokes of the bike's style, hub, brake
// discs and calipers), the fork along the rake from the front axle to the yokes, the frame, the
// swingarm with its shocks, footpegs and the chain.
#include <cmath>
#include <numbers>

#include "assets/models/BikeExteriorParts.h"

namespace bike_exterior {

namespace {
using namespace exterior_kit;
constexpr float kDeg = 180 / std::numbers::pi_v<float>;

// The direction at angle a (degrees) in the wheel's plane, 0 pointing forward, 90 up.
Vec3 InWheel(float degrees) {
    const float a = degrees / kDeg;
    return {0, std::sin(a), std::cos(a)};
}

// A straight bar between two points in the wheel's plane (a cast spoke), flat across x.
void Spoke(MeshBuilder& b, Vec3 from, Vec3 to, float width, float thickness, Color c) {
    const Vec3 d = to - from;
    const float len = std::sqrt(d.y * d.y + d.z * d.z);
    // Rotating +z about x by a gives (0, -sin a, cos a).
    const float a = std::atan2(-d.y, d.z) * kDeg;
    b.Add(engine::BevelBoxShape({thickness, width, len}, std::min(width, thickness) * 0.3f),
          Place((from + to) * 0.5f, {a, 0, 0}), c);
}

void AddSpokes(MeshBuilder& b, Vec3 c, float hub, float rim, float width, const Look& look) {
    const Color col = look.wheelColor;
    switch (look.wheel) {
        case Wheel::Cast5:
            for (int i = 0; i < 5; ++i)
                for (float split : {-7.0f, 7.0f}) {
                    const float a = 72.0f * static_cast<float>(i) + 18;
                    Spoke(b, c + InWheel(a) * hub, c + InWheel(a + split) * rim, 0.018f, 0.03f, col);
                }
            break;
        case Wheel::Cast3:
            for (int i = 0; i < 3; ++i) {
                const float a = 120.0f * static_cast<float>(i) + 30;
                Spoke(b, c + InWheel(a) * hub, c + InWheel(a) * rim, 0.05f, 0.034f, col);
            }
            break;
        case Wheel::Cast10:
            for (int i = 0; i < 10; ++i) {
                const float a = 36.0f * static_cast<float>(i);
                Spoke(b, c + InWheel(a) * hub, c + InWheel(a + (i % 2 ? 9.0f : -9.0f)) * rim, 0.013f, 0.026f,
                      col);
            }
            break;
        case Wheel::ScooterCast:
            for (int i = 0; i < 6; ++i) {
                const float a = 60.0f * static_cast<float>(i);
                Spoke(b, c + InWheel(a) * hub, c + InWheel(a + 12) * rim, 0.035f, 0.04f, col);
            }
            break;
        case Wheel::Wire:
            // Laced spokes: from each side of the hub, crossing to the rim's middle.
            for (int i = 0; i < 24; ++i) {
                const float a = 15.0f * static_cast<float>(i);
                const float side = i % 2 ? 1.0f : -1.0f;
                const Vec3 path[] = {c + Vec3(side * width * 0.3f, 0, 0) + InWheel(a) * hub,
                                     c + InWheel(a + side * 24) * rim};
                b.Add(Pipe(path, 0.0032f, 4), Place({}), kAlloy);
            }
            break;
    }
}

struct WheelSize {
    Vec3 centre;
    float radius, rim, width;
    bool front;
};

void AddWheel(MeshBuilder& b, MeshBuilder& details, const Layout& l, const WheelSize& w) {
    const int seg = 28;
    b.Add(TyreAboutX(w.radius, w.rim, w.width, seg), Place(w.centre), kTyre);
    // The rim's barrel and its polished lip.
    b.Add(DiscAboutX(w.rim - 0.03f, w.rim + 0.003f, w.width * 0.78f, seg), Place(w.centre),
          l.look.wheelColor);
    b.Add(DiscAboutX(w.rim - 0.006f, w.rim + 0.004f, w.width * 0.82f, seg), Place(w.centre),
          ScaleRgb(kAlloy, 1.1f));
    const float hub = l.look.wheel == Wheel::Wire ? 0.07f : 0.05f;
    b.Add(DiscAboutX(0, hub, w.width * 0.62f, 14), Place(w.centre),
          l.look.wheel == Wheel::Wire ? kAlloy : l.look.wheelColor);
    AddSpokes(b, w.centre, hub * 0.9f, w.rim - 0.02f, w.width, l.look);
    // Brake discs: twin at the front of every bike but the scooters and cruisers, one at the rear
    // on the right (the chain runs on the left).
    const bool scooter = l.family == BikeFamily::Scooter;
    const float discR =
        scooter ? 0.11f : (w.front ? (l.family == BikeFamily::Cruiser ? 0.15f : 0.155f) : 0.11f);
    const bool twin = w.front && !scooter && l.family != BikeFamily::Cruiser;
    const Color caliper = l.family == BikeFamily::Superbike ? Color{0.8f, 0.6f, 0.1f, 1}
                          : l.family == BikeFamily::Sport   ? Color{0.7f, 0.1f, 0.08f, 1}
                                                            : kDark;
    for (float side : {1.0f, -1.0f}) {
        if (!twin && side < 0) continue;
        if (!w.front && side < 0) continue;
        const float x = side * (w.width / 2 + 0.018f);
        const Vec3 at = w.centre + Vec3(x, 0, 0);
        b.Add(DiscAboutX(discR * 0.62f, discR, 0.005f, seg), Place(at), kAlloy);
        details.Add(DiscAboutX(hub * 0.9f, discR * 0.64f, 0.004f, 10), Place(at),
                    ScaleRgb(l.look.wheelColor, 0.9f));
        // The caliper behind the disc's rim (front) or below it (rear).
        const Vec3 on = w.centre + Vec3(side * (w.width / 2 + 0.034f), 0, 0) +
                        InWheel(w.front ? 140.0f : 215.0f) * (discR - 0.02f);
        b.Add(engine::BevelBoxShape({0.03f, 0.08f, 0.055f}, 0.01f),
              Place(on, {w.front ? 50.0f : -35.0f, 0, 0}), caliper);
        // Drilled holes: dark dots on the disc face.
        for (int i = 0; i < 12; ++i) {
            const Vec3 hole =
                at + Vec3(side * 0.0032f, 0, 0) + InWheel(30.0f * static_cast<float>(i)) * (discR * 0.82f);
            details.Add(DiscAboutX(0, 0.006f, 0.001f, 5), Place(hole), kBlack);
        }
    }
}
}  // namespace

void BuildWheels(MeshBuilder& b, MeshBuilder& details, const Layout& l) {
    AddWheel(b, details, l, {l.frontAxle, l.frontRadius, l.frontRim, l.frontWidth, true});
    AddWheel(b, details, l, {l.rearAxle, l.rearRadius, l.rearRim, l.rearWidth, false});
}

void BuildChassis(MeshBuilder& b, MeshBuilder& details, const Layout& l) {
    const Vec3 axis = glm::normalize(l.headTop - l.frontAxle);
    const float forkX = l.frontWidth / 2 + 0.045f;
    const bool upsideDown = l.family == BikeFamily::Sport || l.family == BikeFamily::Superbike;
    const bool cruiser = l.family == BikeFamily::Cruiser, scooter = l.family == BikeFamily::Scooter;
    // Fork legs: sliders at the axle, stanchions into the yokes (thick tubes on top when upside down).
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 base = l.frontAxle + Vec3(side * forkX, 0, 0);
        const Vec3 split = base + axis * (upsideDown ? 0.24f : 0.32f);
        const Vec3 top = l.headTop + Vec3(side * forkX, 0, 0) + axis * 0.03f;
        const Vec3 low[] = {base - axis * 0.03f, split};
        const Vec3 high[] = {split - axis * 0.02f, top};
        const float thick = cruiser ? 0.036f : 0.031f, thin = cruiser ? 0.027f : 0.022f;
        b.Add(Pipe(low, upsideDown ? thin : thick), Place({}),
              upsideDown ? ScaleRgb(l.look.fork, 0.5f) : kAlloy);
        b.Add(Pipe(high, upsideDown ? thick + 0.004f : thin), Place({}),
              upsideDown ? l.look.fork : (cruiser ? kAlloy : l.look.fork));
        // The axle's clamp at the foot of the leg.
        b.Add(engine::BevelBoxShape({0.05f, 0.06f, 0.07f}, 0.012f), Place(base), kDark);
    }
    const Vec3 axle[] = {l.frontAxle + Vec3(-forkX - 0.03f, 0, 0), l.frontAxle + Vec3(forkX + 0.03f, 0, 0)};
    b.Add(Pipe(axle, 0.012f, 6), Place({}), kAlloy);
    // Yokes across the legs, square to the steering axis.
    for (const Vec3& at : {l.headTop, l.headBottom})
        b.Add(engine::BevelBoxShape({forkX * 2 + 0.08f, 0.03f, 0.1f}, 0.012f), Place(at, {-l.rake, 0, 0}),
              cruiser ? kAlloy : kDark);
    const Vec3 head[] = {l.headBottom - axis * 0.02f, l.headTop};
    b.Add(Pipe(head, 0.038f), Place({}), l.look.frame);

    const Vec3 pivot = l.swingPivot;
    if (!scooter) {
        // Main frame: from the head back over the engine to the swingarm pivot, one rail a side
        // (a cruiser also has down tubes under its engine).
        for (float side : {-1.0f, 1.0f}) {
            const float rail = cruiser ? 0.08f : l.family == BikeFamily::Naked ? 0.13f : 0.1f;
            const Vec3 spine[] = {l.headTop + Vec3(side * 0.03f, -0.04f, 0),
                                  {side * rail, l.headTop.y - 0.1f, l.headTop.z - 0.28f},
                                  {side * (rail + 0.02f), pivot.y + 0.16f, pivot.z + 0.06f},
                                  {side * (rail + 0.02f), pivot.y - 0.04f, pivot.z}};
            b.Add(Pipe(spine, cruiser ? 0.026f : (l.family == BikeFamily::Naked ? 0.022f : 0.034f),
                       cruiser ? 10 : 6),
                  Place({}), l.look.frame);
            // The rear subframe up under the seat and tail.
            const Vec3 sub[] = {{side * 0.12f, pivot.y + 0.18f, pivot.z + 0.02f},
                                {side * 0.09f, l.seatHeight - 0.1f, -0.55f},
                                {side * 0.07f, l.seatHeight - 0.06f, -0.8f}};
            b.Add(Pipe(sub, 0.014f, 6), Place({}), l.look.frame);
            if (cruiser || l.family == BikeFamily::Naked) {
                const Vec3 down[] = {l.headBottom + Vec3(side * 0.03f, 0, 0.02f),
                                     {side * 0.07f, 0.3f, l.headBottom.z - 0.12f},
                                     {side * 0.09f, 0.17f, 0.08f},
                                     {side * 0.1f, 0.2f, pivot.z + 0.02f}};
                b.Add(Pipe(down, cruiser ? 0.024f : 0.018f), Place({}), l.look.frame);
            }
            if (l.family == BikeFamily::Naked) {
                // A trellis's diagonal braces between the top rail and the down tube.
                for (float t : {0.35f, 0.6f}) {
                    const Vec3 brace[] = {
                        {side * 0.12f, l.headTop.y - 0.12f - t * 0.2f, l.headTop.z - 0.2f - t * 0.35f},
                        {side * 0.1f, 0.36f, l.headBottom.z - 0.2f - t * 0.3f}};
                    details.Add(Pipe(brace, 0.012f, 5), Place({}), l.look.frame);
                }
            }
        }
    } else {
        // A scooter's single tube from the head down into its floor.
        const Vec3 spine[] = {l.headBottom, {0, 0.3f, l.headBottom.z - 0.1f}, {0, 0.24f, 0.05f}};
        b.Add(Pipe(spine, 0.035f), Place({}), kBlack);
    }

    // Swingarm to the rear axle (a scooter's engine case is its arm, made with the engine).
    if (!scooter) {
        const float armX = l.rearWidth / 2 + 0.035f;
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 arm[] = {{side * 0.12f, pivot.y, pivot.z},
                                {side * armX, l.rearAxle.y + 0.01f, l.rearAxle.z + 0.02f}};
            if (cruiser)
                b.Add(Pipe(arm, 0.024f), Place({}), kAlloy);
            else
                b.Add(Pipe(arm, 0.03f, 4), Place({}), l.family == BikeFamily::Naked ? l.look.frame : kAlloy);
        }
        const Vec3 axleBar[] = {l.rearAxle + Vec3(-armX - 0.02f, 0, 0),
                                l.rearAxle + Vec3(armX + 0.02f, 0, 0)};
        b.Add(Pipe(axleBar, 0.012f, 6), Place({}), kAlloy);
        // Shocks: twin on cruisers and round-lamp nakeds, one under the seat otherwise.
        const bool twinShocks = cruiser || (l.family == BikeFamily::Naked && l.look.lamp == Lamp::Round);
        const Color spring =
            l.family == BikeFamily::Superbike ? Color{0.85f, 0.65f, 0.1f, 1} : Color{0.75f, 0.15f, 0.1f, 1};
        if (twinShocks) {
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 shock[] = {l.rearAxle + Vec3(side * (armX + 0.01f), 0.05f, 0.06f),
                                      {side * (armX + 0.01f), l.seatHeight - 0.12f, -0.38f}};
                b.Add(Pipe(shock, 0.022f), Place({}), cruiser ? kAlloy : spring);
            }
        } else {
            const Vec3 shock[] = {{0, pivot.y - 0.02f, pivot.z - 0.15f},
                                  {0, l.seatHeight - 0.16f, pivot.z - 0.02f}};
            b.Add(Pipe(shock, 0.026f), Place({}), spring);
        }
        // Chain on the left, from the front sprocket to the rear one.
        const float cx = -(l.rearWidth / 2 + 0.045f);
        const Vec3 sprocketFront{cx, pivot.y - 0.02f, pivot.z + 0.07f};
        const Vec3 sprocketRear = l.rearAxle + Vec3(cx, 0, 0);
        details.Add(DiscAboutX(0.02f, 0.095f, 0.008f, 18), Place(sprocketRear), kMetal);
        details.Add(DiscAboutX(0, 0.04f, 0.01f, 10), Place(sprocketFront), kMetal);
        for (float dy : {0.045f, -0.045f}) {
            const Vec3 run[] = {sprocketFront + Vec3(0, dy * 0.9f, 0), sprocketRear + Vec3(0, dy * 2.1f, 0)};
            details.Add(Pipe(run, 0.007f, 4), Place({}), kBlack);
        }
    }
    // Footpegs: forward controls on cruisers, rear sets on sport bikes.
    const Vec3 peg = cruiser                         ? Vec3(0, 0.33f, 0.32f)
                     : scooter                       ? Vec3(0, 0, 0)
                     : l.family == BikeFamily::Naked ? Vec3(0, 0.36f, -0.12f)
                                                     : Vec3(0, 0.42f, -0.2f);
    if (!scooter) {
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 bar[] = {{side * 0.14f, peg.y, peg.z}, {side * 0.27f, peg.y, peg.z}};
            b.Add(Pipe(bar, 0.014f, 6), Place({}), cruiser ? kAlloy : kDark);
        }
    }
}

}  // namespace bike_exterior
