// The garage bikes' proportions by family (typical road bikes and scooters of each kind) and
// each roster bike's look: one row per bike, in garage order.
#include <cmath>
#include <cstring>
#include <numbers>

#include "assets/models/BikeExteriorParts.h"

namespace bike_exterior {

namespace {
using F = BikeFamily;
using W = Wheel;
using E = Exhaust;
using L = Lamp;

struct FamilyShape {
    F family;
    float wheelbase, frontRadius, rearRadius, frontWidth, rearWidth, frontRim, rearRim, rake;
    float seatHeight, barHeight, barHalfWidth, headTopY;
    Vec2 swingPivot;  // z, y
};

// clang-format off
const FamilyShape kShapes[] = {
    // family       base   r front r rear  w front w rear  rim f  rim r  rake  seat   bars   bar/2  yoke   pivot
    {F::Scooter,    1.31f, 0.27f, 0.27f, 0.11f, 0.13f, 0.165f, 0.165f, 27, 0.78f, 1.05f, 0.34f, 0.93f, {-0.22f, 0.34f}},
    {F::Naked,      1.43f, 0.30f, 0.315f, 0.12f, 0.18f, 0.216f, 0.216f, 25, 0.815f, 1.07f, 0.38f, 0.96f, {-0.12f, 0.46f}},
    {F::Cruiser,    1.68f, 0.34f, 0.32f, 0.13f, 0.20f, 0.24f, 0.205f, 32, 0.68f, 1.05f, 0.44f, 0.93f, {-0.22f, 0.40f}},
    {F::Sport,      1.40f, 0.30f, 0.315f, 0.12f, 0.19f, 0.216f, 0.216f, 23.5f, 0.83f, 0.90f, 0.33f, 0.93f, {-0.10f, 0.47f}},
    {F::Superbike,  1.42f, 0.30f, 0.32f, 0.12f, 0.20f, 0.216f, 0.216f, 23.5f, 0.85f, 0.87f, 0.32f, 0.91f, {-0.09f, 0.48f}},
};

const Color kSilver{0.7f, 0.71f, 0.74f, 1}, kGold{0.85f, 0.62f, 0.2f, 1}, kRed{0.75f, 0.12f, 0.1f, 1};
const Color kBlk{0.08f, 0.08f, 0.09f, 1}, kGun{0.25f, 0.26f, 0.28f, 1}, kWhite{0.9f, 0.9f, 0.9f, 1};
const Color kBronze{0.6f, 0.45f, 0.25f, 1}, kBlue{0.15f, 0.3f, 0.7f, 1};

// The looks in garage order (the roster's 26 rows).
const Look kLooks[] = {
    // wheel      exhaust         lamp          var frame   wheels   fork     screen extra  stripe
    {W::ScooterCast, E::ScooterSide, L::Round,     0, kBlk,  kSilver, kSilver, false, false, 0},  // Brindle110: retro, round lamp
    {W::Cast5,    E::ScooterSide, L::Shield,    1, kBlk,  kBlk,    kGun,    true,  false, 2},   // Mossrunner125
    {W::Cast10,   E::ScooterSide, L::Shield,    2, kBlk,  kSilver, kGun,    false, true,  1},   // Quillback150: top box
    {W::Cast3,    E::ScooterSide, L::TwinRound, 1, kBlk,  kBlk,    kBlk,    true,  true,  2},   // Saltfinch200: sporty, top box
    {W::Wire,     E::LowShort,    L::Round,     0, kBlk,  kSilver, kSilver, false, false, 1},   // Larkspur250: scrambler-ish
    {W::Cast5,    E::UnderSeat,   L::Angular,   1, kRed,  kBlk,    kGun,    true,  false, 2},   // Cinderwisp300: red trellis
    {W::Wire,     E::LowShort,    L::Round,     2, kBlk,  kBlk,    kBlk,    false, false, 0},   // Gristmill350: café racer
    {W::Cast10,   E::SideUp,      L::Angular,   0, kSilver, kBlue, kGold,   true,  true,  1},   // Kestrine400
    {W::Cast3,    E::LowShort,    L::Round,     1, kBlk,  kBlk,    kSilver, false, true,  2},   // Cobbleback450
    {W::Cast5,    E::UnderSeat,   L::Angular,   2, kGun,  kGold,   kGold,   true,  false, 0},   // Thistledown500
    {W::Cast10,   E::SideUp,      L::Round,     0, kBlk,  kBlk,    kGold,   false, true,  1},   // Marrowind550
    {W::Wire,     E::Shotgun,     L::Round,     0, kBlk,  kSilver, kSilver, false, false, 0},   // Duskwing600: classic chrome
    {W::Wire,     E::Staggered,   L::Round,     1, kBlk,  kSilver, kSilver, true,  true,  1},   // Brackenridge650: tourer
    {W::Cast10,   E::Shotgun,     L::Round,     2, kBlk,  kBlk,    kBlk,    false, false, 2},   // Flintmoor700: blacked out
    {W::Cast5,    E::SideUp,      L::TwinRound, 0, kGun,  kBlk,    kGun,    false, false, 2},   // Halcyra750
    {W::Cast3,    E::UnderSeat,   L::Angular,   1, kBlk,  kGold,   kGold,   true,  false, 1},   // Sablequill800
    {W::Cast10,   E::SideUp,      L::Angular,   2, kBlk,  kBlk,    kGun,    false, false, 0},   // Ironfern850
    {W::Cast5,    E::UnderSeat,   L::TwinRound, 1, kSilver, kRed,  kGold,   false, false, 2},   // Stormwhistle900
    {W::Cast3,    E::SideUp,      L::Angular,   0, kBlk,  kWhite,  kGun,    true,  false, 1},   // Glasswing950
    {W::Cast5,    E::HighSide,    L::Slim,      0, kBlk,  kBlk,    kGold,   false, true,  2},   // Rookhaven1000: winglets
    {W::Cast3,    E::Underslung,  L::Slim,      1, kBlk,  kBlk,    kBlk,    false, false, 1},   // Nightmarrow1050
    {W::Cast10,   E::Underslung,  L::TwinRound, 2, kGun,  kBlue,   kGold,   true,  true,  2},   // Tundrafox1100
    {W::Cast5,    E::HighSide,    L::Angular,   1, kBlk,  kBronze, kGold,   false, false, 1},   // Copperhelm1150
    {W::Cast3,    E::Underslung,  L::Slim,      0, kBlk,  kBlk,    kGun,    false, true,  2},   // Wildreed1200
    {W::Cast10,   E::HighSide,    L::TwinRound, 2, kGun,  kGold,   kGold,   true,  false, 1},   // Starveil1250
    {W::Cast5,    E::Underslung,  L::Angular,   1, kBlk,  kBlk,    kGold,   false, true,  2},   // Aurelion1300
};
// clang-format on

const FamilyShape& ShapeOf(F family) {
    for (const FamilyShape& s : kShapes)
        if (s.family == family) return s;
    return kShapes[0];
}
}  // namespace

engine::MeshData Pipe(std::span<const Vec3> path, float radius, int sides) {
    return engine::TubeShape(path, radius, sides, true);
}

Vec3 Layout::AxisAt(float y) const {
    const float t = (y - headBottom.y) / (headTop.y - headBottom.y);
    return headBottom + (headTop - headBottom) * t;
}

Layout LayoutOf(const BikeModel& model) {
    const std::vector<BikeModel>& all = BikeModels();
    size_t index = 0;
    while (index < all.size() && std::strcmp(all[index].prefab, model.prefab) != 0) ++index;
    const FamilyShape& s = ShapeOf(model.family);
    Layout l{};
    l.family = model.family;
    l.look = kLooks[index < std::size(kLooks) ? index : 0];
    l.trim = model.trim;
    // A little within the family: the shape variants run a little longer.
    const float stretch = 1 + 0.008f * static_cast<float>(l.look.variant);
    l.wheelbase = s.wheelbase * stretch;
    l.frontRadius = s.frontRadius;
    l.rearRadius = s.rearRadius;
    l.frontWidth = s.frontWidth;
    l.rearWidth = s.rearWidth;
    l.frontRim = s.frontRim;
    l.rearRim = s.rearRim;
    l.rake = s.rake;
    l.seatHeight = s.seatHeight;
    l.barHeight = s.barHeight;
    l.barHalfWidth = s.barHalfWidth;
    l.frontAxle = {0, s.frontRadius, l.wheelbase / 2};
    l.rearAxle = {0, s.rearRadius, -l.wheelbase / 2};
    const float lean = std::tan(s.rake * std::numbers::pi_v<float> / 180);
    // The fork's axis meets the front axle (no offset): it climbs back along the rake.
    l.headTop = {0, s.headTopY, l.frontAxle.z - (s.headTopY - s.frontRadius) * lean};
    const float bottomY = s.headTopY - 0.2f;
    l.headBottom = {0, bottomY, l.frontAxle.z - (bottomY - s.frontRadius) * lean};
    l.swingPivot = {0, s.swingPivot.y, s.swingPivot.x};
    return l;
}

}  // namespace bike_exterior
