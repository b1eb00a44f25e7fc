// Winter: snow fields and snow banks along the rails, snowy pines and white mountains.
#include "assets/models/LocationRoads.h"
#include "assets/models/MovingScenery.h"
#include "assets/models/RoadKit.h"
#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "assets/world/LaneLayouts.h"

namespace world {

// Collects the part's geometry in m, sorted by the material that will draw it, and hands it over
// in one go at the end. Needs r.layout to be non-null, since both road edges are read from it.
// Every side offset is measured from those edges, so the scenery moves outwards with a wider
// layout.
void BuildWinterPart(engine::GameObject& part, const PartRequest& r, const WorldMaterials& mats) {
    const PartContext c{r.layout, LayoutLeftEdge(*r.layout), LayoutRightEdge(*r.layout),
                        unsigned(r.number + 53)};
    PartMeshes m;
    const Color snow{0.9f, 0.92f, 0.96f, 1};
    // Each field stops 0.6 outside the road edge and lies 0.03 below zero height: with a left edge
    // at -6 it spans -160 to -6.6.
    AddGround(m.local, -160, c.left - 0.6f, -0.03f, snow);
    AddGround(m.local, c.right + 0.6f, 160, -0.03f, snow);
    AddAsphalt(m, c, Color{0.3f, 0.31f, 0.34f, 1});
    AddMarkings(m, c, Color{0.9f, 0.9f, 0.9f, 1}, Color{0.9f, 0.75f, 0.2f, 1});
    AddGuardRail(m, c.left - 1.0f, Color{0.7f, 0.72f, 0.75f, 1}, Color{0.45f, 0.47f, 0.5f, 1});
    AddGuardRail(m, c.right + 1.0f, Color{0.7f, 0.72f, 0.75f, 1}, Color{0.45f, 0.47f, 0.5f, 1});
    AddSnowBank(m.local, c.left - 1.0f, -1, snow);
    AddSnowBank(m.local, c.right + 1.0f, 1, snow);
    // Even i go left, odd i right, stepping 5.5 along z: i = 3 stands on the right, at 18.5 plus
    // its random shift. The offsets 30 and 60 give place, depth and size different random draws.
    for (int i = 0; i < 16; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const float x =
            side > 0 ? c.right + 5 + 28 * c.Rand(unsigned(i)) : c.left - 5 - 28 * c.Rand(unsigned(i));
        AddPine(m.local, {x, 0, 2 + 5.5f * float(i) + 3 * c.Rand(unsigned(i) + 30)},
                0.9f + 0.7f * c.Rand(unsigned(i) + 60), true);
    }
    for (int i = 0; i < 2; ++i) {
        const float side = i ? 1.0f : -1.0f;
        AddHill(m.local,
                {side * (85 + 20 * c.Rand(80u + unsigned(i))), -0.5f, 20 + 50 * c.Rand(85u + unsigned(i))},
                40, 30 + 15 * c.Rand(88u + unsigned(i)), Color{0.45f, 0.5f, 0.58f, 1},
                Color{0.96f, 0.97f, 1, 1}, 7);
    }
    for (float z : {30.0f, 75.0f})
        if (!r.underTunnel) AddStreetLamp(m, {c.right + 1.8f, 0, z}, 1, 2.6f);
    // Wind turbines stand on the open snow field beyond the pines, their rotors facing the road.
    if (r.number % 2 == 0) AddWindTurbine(part, m, {c.right + 48 + 10 * c.Rand(70u), 0, 35}, 26, mats);
    // Independent of the test above: part 1 gets only this left turbine, part 2 only the right
    // one, part 3 neither and part 4 both.
    if (r.number % 3 == 1) AddWindTurbine(part, m, {c.left - 50 - 10 * c.Rand(71u), 0, 60}, 24, mats);
    if (r.role == PartRole::Starting) AddGantry(m, c, 45, Color{0.1f, 0.3f, 0.6f, 1});
    if (r.role == PartRole::Ending)
        AddRoadSign(m.common, {c.right + 2.5f, 0, 50}, Color{0.8f, 0.15f, 0.1f, 1});
    // Must stay last, as anything added to m afterwards would miss the hand-over.
    FinishPart(part, m, mats, mats.winter);
}

}  // namespace world
