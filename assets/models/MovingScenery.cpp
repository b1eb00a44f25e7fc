/*
 * Each function splits a prop in two: still pieces are appended to the shared PartMeshes builders,
 * while the moving piece becomes a child object with its own mesh, since a baked mesh cannot turn
 * in part. The still pieces appear only once FinishPart turns those builders into renderers, so
 * these calls must come before it. The moving child is complete at once, with its motion set by
 * the speed on its prop component.
 */
#include "assets/models/MovingScenery.h"

#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "engine/render/MeshRenderer.h"
#include "ride/road/PropMotion.h"

namespace world {
namespace {

// The shape must be modelled around its own origin, because the child turns about that point; the
// place in the part goes into localPosition instead. BuildRoadPart later shifts this child back by
// half a part along with its siblings.
engine::GameObject* AddMoving(engine::GameObject& part, const char* name, Vec3 at, MeshBuilder& shape,
                              const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* object = part.AddChild(name);
    object->transform().localPosition = at;
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = shape.BuildDrawOnly(name);
    renderer->SetSharedMaterial(material);
    return object;
}

// An upright post of radius r and height h standing on its foot.
engine::MeshData Post(float r, float h, int segments) {
    const Vec2 profile[] = {{r, 0}, {r, h}, {0, h}};
    return engine::LatheShape(profile, segments);
}

}  // namespace

// The board is 1.6 tall and centred 0.8 above the post, so its lower edge meets the post's top:
// with height 5 it spans 5 to 6.6.
void AddTurningSign(engine::GameObject& part, PartMeshes& m, Vec3 at, float height, Color face,
                    const WorldMaterials& mats) {
    m.common.Add(Post(0.12f, height, 8), engine::Place(at), Color{0.5f, 0.52f, 0.55f, 1});
    MeshBuilder board;
    board.Add(engine::BoxShape({3.2f, 1.6f, 0.16f}), engine::Place({0, 0, 0}), face);
    board.Add(engine::BoxShape({3.4f, 0.12f, 0.2f}), engine::Place({0, 0.86f, 0}),
              Color{0.9f, 0.9f, 0.9f, 1});
    board.Add(engine::BoxShape({3.4f, 0.12f, 0.2f}), engine::Place({0, -0.86f, 0}),
              Color{0.9f, 0.9f, 0.9f, 1});
    engine::GameObject* sign =
        AddMoving(part, "TurningSign", at + Vec3(0, height + 0.8f, 0), board, mats.common);
    sign->AddComponent<Rotate>()->speed = 1;  // degrees a frame: an unhurried turn
}

void AddRoofFan(engine::GameObject& part, PartMeshes& m, Vec3 at, const WorldMaterials& mats) {
    m.common.Add(Post(1.1f, 0.6f, 12), engine::Place(at), Color{0.45f, 0.46f, 0.48f, 1});
    MeshBuilder blades;
    // Each bar runs through the centre and out both sides, so four bars 45 degrees apart give
    // eight evenly spaced tips.
    for (int i = 0; i < 4; ++i)
        blades.Add(engine::BoxShape({1.9f, 0.05f, 0.35f}), engine::Place({0, 0, 0}, {0, 45.0f * float(i), 0}),
                   Color{0.7f, 0.7f, 0.72f, 1});
    engine::GameObject* fan = AddMoving(part, "RoofFan", at + Vec3(0, 0.5f, 0), blades, mats.common);
    fan->AddComponent<Rotate1>()->speed = {0, 240, 0};
}

// The tower takes whatever local material FinishPart is given, but the rotor is bound to
// mats.winter directly. Blades reach 11.3 from the hub, which sits at height + 0.4, so height must
// exceed 10.9 for the tips to clear the foot.
void AddWindTurbine(engine::GameObject& part, PartMeshes& m, Vec3 at, float height,
                    const WorldMaterials& mats) {
    const Color white{0.92f, 0.93f, 0.95f, 1};
    const Vec2 tower[] = {{0.9f, 0}, {0.45f, height}, {0, height + 0.1f}};
    m.local.Add(engine::LatheShape(tower, 8), engine::Place(at), white);
    m.local.Add(engine::BoxShape({1.2f, 1.2f, 3}), engine::Place(at + Vec3(0, height + 0.4f, 0.6f)), white);
    MeshBuilder rotor;
    for (int i = 0; i < 3; ++i)
        rotor.Add(engine::BoxShape({0.6f, 11, 0.15f}),
                  engine::Place({0, 0, 0}, {0, 0, 120.0f * float(i)}) * engine::Place({0, 5.8f, 0}), white);
    // The rotor faces the road (its local z along the hub) and turns about that axis.
    engine::GameObject* hub =
        AddMoving(part, "WindTurbineRotor", at + Vec3(0, height + 0.4f, -1.0f), rotor, mats.winter);
    hub->AddComponent<Rotate1>()->speed = {0, 0, 45};
}

// Needs x0 < x1, as the difference is the box's width: -40 and -10 give a strip 30 wide centred on
// -25.
void AddScrollingWater(engine::GameObject& part, float x0, float x1, const WorldMaterials& mats) {
    MeshBuilder strip;
    strip.Add(engine::BoxShape({x1 - x0, 0.02f, kRoadPartLength}), engine::Place({0, 0, 0}), Color::White());
    engine::GameObject* water =
        AddMoving(part, "ScrollingWater", {(x0 + x1) / 2, 0.0f, kRoadPartLength / 2}, strip, mats.water);
    water->AddComponent<SetScrollSpeed>()->speed = 0.08f;  // texture lengths a second
}

}  // namespace world
