// Highway: grass verges behind guard rails, broadleaf trees, rolling hills, blue signs, lamps.
#include "assets/models/LocationRoads.h"
#include "assets/models/MovingScenery.h"
#include "assets/models/RoadKit.h"
#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "assets/world/LaneLayouts.h"

namespace world {

// Static geometry is gathered in m and handed over at the end by FinishPart, while the stream and
// the turning sign also take part itself. Sideways positions mostly follow the layout's edges, so
// wider roads push the props outwards.
void BuildHighwayPart(engine::GameObject& part, const PartRequest& r, const WorldMaterials& mats) {
    // r.layout is dereferenced unchecked here and again for the lamps, so it must not be null.
    const PartContext c{r.layout, LayoutLeftEdge(*r.layout), LayoutRightEdge(*r.layout),
                        unsigned(r.number + 11)};
    PartMeshes m;
    AddGround(m.local, -160, c.left - 0.6f, -0.03f, Color{0.3f, 0.45f, 0.2f, 1});
    AddGround(m.local, c.right + 0.6f, 160, -0.03f, Color{0.3f, 0.45f, 0.2f, 1});
    AddAsphalt(m, c, Color{0.24f, 0.24f, 0.26f, 1});
    AddMarkings(m, c, Color{0.92f, 0.92f, 0.88f, 1}, Color{0.95f, 0.8f, 0.2f, 1});
    const Color rail{0.75f, 0.77f, 0.8f, 1}, post{0.5f, 0.52f, 0.55f, 1};
    // The rails stand 0.4 inside the grass, which begins 0.6 out from each edge.
    AddGuardRail(m, c.left - 1.0f, rail, post);
    AddGuardRail(m, c.right + 1.0f, rail, post);
    if (r.railway) AddTrainTrack(m, kTrainX);
    for (int i = 0; i < 14; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        float x = side > 0 ? c.right + 5 + 30 * c.Rand(unsigned(i)) : c.left - 5 - 30 * c.Rand(unsigned(i));
        // The band kept clear for the track is 8 wide, so a shift of 9 carries a tree from
        // anywhere in it out past the far side: x = 27 becomes 36, beyond 34.1.
        if (r.railway && x > kTrainX - 4 && x < kTrainX + 4) x += 9;
        const float z = 3 + 6.2f * float(i) + 3 * c.Rand(unsigned(i) + 40);
        AddTree(m.local, {x, 0, z}, 0.8f + 0.6f * c.Rand(unsigned(i) + 80),
                Color{0.25f + 0.15f * c.Rand(unsigned(i) + 9), 0.5f, 0.2f, 1});
    }
    for (int i = 0; i < 2; ++i) {
        const float side = i ? 1.0f : -1.0f;
        // Unlike the trees, hills are placed from x = 0, not from the road's edge: a draw of 0.5
        // puts the centre 85 out.
        AddHill(m.local,
                {side * (75 + 20 * c.Rand(90u + unsigned(i))), -0.5f, 30 + 40 * c.Rand(95u + unsigned(i))},
                35, 14 + 10 * c.Rand(99u + unsigned(i)), Color{0.28f, 0.42f, 0.2f, 1},
                Color{0.4f, 0.55f, 0.28f, 1});
    }
    const bool lamps = !r.underTunnel;
    for (float z : {20.0f, 65.0f})
        if (lamps) AddStreetLamp(m, {c.right + 1.8f, 0, z}, 1, 2.6f);
    // These fall between the right side's lamps, giving 20, 42, 65, 87 along z, and the next
    // 90-long part carries on at 110. Layouts with opposite lanes get the right-hand row only.
    if (lamps && !r.layout->hasOppositeLanes)
        for (float z : {42.0f, 87.0f}) AddStreetLamp(m, {c.left - 1.8f, 0, z}, -1, 2.6f);
    // Now and then a stream runs beside the far verge, and a service area's sign turns on its pole.
    if (!r.railway && r.number % 4 == 1) AddScrollingWater(part, c.right + 22, c.right + 30, mats);
    if (!r.underTunnel && r.number % 3 == 0)
        AddTurningSign(part, m, {c.left - 6, 0, 30}, 7, Color{0.95f, 0.55f, 0.1f, 1}, mats);
    if (r.role == PartRole::Starting) AddGantry(m, c, 45, Color{0.1f, 0.3f, 0.65f, 1});
    // Remainder 2 keeps this sign off the parts with the turning sign (remainder 0), except that
    // an ending part can have both.
    if (r.role == PartRole::Ending || r.number % 3 == 2)
        AddRoadSign(m.common, {c.right + 2.5f, 0, 55}, Color{0.1f, 0.3f, 0.65f, 1});
    FinishPart(part, m, mats, mats.highway);
}

}  // namespace world
