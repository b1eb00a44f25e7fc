// A garage bike's painted bodywork: the tank, side covers and tail of the nakeds and cruisers,
// the full fairings of the sport bikes and superbikes, a scooter's shield, floor and body, the
// fenders, screens, belly pans and the looks' extras (top box, saddlebags, winglets); and where
// the four decals sit on it.
#include <cmath>
#include <vector>

#include "assets/models/BikeExteriorParts.h"

namespace bike_exterior {

namespace {
using namespace exterior_kit;
using engine::BevelBoxShape;
using Sections = std::vector<Section>;
using F = BikeFamily;

// The tank (nakeds, cruisers, sport bikes and superbikes), front to back.
Sections TankSections(const Layout& l) {
    const float z0 = l.headTop.z - 0.02f;
    const float top = l.headTop.y + 0.03f;
    switch (l.family) {
        case F::Cruiser:  // a teardrop, highest at its front third
            return {{z0 + 0.02f, top - 0.1f, top - 0.02f, 0.05f, 2.2f, 1},
                    {z0 - 0.06f, top - 0.17f, top + 0.02f, 0.15f, 2.4f, 0.85f},
                    {z0 - 0.22f, top - 0.2f, top + 0.03f, 0.2f, 2.5f, 0.8f},
                    {z0 - 0.42f, top - 0.17f, top, 0.16f, 2.4f, 0.8f},
                    {z0 - 0.56f, top - 0.1f, top - 0.05f, 0.07f, 2.2f, 1}};
        case F::Naked: {
            const float café = l.look.variant == 2 ? 0.06f : 0;  // a longer, lower tank
            return {{z0 + 0.01f, top - 0.16f, top - 0.04f, 0.11f, 2.6f, 1},
                    {z0 - 0.08f, top - 0.26f, top + 0.03f - café / 2, 0.19f, 3, 0.72f},
                    {z0 - 0.24f - café, top - 0.28f, top + 0.04f - café / 2, 0.2f, 3, 0.7f},
                    {z0 - 0.4f - café, top - 0.24f, top - 0.03f - café / 2, 0.16f, 3, 0.75f},
                    {z0 - 0.47f - café, top - 0.18f, top - 0.1f, 0.11f, 2.6f, 0.8f}};
        }
        default:  // sport bikes and superbikes: a tank under the rider's chest
            return {{z0 + 0.02f, top - 0.14f, top - 0.03f, 0.12f, 3, 1},
                    {z0 - 0.06f, top - 0.26f, top + 0.04f, 0.19f, 3.4f, 0.7f},
                    {z0 - 0.25f, top - 0.28f, top + 0.05f, 0.2f, 3.4f, 0.66f},
                    {z0 - 0.4f, top - 0.22f, top - 0.04f, 0.15f, 3, 0.7f},
                    {z0 - 0.46f, top - 0.16f, top - 0.1f, 0.1f, 2.6f, 0.8f}};
    }
}

// The tail behind the seat, front to back: it rises on the sport bikes, stays short on the nakeds.
Sections TailSections(const Layout& l) {
    const float s = l.seatHeight;
    switch (l.family) {
        case F::Naked:
            if (l.look.variant == 2)  // a café racer's hump
                return {{-0.44f, s - 0.08f, s + 0.02f, 0.13f, 3, 0.8f},
                        {-0.52f, s - 0.08f, s + 0.12f, 0.14f, 3, 0.7f},
                        {-0.7f, s - 0.06f, s + 0.1f, 0.11f, 3, 0.7f},
                        {-0.78f, s - 0.03f, s + 0.04f, 0.06f, 2.6f, 1}};
            return {{-0.3f, s - 0.12f, s - 0.04f, 0.14f, 3, 0.9f},
                    {-0.55f, s - 0.06f, s + 0.02f, 0.11f, 3, 0.8f},
                    {-0.74f, s - 0.01f, s + 0.06f, 0.07f, 3, 0.8f},
                    {-0.8f, s + 0.01f, s + 0.05f, 0.03f, 2.6f, 1}};
        case F::Sport:
            return {{-0.28f, s - 0.12f, s - 0.03f, 0.15f, 3.4f, 0.9f},
                    {-0.5f, s - 0.06f, s + 0.06f, 0.13f, 3.6f, 0.75f},
                    {-0.72f, s + 0.01f, s + 0.12f, 0.09f, 3.6f, 0.7f},
                    {-0.85f, s + 0.05f, s + 0.13f, 0.04f, 3, 0.8f}};
        default:  // superbikes: short and high
            return {{-0.28f, s - 0.12f, s - 0.02f, 0.14f, 4, 0.9f},
                    {-0.48f, s - 0.05f, s + 0.09f, 0.12f, 4.4f, 0.7f},
                    {-0.66f, s + 0.04f, s + 0.16f, 0.08f, 4.4f, 0.6f},
                    {-0.76f, s + 0.09f, s + 0.17f, 0.03f, 3, 0.8f}};
    }
}

}  // namespace

// The upper fairing round the headstock to the nose, back to front: a wedge that falls towards
// a blunt front face (where the lamps sit), wider than tall, narrowing to its top.
std::vector<Section> NoseSections(const Layout& l) {
    const bool super = l.family == F::Superbike;
    const float nose = NoseTipZ(l);
    const float z0 = l.headBottom.z - 0.06f, y = l.headTop.y;
    const float e = super ? 3.6f : 2.9f;
    const float v = 0.015f * static_cast<float>(l.look.variant);
    return {
        {z0, y - 0.36f, y + 0.05f, 0.25f, e, 0.5f},
        {z0 + 0.16f, y - 0.34f, y + 0.0f - v, 0.245f, e, 0.45f},
        {nose - 0.15f, y - 0.31f, y - 0.08f - v, 0.2f, e, 0.5f},
        {nose, y - (super ? 0.29f : 0.28f), y - (super ? 0.19f : 0.16f) - v, super ? 0.13f : 0.15f, e, 0.6f}};
}

float NoseTipZ(const Layout& l) {
    return l.frontAxle.z + l.frontRadius * (l.family == F::Superbike ? 0.92f : 0.85f);
}

Vec3 FairingMirrorRoot(const Layout& l, float side) {
    const std::vector<Section> nose = NoseSections(l);
    const float z = nose[1].z + 0.04f, y = nose[1].yHigh - 0.1f;
    return {side * (SurfaceX(nose, z, y) - 0.01f), y, z};
}

namespace {
// The lower fairing's sides over the engine, back to front.
Sections SideFairingSections(const Layout& l) {
    const float y = l.headTop.y;
    const float e = l.family == F::Superbike ? 4.6f : 3.8f;
    return {{-0.14f, 0.36f, 0.64f, 0.16f, e, 0.85f},
            {0.0f, 0.23f, y - 0.28f, 0.2f, e, 0.85f},
            {0.3f, 0.21f, y - 0.2f, 0.21f, e, 0.8f},
            {l.headBottom.z - 0.02f, 0.32f, y - 0.12f, 0.22f, e, 0.7f}};
}

// A scooter's body under the seat, front to back.
Sections ScooterBodySections(const Layout& l) {
    const float round = l.look.variant == 0 ? 2.3f : 3.4f;  // the retro scooter is rounder
    const float s = l.seatHeight;
    return {{0.06f, 0.3f, 0.42f, 0.04f, round, 0.9f},       {0.0f, 0.29f, s - 0.12f, 0.14f, round, 0.9f},
            {-0.12f, 0.28f, s - 0.06f, 0.2f, round, 0.85f}, {-0.4f, 0.36f, s - 0.05f, 0.235f, round, 0.85f},
            {-0.7f, 0.42f, s - 0.06f, 0.2f, round, 0.8f},   {-0.86f, 0.5f, s - 0.08f, 0.12f, round, 0.8f},
            {-0.92f, 0.56f, s - 0.12f, 0.05f, round, 1}};
}

// The scooter's leg shield, lofted along z and then stood up along the rake (see AddScooter).
Sections ShieldSections(const Layout& l) {
    const float t = l.look.variant == 0 ? 2.2f : 3.2f;
    return {{-0.05f, 0, 0.66f, 0.25f, t, 0.6f},
            {0.03f, 0, 0.68f, 0.27f, t, 0.58f},
            {0.08f, 0.04f, 0.64f, 0.21f, t, 0.6f}};
}

// A fender along a wheel's arc from angle a0 to a1 (degrees, 0 forward, 90 up) at radius r.
engine::MeshData Fender(Vec3 axle, float r, float a0, float a1, float halfWidth, float thickness) {
    Sections arc;
    for (int i = 0; i <= 8; ++i) {
        const float a = glm::radians(a0 + (a1 - a0) * static_cast<float>(i) / 8);
        const float z = axle.z + r * std::cos(a), y = axle.y + r * std::sin(a);
        arc.push_back({z, y - thickness, y + thickness, halfWidth, 2.2f, 1});
    }
    return LoftShape(arc, 12);
}

void AddScooter(MeshBuilder& b, MeshBuilder& details, const Layout& l) {
    const Sections body = ScooterBodySections(l);
    b.Part(kPaint).Add(LoftShape(body, 20), Place({}), kPaintShade);
    // Leg shield, stood up along the steering axis from the floor's front.
    const Sections shield = ShieldSections(l);
    b.Add(LoftShape(shield, 16), Place({0, 0.27f, l.headBottom.z + 0.03f}, {-(l.rake - 6), 0, 0}),
          kPaintShade);
    // Headset round the bars.
    const Vec3 h = l.headTop;
    const Section headset[] = {{h.z - 0.14f, h.y + 0.04f, h.y + 0.16f, 0.12f, 2.6f, 0.9f},
                               {h.z - 0.04f, h.y - 0.02f, h.y + 0.19f, 0.19f, 2.6f, 0.9f},
                               {h.z + 0.1f, h.y + 0.0f, h.y + 0.16f, 0.14f, 2.6f, 0.9f},
                               {h.z + 0.16f, h.y + 0.04f, h.y + 0.12f, 0.06f, 2.6f, 1}};
    b.Add(LoftShape(headset, 16), Place({}), kPaintShade);
    b.Add(Fender(l.frontAxle, l.frontRadius + 0.03f, 20, 150, 0.08f, 0.018f), Place({}), kPaintShade);
    if (l.look.extra) {  // a top box on a rack behind the seat
        b.Add(BevelBoxShape({0.38f, 0.26f, 0.34f}, 0.07f), Place({0, l.seatHeight + 0.17f, -0.82f}),
              kPaintShade);
        b.Part(kPlain).Add(BevelBoxShape({0.3f, 0.02f, 0.3f}, 0.005f),
                           Place({0, l.seatHeight + 0.03f, -0.8f}), kBlack);
    }
    b.Part(kPlain);
    // The floor between the rider's feet, with its rubber mat.
    b.Add(BevelBoxShape({0.34f, 0.07f, 0.56f}, 0.025f), Place({0, 0.27f, l.headBottom.z - 0.3f}),
          Shade(kBlack, kDark));
    for (int i = 0; i < 5; ++i)
        details.Add(engine::BoxShape({0.28f, 0.006f, 0.012f}),
                    Place({0, 0.306f, l.headBottom.z - 0.48f + 0.09f * static_cast<float>(i)}), kMetal);
    // A trim band along the body, in the bike's second colour.
    if (l.look.stripe == 2)
        for (float side : {-1.0f, 1.0f})
            b.Add(BevelBoxShape({0.012f, 0.03f, 0.55f}, 0.004f),
                  Place({side * (SurfaceX(body, -0.42f, 0.5f) + 0.004f), 0.5f, -0.42f}), l.trim);
    if (l.look.screen)
        b.Part(kGlass).Add(BevelBoxShape({0.42f, 0.32f, 0.01f}, 0.004f),
                           Place(h + Vec3(0, 0.34f, 0.1f), {-28, 0, 0}));
    b.Part(kPlain);
}

void AddTankBike(MeshBuilder& b, MeshBuilder& details, const Layout& l) {
    const Sections tank = TankSections(l);
    const Sections tail = TailSections(l);
    b.Part(kPaint).Add(LoftShape(tank, 20), Place({}), kPaintShade);
    if (l.family != F::Cruiser) b.Add(LoftShape(tail, 16), Place({}), kPaintShade);
    // Side covers under the seat's front.
    const float s = l.seatHeight;
    for (float side : {-1.0f, 1.0f}) {
        const Section cover[] = {{-0.02f, s - 0.3f, s - 0.1f, 0.02f, 2.6f, 1, side * 0.11f},
                                 {-0.1f, s - 0.32f, s - 0.08f, 0.035f, 2.6f, 1, side * 0.12f},
                                 {-0.3f, s - 0.22f, s - 0.06f, 0.03f, 2.6f, 1, side * 0.12f},
                                 {-0.36f, s - 0.16f, s - 0.08f, 0.015f, 2.6f, 1, side * 0.11f}};
        b.Add(LoftShape(cover, 10), Place({}), kPaintShade);
    }
    // Fenders: a cruiser's long and deep, the others' short.
    if (l.family == F::Cruiser) {
        b.Add(Fender(l.frontAxle, l.frontRadius + 0.03f, 25, 140, 0.08f, 0.016f), Place({}), kPaintShade);
        b.Add(Fender(l.rearAxle, l.rearRadius + 0.04f, 35, 190, 0.13f, 0.022f), Place({}), kPaintShade);
    } else {
        b.Add(Fender(l.frontAxle, l.frontRadius + 0.025f, 50, 130, 0.07f, 0.012f), Place({}), kPaintShade);
    }
    if (l.family == F::Naked) {
        // Radiator shrouds beside the tank's front on the angular-lamp nakeds.
        if (l.look.lamp == Lamp::Angular)
            for (float side : {-1.0f, 1.0f}) {
                const Section shroud[] = {{l.headTop.z + 0.02f, 0.56f, 0.78f, 0.015f, 2.6f, 1, side * 0.18f},
                                          {l.headTop.z - 0.1f, 0.5f, 0.86f, 0.03f, 2.6f, 1, side * 0.215f},
                                          {l.headTop.z - 0.28f, 0.58f, 0.84f, 0.02f, 2.6f, 1, side * 0.2f}};
                b.Add(LoftShape(shroud, 10), Place({}), kPaintShade);
            }
        if (l.look.extra) {  // a belly pan under the engine
            const Section pan[] = {{0.36f, 0.2f, 0.34f, 0.1f, 3, 1},
                                   {0.15f, 0.14f, 0.3f, 0.17f, 3, 1},
                                   {-0.1f, 0.18f, 0.28f, 0.12f, 3, 1}};
            b.Add(LoftShape(pan, 12), Place({}), kPaintShade);
        }
        if (l.look.screen)  // a small flyscreen over the lamp
            b.Add(BevelBoxShape({0.22f, 0.16f, 0.015f}, 0.006f),
                  Place(l.AxisAt(l.headTop.y) + Vec3(0, 0.05f, 0.17f), {-25, 0, 0}), kPaintShade);
    }
    if (l.family == F::Cruiser) {
        if (l.look.extra)  // leather saddlebags over the rear wheel
            for (float side : {-1.0f, 1.0f}) {
                const Section bag[] = {{-0.42f, 0.46f, 0.72f, 0.07f, 3, 1, side * 0.27f},
                                       {-0.55f, 0.42f, 0.76f, 0.1f, 3, 1, side * 0.28f},
                                       {-0.85f, 0.44f, 0.74f, 0.1f, 3, 1, side * 0.28f},
                                       {-0.95f, 0.5f, 0.7f, 0.06f, 3, 1, side * 0.27f}};
                b.Part(kPlain).Add(LoftShape(bag, 12), Place({}),
                                   Shade(Color{0.16f, 0.09f, 0.05f, 1}, Color{0.3f, 0.18f, 0.1f, 1}));
            }
        if (l.look.screen)
            b.Part(kGlass).Add(BevelBoxShape({0.56f, 0.46f, 0.01f}, 0.005f),
                               Place(l.headTop + Vec3(0, 0.34f, 0.12f), {-14, 0, 0}));
    }
    b.Part(kPlain);
    (void)details;
}

void AddFaired(MeshBuilder& b, MeshBuilder& details, const Layout& l) {
    const Sections tank = TankSections(l);
    const Sections tail = TailSections(l);
    const Sections nose = NoseSections(l);
    const Sections side = SideFairingSections(l);
    b.Part(kPaint);
    b.Add(LoftShape(tank, 20), Place({}), kPaintShade);
    b.Add(LoftShape(tail, 16), Place({}), kPaintShade);
    b.Add(LoftShape(nose, 20), Place({}), kPaintShade);
    b.Add(LoftShape(side, 16), Place({}), kPaintShade);
    b.Add(Fender(l.frontAxle, l.frontRadius + 0.022f, 45, 128, 0.07f, 0.011f), Place({}), kPaintShade);
    // Belly pan under the engine.
    const Section pan[] = {{-0.12f, 0.2f, 0.36f, 0.14f, 3.4f, 1},
                           {0.12f, 0.14f, 0.3f, 0.19f, 3.4f, 1},
                           {0.32f, 0.2f, 0.32f, 0.16f, 3.4f, 1}};
    b.Add(LoftShape(pan, 12), Place({}), kPaintShade);
    if (l.family == F::Superbike && l.look.extra)  // winglets on the fairing's flanks
        for (float s : {-1.0f, 1.0f}) {
            const float z = l.headBottom.z + 0.22f, y = l.headTop.y - 0.2f;
            b.Add(BevelBoxShape({0.09f, 0.012f, 0.16f}, 0.004f),
                  Place({s * (SurfaceX(nose, z, y) + 0.04f), y, z}, {0, 0, s * -8}), kPaintShade);
        }
    b.Part(kPlain);
    // Vents on the flanks.
    for (float s : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            const float z = 0.12f + 0.06f * static_cast<float>(i), y = 0.44f + 0.01f * static_cast<float>(i);
            details.Add(BevelBoxShape({0.006f, 0.1f, 0.025f}, 0.002f),
                        Place({s * (SurfaceX(side, z, y) + 0.002f), y, z}, {-30, 0, 0}), kBlack);
        }
    // The screen, in smoked glass, from the nose's top back towards the bars; a taller one on
    // the looks that ask for it.
    const float tall = l.look.screen ? 0.06f : 0;
    const float zFoot = (nose[2].z + nose[3].z) / 2;
    const Vec3 foot{0, SurfaceTop(nose, zFoot) - 0.012f, zFoot};
    const Vec3 top{0, nose[0].yHigh + 0.07f + tall, nose[0].z + 0.06f};
    const Vec3 d = top - foot;
    const float len = glm::length(d);
    const float tilt = -glm::degrees(std::atan2(-d.z, d.y));
    b.Part(kGlass).Add(BevelBoxShape({nose[2].halfWidth * 1.05f, len, 0.01f}, 0.004f),
                       Place((foot + top) * 0.5f, {tilt, 0, 0}));
    b.Part(kPlain);
    // The front face between the lamps: a dark intake.
    b.Add(BevelBoxShape({0.1f, 0.035f, 0.02f}, 0.008f), Place({0, nose[3].yLow + 0.02f, nose[3].z + 0.002f}),
          kBlack);
}
}  // namespace

void BuildBodywork(MeshBuilder& b, MeshBuilder& details, const Layout& l) {
    switch (l.family) {
        case F::Scooter:
            AddScooter(b, details, l);
            break;
        case F::Sport:
        case F::Superbike:
            AddFaired(b, details, l);
            break;
        default:
            AddTankBike(b, details, l);
            break;
    }
}

DecalPlace DecalPlaceOf(const Layout& l, int slot) {
    auto side = [](const Sections& s, float z, float y, Vec2 size) {
        return DecalPlace{{SurfaceX(s, z, y) + 0.004f, y, z}, size, 0, false};
    };
    auto top = [](const Sections& s, float z, Vec2 size) {
        return DecalPlace{{0, SurfaceTop(s, z) + 0.003f, z}, size, 0, true};
    };
    if (l.family == F::Scooter) {
        const Sections body = ScooterBodySections(l);
        switch (slot) {
            case 1:
                return side(body, -0.42f, 0.58f, {0.3f, 0.11f});
            case 2:
                return side(body, -0.75f, 0.6f, {0.14f, 0.07f});
            case 3:
                return side(body, -0.08f, 0.5f, {0.12f, 0.08f});
            default:
                return {{0, 0.31f, l.headBottom.z - 0.16f}, {0.16f, 0.12f}, 0, true};
        }
    }
    const Sections tank = TankSections(l);
    const float tankMid = (tank[1].z + tank[2].z) / 2;
    const float tankY = (tank[2].yLow + tank[2].yHigh) / 2 + 0.02f;
    const bool faired = l.family == F::Sport || l.family == F::Superbike;
    switch (slot) {
        case 1:
            if (faired) return side(SideFairingSections(l), 0.18f, 0.48f, {0.3f, 0.12f});
            return side(tank, tankMid, tankY, {0.2f, 0.08f});
        case 2:
            if (l.family == F::Cruiser) {
                const float a = glm::radians(110.0f), r = l.rearRadius + 0.04f;
                return {{0.135f, l.rearAxle.y + r * std::sin(a) - 0.005f, l.rearAxle.z + r * std::cos(a)},
                        {0.2f, 0.03f},
                        0,
                        false};
            }
            return side(TailSections(l), -0.52f, l.seatHeight - 0.02f, {0.18f, 0.045f});
        case 3:
            if (faired) {
                const Sections nose = NoseSections(l);
                const float z = nose[1].z + 0.06f, y = (nose[1].yLow + nose[1].yHigh) / 2 + 0.04f;
                return side(nose, z, y, {0.16f, 0.07f});
            }
            return {{0.158f, l.seatHeight - 0.2f, -0.2f}, {0.1f, 0.06f}, 0, false};  // the side cover
        default:
            return top(tank, tankMid, {0.09f, 0.16f});
    }
}

}  // namespace bike_exterior
