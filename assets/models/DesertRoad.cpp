// Desert: sand and concrete barriers, dunes, red rocks, cacti and windmills under a wide sky.
#include "assets/models/LocationRoads.h"
#include "assets/models/RoadKit.h"
#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "assets/world/LaneLayouts.h"
#include "engine/render/MeshRenderer.h"
#include "ride/road/PropMotion.h"

namespace world {
namespace {

// A windmill tower with its rotor as its own object "WindMillRotor" (it turns about its local y,
// which points along the hub).
void AddWindmill(engine::GameObject& part, PartMeshes& m, Vec3 at, const WorldMaterials& mats) {
    // Radius and height pairs: the tower narrows from 0.5 at the foot to 0.25 at 18, then closes
    // to a point at 18.2, the height of the hub.
    const Vec2 tower[] = {{0.5f, 0}, {0.25f, 18}, {0, 18.2f}};
    m.local.Add(engine::LatheShape(tower, 7), engine::Place(at), Color{0.85f, 0.85f, 0.82f, 1});
    m.local.Add(engine::BoxShape({0.8f, 0.8f, 1.6f}), engine::Place(at + Vec3(0, 18.2f, 0)),
                Color{0.8f, 0.8f, 0.78f, 1});
    engine::GameObject* rotor = part.AddChild("WindMillRotor");
    // The hub box is 1.6 deep, so its front face is at -0.8 and the rotor turns 0.1 clear of it.
    rotor->transform().localPosition = at + Vec3(0, 18.2f, -0.9f);
    rotor->transform().SetLocalEulerAngles({-90, 0, 0});  // local y along the hub, towards the road
    MeshBuilder blades;
    // Each blade is first moved out along z, then turned about y by 0, 120 or 240 degrees. Its 8
    // long box centred at 4.2 runs from 0.2 to 8.2. The blades lie in the plane across local y,
    // the axis the rotor spins about.
    for (int i = 0; i < 3; ++i)
        blades.Add(engine::BoxShape({0.5f, 0.12f, 8}),
                   engine::Place({0, 0, 0}, {0, 120.0f * float(i), 0}) * engine::Place({0, 0, 4.2f}),
                   Color{0.9f, 0.9f, 0.88f, 1});
    auto* r = rotor->AddComponent<engine::MeshRenderer>();
    r->mesh = blades.BuildDrawOnly("WindMillRotor");
    r->SetSharedMaterial(mats.desert);
    // The rotator sits on its own child and turns the rotor through this pointer, so the two must
    // stay in the same part.
    part.AddChild("WindMill")->AddComponent<WindMillRotator>()->rotatorTrans = rotor;
}

}  // namespace

void BuildDesertPart(engine::GameObject& part, const PartRequest& r, const WorldMaterials& mats) {
    const PartContext c{r.layout, LayoutLeftEdge(*r.layout), LayoutRightEdge(*r.layout),
                        unsigned(r.number + 23)};
    PartMeshes m;
    const Color sand{0.86f, 0.72f, 0.5f, 1}, dune{0.9f, 0.76f, 0.52f, 1}, rock{0.62f, 0.36f, 0.24f, 1};
    AddGround(m.local, -160, c.left - 0.6f, -0.03f, sand);
    AddGround(m.local, c.right + 0.6f, 160, -0.03f, sand);
    AddAsphalt(m, c, Color{0.3f, 0.29f, 0.28f, 1});
    AddMarkings(m, c, Color{0.95f, 0.93f, 0.88f, 1}, Color{0.95f, 0.75f, 0.15f, 1});
    // The barriers stand 1.0 out from the road's edges, on the sand, which already begins at 0.6.
    AddConcreteBarrier(m.common, c.left - 1.0f, Color{0.78f, 0.76f, 0.72f, 1});
    AddConcreteBarrier(m.common, c.right + 1.0f, Color{0.78f, 0.76f, 0.72f, 1});
    if (r.railway) AddTrainTrack(m, kTrainX);
    for (int i = 0; i < 3; ++i) {
        // Even indices go left and odd ones right, so the three hills fall two on the left and one
        // on the right.
        const float side = i % 2 ? 1.0f : -1.0f;
        AddHill(m.local, {side * (55 + 40 * c.Rand(unsigned(i))), -0.5f, 90 * c.Rand(unsigned(i) + 5)},
                25 + 15 * c.Rand(unsigned(i) + 7), 6 + 8 * c.Rand(unsigned(i) + 3),
                Color{0.82f, 0.66f, 0.45f, 1}, dune, 7);
    }
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        float x = side > 0 ? c.right + 4 + 26 * c.Rand(unsigned(i) + 20)
                           : c.left - 4 - 26 * c.Rand(unsigned(i) + 20);
        // Moving by the full width of the 8 wide strip always clears the track: an x of kTrainX -
        // 1 becomes kTrainX + 7.
        if (r.railway && x > kTrainX - 4 && x < kTrainX + 4) x += 8;
        // The props advance 11 at a time, from a base of 5 to one of 82 for the last, with a
        // random shift on top.
        const float z = 5 + 11 * float(i) + 4 * c.Rand(unsigned(i) + 30);
        // Indices 0, 3 and 6 become rocks and the other five cacti.
        if (i % 3 == 0)
            AddRock(m.local, {x, 0, z}, 0.8f + 1.6f * c.Rand(unsigned(i) + 50), 90 * c.Rand(unsigned(i) + 60),
                    rock);
        else
            AddCactus(m.local, {x, 0, z}, 0.8f + 0.6f * c.Rand(unsigned(i) + 70));
    }
    // The mill appears on even parts, well out on the left, and is left out under a tunnel. Index
    // 101 lies outside the ranges used above, so its distance has a draw of its own.
    if (r.number % 2 == 0 && !r.underTunnel)
        AddWindmill(part, m, {c.left - 22 - 10 * c.Rand(101), 0, 45}, mats);
    if (r.role == PartRole::Starting) AddGantry(m, c, 45, Color{0.15f, 0.45f, 0.25f, 1});
    if (r.role == PartRole::Ending)
        AddRoadSign(m.common, {c.right + 2.5f, 0, 50}, Color{0.15f, 0.45f, 0.25f, 1});
    if (r.number % 4 == 1 && !r.underTunnel) AddStreetLamp(m, {c.right + 1.8f, 0, 40}, 1, 2.6f);
    FinishPart(part, m, mats, mats.desert);
}

}  // namespace world
