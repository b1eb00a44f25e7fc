// City: pavements and kerbs, blocks of buildings with windows that light up at night, street
// lamps on both pavements, and crossroads with zebra crossings, traffic lights and a
// CrossroadDetector volume over the junction.
#include "assets/models/LocationRoads.h"
#include "assets/models/MovingScenery.h"
#include "assets/models/RoadKit.h"
#include "assets/models/WorldColliders.h"
#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "assets/world/LaneLayouts.h"
#include "ride/CrossroadDetector.h"

namespace world {
namespace {

// Width of the walkway beyond each kerb. The verge ground begins where it ends, and building
// fronts stand another 0.5 further out.
constexpr float kPavement = 4;
constexpr float kJunctionStart = 33, kJunctionEnd = 57;  // the crossing street's width along z

// The side is the sign of the verge the pole stands on. The arm and head are offset by -side, so
// they reach back over the road from either verge.
void AddTrafficLight(PartMeshes& m, Vec3 at, float side) {
    const Color dark{0.12f, 0.12f, 0.13f, 1};
    m.common.Add(engine::BoxShape({0.14f, 4.2f, 0.14f}), engine::Place(at + Vec3(0, 2.1f, 0)), dark);
    m.common.Add(engine::BoxShape({2.4f, 0.12f, 0.12f}), engine::Place(at + Vec3(-side * 1.2f, 4.1f, 0)),
                 dark);
    m.common.Add(engine::BevelBoxShape({0.35f, 1.0f, 0.3f}, 0.04f),
                 engine::Place(at + Vec3(-side * 2.3f, 3.6f, 0)), dark);
    // The head's front face lies at z = -0.15 and the lamp spans -0.185 to -0.135, so it stands
    // proud of the head instead of being buried in it.
    m.glow.Add(engine::BoxShape({0.2f, 0.2f, 0.05f}), engine::Place(at + Vec3(-side * 2.3f, 3.3f, -0.16f)),
               Color{0.2f, 1, 0.3f, 1});
}

}  // namespace

void BuildCityPart(engine::GameObject& part, const PartRequest& r, const WorldMaterials& mats) {
    const PartContext c{r.layout, LayoutLeftEdge(*r.layout), LayoutRightEdge(*r.layout),
                        unsigned(r.number + 37)};
    PartMeshes m;
    const float kerbL = c.left - 0.7f, kerbR = c.right + 0.7f;
    AddGround(m.local, -160, kerbL - kPavement, 0.0f, Color{0.32f, 0.32f, 0.33f, 1});
    AddGround(m.local, kerbR + kPavement, 160, 0.0f, Color{0.32f, 0.32f, 0.33f, 1});
    AddAsphalt(m, c, Color{0.2f, 0.2f, 0.22f, 1});
    AddMarkings(m, c, Color{0.92f, 0.92f, 0.9f, 1}, Color{0.95f, 0.8f, 0.2f, 1});
    const Color kerb{0.6f, 0.6f, 0.6f, 1}, slab{0.55f, 0.54f, 0.52f, 1};
    AddPavement(m.common, kerbL, -1, kPavement, kerb, slab);
    AddPavement(m.common, kerbR, 1, kPavement, kerb, slab);

    const Color walls[] = {{0.7f, 0.62f, 0.52f, 1},
                           {0.55f, 0.58f, 0.62f, 1},
                           {0.75f, 0.72f, 0.66f, 1},
                           {0.48f, 0.36f, 0.3f, 1},
                           {0.62f, 0.66f, 0.7f, 1}};
    for (float side : {-1.0f, 1.0f}) {
        // Leaves the loop over both sides, so a part under a tunnel gets neither buildings nor
        // street lamps.
        if (r.underTunnel) break;
        const float front = side > 0 ? kerbR + kPavement + 0.5f : kerbL - kPavement - 0.5f;
        float z = 0;
        int n = 0;
        // Stopping 4 short of the end means the last building, which is clipped to the part's
        // length, is never a thin sliver.
        while (z < kRoadPartLength - 4) {
            // The right side draws with indices 1, 4, 7 and the left with 2, 5, 8, so the two rows
            // do not share a length index.
            const float length = 12 + 10 * c.Rand(unsigned(n) * 3 + (side > 0 ? 1u : 2u));
            float z0 = z, z1 = std::min(z + length, kRoadPartLength);
            // A building that would reach the junction is cut to end at 32. One from 20 to 35
            // becomes 20 to 32; the next start, 32.6, has no room left, so z jumps to 58 and the
            // row goes on past the street. The jump leaves n unchanged.
            if (r.crossroad && z1 > kJunctionStart - 1 && z0 < kJunctionEnd) {
                z1 = kJunctionStart - 1;
                if (z1 - z0 < 4) {  // no room for a building before the junction
                    z = kJunctionEnd + 1;
                    continue;
                }
            }
            const float depth = 12 + 8 * c.Rand(unsigned(n) + 50),
                        height = 10 + 26 * c.Rand(unsigned(n) * 5 + 9);
            // The extra 2 on the right gives facing buildings with the same n different walls.
            // Unsigned arithmetic keeps the index within 0 to 4.
            const Color wall = walls[(unsigned(n) + c.seed + (side > 0 ? 2u : 0u)) % 5];
            // Shifting the centre by half the depth keeps the front wall on the same line however
            // deep the building is. The 0.6 taken off here and the 0.6 added to z below leave a
            // gap of 1.2 between neighbours.
            AddBuilding(m, {front + side * depth / 2, 0, (z0 + z1) / 2}, {depth, height, z1 - z0 - 0.6f},
                        wall, side, c.seed + unsigned(n));
            // Every third roof carries a spinning ventilation fan.
            if (n % 3 == 1 && z1 - z0 > 6)
                AddRoofFan(part, m, {front + side * depth / 2, height, (z0 + z1) / 2}, mats);
            z = z1 + 0.6f;
            ++n;
        }
        for (float lz : {10.0f, 40.0f, 70.0f}) {
            // The test uses the unshifted position, so at a crossroad it drops 40 on the right
            // and, with it, the left lamp at 55, which would also stand in the street.
            if (r.crossroad && lz > kJunctionStart - 2 && lz < kJunctionEnd + 2) continue;
            AddStreetLamp(m, {side > 0 ? kerbR + 0.6f : kerbL - 0.6f, 0.16f, lz + (side > 0 ? 0 : 15)}, side,
                          2.4f);
        }
    }
    if (r.crossroad) {
        // The crossing street runs across the verges; stop lines and zebras on both sides.
        const float x0 = kerbL - kPavement - 40, x1 = kerbR + kPavement + 40;
        // The slab's top lies at 0.015, a little above the verge ground at 0, so the two surfaces
        // do not fight for the same depth.
        m.local.Add(engine::BoxShape({x1 - x0, 0.02f, kJunctionEnd - kJunctionStart}),
                    engine::Place({(x0 + x1) / 2, 0.005f, (kJunctionStart + kJunctionEnd) / 2}),
                    Color{0.21f, 0.21f, 0.23f, 1});
        AddZebra(m, c, kJunctionStart - 4);
        AddZebra(m, c, kJunctionEnd + 0.5f);
        AddTrafficLight(m, {kerbR + 0.5f, 0.16f, kJunctionStart - 5}, 1);
        AddTrafficLight(m, {kerbL - 0.5f, 0.16f, kJunctionEnd + 5}, -1);
        engine::GameObject* detector = part.AddChild("CrossroadDetector");
        detector->AddComponent<CrossroadDetector>();
        // The volume reaches 1 beyond each road edge, stands from the ground to 2 high and covers
        // z from 33 to 57.
        AddBoxVolume(*detector, {(c.left + c.right) / 2, 1, (kJunctionStart + kJunctionEnd) / 2},
                     {c.right - c.left + 2, 2, kJunctionEnd - kJunctionStart}, true);
    }
    // A shop's sign turns on its pole at the pavement's edge on every other street.
    if (!r.underTunnel && !r.crossroad && r.number % 2 == 1)
        AddTurningSign(part, m, {kerbR + 1.0f, 0.16f, 55}, 5, Color{0.85f, 0.15f, 0.2f, 1}, mats);
    if (r.role == PartRole::Starting) AddGantry(m, c, 20, Color{0.1f, 0.3f, 0.6f, 1});
    // Takes the gathered meshes, so it has to follow the last addition to m.
    FinishPart(part, m, mats, mats.city);
}

}  // namespace world
