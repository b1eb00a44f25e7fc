// A synthetic ride scene made only from the mesh kit, the size of a real ride: three road parts
// (asphalt, lane markings, guard rails and posts, street lamps and trees, each part statically
// batched), twenty vehicles of four kinds (body, glass, head and tail lamps), and the bike's
// cockpit seen from the rider's head (tank, dash, bars, gloves, mirrors) with its headlight.
// By day under the sun, or by night with the lamps glowing. The render benchmark times it and
// a rendering test looks at it; it is no part of the game.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StaticBatch.h"

namespace kitscene {

using engine::Color;
using engine::MeshBuilder;
using engine::Place;
using engine::Vec2;
using engine::Vec3;

// Build is the entry point: it sets the look on the shared palette and the global render settings,
// then creates the camera, sun, road parts, vehicles and cockpit in the scene. Shapes gather in a
// MeshBuilder, are baked into a mesh and hang on a MeshRenderer, whose material list follows the
// builder's part numbers. The same Palette goes through every step, so a value set on one of its
// materials reaches all the objects that share it. Positions come from fixed arithmetic, with no
// random numbers, so equal options lay out an equal scene.
inline constexpr float kLane = 2.96184f, kPartLength = 90;

struct Options {
    bool night = true;
    // Three parts cover z from -20 to 250, past the camera's far plane at 200. Two would end at
    // 160, before the fog is full at 190, and the road's end could be seen.
    int roadParts = 3;
    // Vehicles stand 9.5 apart from z = 14, so the twentieth is at 194.5. With three road parts,
    // index 25 (z = 251.5) would be the first to stand beyond the road.
    int vehicles = 20;
    bool batchRoadParts = true;  // false: every prop its own draw, to compare
};

inline std::shared_ptr<engine::Material> MakeMaterial(const char* name, engine::ShaderKind kind,
                                                      Color color) {
    return engine::Material::Colored(name, kind, color);
}

// Each Palette makes its own materials, and Build then changes some of them for day or night. Two
// scenes built on one palette therefore both show the look of the last Build.
struct Palette {
    std::shared_ptr<engine::Material> lit = MakeMaterial("Kit_Lit", engine::ShaderKind::Lit, Color::White());
    std::shared_ptr<engine::Material> glass =
        MakeMaterial("Kit_Glass", engine::ShaderKind::Transparent, {0.45f, 0.55f, 0.65f, 0.55f});
    std::shared_ptr<engine::Material> headLamp =
        MakeMaterial("Kit_HeadLamp", engine::ShaderKind::Lit, {1, 1, 0.9f, 1});
    std::shared_ptr<engine::Material> tailLamp =
        MakeMaterial("Kit_TailLamp", engine::ShaderKind::Lit, {0.8f, 0.05f, 0.05f, 1});
    std::shared_ptr<engine::Material> streetLamp =
        MakeMaterial("Kit_StreetLamp", engine::ShaderKind::Lit, {1, 0.85f, 0.55f, 1});
    // The white is only a start value; Build replaces it with the fog colour.
    std::shared_ptr<engine::Material> mirror =
        MakeMaterial("Kit_Mirror", engine::ShaderKind::Lit, Color::White());
    std::shared_ptr<engine::Material> sky =
        std::make_shared<engine::Material>("SkyboxMat_Kit", engine::ShaderKind::SkyGradient);
};

// One road part, 90 long, four lanes, in the part's own frame (z from 0 to 90).
inline void BuildRoadPart(engine::GameObject& part, const Palette& p, int index, bool batch) {
    MeshBuilder road;
    const Vec3 along[] = {{0, 0, 0}, {0, 0, kPartLength}};
    const Vec2 ground[] = {{60, -0.05f}, {-60, -0.05f}};  // walked right to left: faces up
    road.Add(engine::ExtrudeShape(ground, along), Place({}), Color{0.22f, 0.3f, 0.16f, 1});
    const Vec2 asphalt[] = {{6.3f, 0}, {-6.3f, 0}};
    road.Add(engine::ExtrudeShape(asphalt, along), Place({}), Color{0.2f, 0.2f, 0.22f, 1});
    // The flat layers lie at different heights, ground at -0.05, asphalt at 0 and paint at 0.01,
    // so that no two share a plane and flicker against each other.
    const Vec2 paint[] = {{0.07f, 0.01f}, {-0.07f, 0.01f}};
    // Dashes are 3 long and start every 9, the last at z = 81. It ends at 84, and the 6 left over
    // is the usual gap, so the pattern runs on unbroken into the next part.
    for (float x : {-kLane, 0.0f, kLane})
        for (float z = 0; z < kPartLength; z += 9) {
            const Vec3 dash[] = {{x, 0, z}, {x, 0, z + 3}};
            road.Add(engine::ExtrudeShape(paint, dash), Place({}), Color{0.9f, 0.9f, 0.85f, 1});
        }
    // The solid edge lines sit just inside the outer lanes' limit, 2 * kLane = 5.92, and within
    // the asphalt's 6.3.
    for (float x : {-5.9f, 5.9f}) {
        const Vec3 line[] = {{x, 0, 0}, {x, 0, kPartLength}};
        road.Add(engine::ExtrudeShape(paint, line), Place({}), Color{0.9f, 0.9f, 0.85f, 1});
    }
    auto* surface = part.AddChild("Road")->AddComponent<engine::MeshRenderer>();
    surface->mesh = road.Build("Road");
    surface->SetSharedMaterial(p.lit);

    // Guard rails: a closed beam along each side on posts.
    const Vec2 beam[] = {{-0.04f, 0.55f}, {0.04f, 0.55f}, {0.04f, 0.85f}, {-0.04f, 0.85f}};
    MeshBuilder rail;
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 line[] = {{side * 6.8f, 0, 0}, {side * 6.8f, 0, kPartLength}};
        rail.Add(engine::ExtrudeShape(beam, line, {.closed = true}), Place({}), Color{0.75f, 0.77f, 0.8f, 1});
        // Posts run from z = 2 to 87.5, and the next part's first is at 92, so the 4.5 spacing
        // holds across the joint. A post is 0.8 high and centred at 0.4, which puts its foot on
        // the ground.
        for (float z = 2; z < kPartLength; z += 4.5f)
            rail.Add(engine::BevelBoxShape({0.12f, 0.8f, 0.12f}, 0.02f), Place({side * 6.9f, 0.4f, z}),
                     Color{0.55f, 0.57f, 0.6f, 1});
    }
    // Adds one prop as a child of the part. The materials in m go by the builder's part numbers:
    // m[0] for part 0, m[1] for part 1. Build is called on the builder again for each prop, so one
    // builder serves many places.
    auto build = [&](const char* name, const MeshBuilder& b, Vec3 at,
                     std::vector<std::shared_ptr<engine::Material>> m) {
        engine::GameObject* o = part.AddChild(name);
        o->transform().localPosition = at;
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->mesh = b.Build(name);
        r->SetSharedMaterials(std::move(m));
    };
    build("Rails", rail, {}, {p.lit});

    // Street lamps on the right (pole, arm and glowing head) and trees beyond the rails.
    MeshBuilder lamp;
    // Each point is a radius and a height. The last has radius 0, which closes the top of the pole
    // on its axis.
    const Vec2 pole[] = {{0.09f, 0}, {0.07f, 7}, {0, 7.05f}};
    lamp.Add(engine::LatheShape(pole, 6), Place({}), Color{0.4f, 0.42f, 0.45f, 1});
    // The arm is centred at x = -1, so from a pole at x = 8 it reaches in over the road to 5.9.
    lamp.Add(engine::BevelBoxShape({2.2f, 0.1f, 0.12f}, 0.02f), Place({-1, 7, 0}),
             Color{0.4f, 0.42f, 0.45f, 1});
    // The head goes into part 1 to get the glowing streetLamp material, while pole and arm stay in
    // part 0 with the lit one.
    lamp.Part(1).Add(engine::BevelBoxShape({0.6f, 0.12f, 0.3f}, 0.04f), Place({-1.9f, 6.92f, 0}));
    MeshBuilder tree;
    const Vec2 trunk[] = {{0.15f, 0}, {0.12f, 1.2f}, {0, 1.2f}};
    // The crown starts at height 1, below the trunk's top at 1.2, so the two overlap and leave no
    // gap.
    const Vec2 crown[] = {{0, 1}, {1.4f, 1.4f}, {0.9f, 3}, {0, 4.5f}};
    tree.Add(engine::LatheShape(trunk, 5), Place({}), Color{0.35f, 0.25f, 0.15f, 1});
    tree.Add(engine::LatheShape(crown, 7), Place({}),
             {Color{0.12f, 0.3f, 0.1f, 1}, Color{0.3f, 0.55f, 0.2f, 1}});
    // Lamps at z = 15, 45 and 75 keep their spacing of 30 across parts, as the next one is at 105.
    for (int i = 0; i < 3; ++i) build("StreetLamp", lamp, {8, 0, 15 + 30.0f * i}, {p.lit, p.streetLamp});
    for (int i = 0; i < 12; ++i) {
        // Sides alternate, and the index shifts a part's trees by 0, 1 or 2 so that neighbouring
        // parts differ. The last tree is at most at 4 + 82.5 + 2 = 88.5, still inside the part.
        const float side = i % 2 ? 1.0f : -1.0f, z = 4 + 7.5f * i + float(index % 3);
        // The distance from the middle goes 11, 13, 15, 12, 14 and repeats, which looks scattered.
        // Even the nearest crown, 1.4 in radius, stays clear of the rails.
        build("Tree", tree, {side * (11 + float((i * 7) % 5)), 0, z}, {p.lit});
    }
    // This comes last because a prop added afterwards would not be there to be combined.
    if (batch) engine::CombineStatic(part);
}

// The four kinds of traffic: size of the body, the cabin's length and place, paint, wheels.
struct VehicleKind {
    const char* name;
    Vec3 body;
    // The cabin sits on top of the body, so cabinHeight adds to body.y. cabinZ is its centre along
    // the vehicle, with the front towards +z.
    float cabinLength, cabinZ, cabinHeight;
    Color paint;
    float wheelRadius;
};
inline constexpr VehicleKind kVehicleKinds[] = {
    {"Car", {1.8f, 0.7f, 4.3f}, 2.2f, -0.3f, 0.6f, {0.75f, 0.1f, 0.1f, 1}, 0.32f},
    {"Van", {1.95f, 1.3f, 4.9f}, 1.2f, 1.5f, 0.55f, {0.85f, 0.85f, 0.88f, 1}, 0.34f},
    {"Bus", {2.5f, 2.6f, 11.5f}, 11.2f, 0, 0.5f, {0.15f, 0.35f, 0.7f, 1}, 0.5f},
    {"Truck", {2.5f, 2.4f, 9}, 2, 3.4f, 0.6f, {0.9f, 0.6f, 0.1f, 1}, 0.5f},
};

// Body and wheels in part 0, windows in part 1 (glass); the lamps are their own objects.
inline std::shared_ptr<engine::Mesh> BuildVehicleMesh(const VehicleKind& k) {
    MeshBuilder b;
    // Height of the body's underside, 0.256 for the car. AddLamps repeats this formula, so change
    // both together or the lamps will leave their place on the body.
    const float lift = k.wheelRadius * 0.8f;
    const Color under{k.paint.r * 0.55f, k.paint.g * 0.55f, k.paint.b * 0.55f, 1};
    b.Add(engine::BevelBoxShape(k.body, 0.12f), Place({0, lift + k.body.y / 2, 0}), {under, k.paint});
    const Vec3 cabin{k.body.x * 0.92f, k.cabinHeight, k.cabinLength};
    const float cabinY = lift + k.body.y + k.cabinHeight / 2;
    b.Add(engine::BevelBoxShape(cabin, 0.1f), Place({0, cabinY, k.cabinZ}), k.paint);
    // The glass is 3% wider and longer than the cabin, so it stands out from the walls, but only
    // 55% as high, which leaves paint above and below. The car's cabin spans 0.956 to 1.556 and
    // its glass 1.131 to 1.461.
    b.Part(1).Add(engine::BoxShape(cabin * Vec3(1.03f, 0.55f, 1.03f)), Place({0, cabinY + 0.04f, k.cabinZ}));
    // Back to part 0, or the wheels below would be drawn as glass.
    b.Part(0);
    const engine::WheelSpec wheel{
        .radius = k.wheelRadius, .width = 0.25f, .rimRadius = k.wheelRadius * 0.6f, .segments = 10};
    // The axles sit 1.6 wheel radii in from the ends: 2.15 - 0.512 = 1.638 for the car. A wheel's
    // centre is one radius up, so it touches y = 0.
    const float axle = k.body.z / 2 - k.wheelRadius * 1.6f;
    for (float x : {-k.body.x / 2, k.body.x / 2})
        for (float z : {-axle, axle})
            b.Add(engine::WheelShape(wheel), Place({x, k.wheelRadius, z}), {}, true);
    return b.Build(k.name);
}

// Both lamps of a set go into one mesh, at 0.7 of the body's height. The caller's z picks the end
// of the vehicle and lies 0.01 beyond its face, so the 0.06 deep boxes are partly sunk in and
// still stand out.
inline void AddLamps(engine::GameObject& vehicle, const VehicleKind& k, const char* name,
                     const std::shared_ptr<engine::Material>& m, float z) {
    MeshBuilder b;
    for (float x : {-k.body.x * 0.38f, k.body.x * 0.38f})
        b.Add(engine::BevelBoxShape({0.32f, 0.16f, 0.06f}, 0.02f),
              Place({x, k.wheelRadius * 0.8f + k.body.y * 0.7f, z}));
    auto* r = vehicle.AddChild(name)->AddComponent<engine::MeshRenderer>();
    r->mesh = b.Build(name);
    r->SetSharedMaterial(m);
}

// All positions are relative to the rider's head: negative y is below the eyes and positive z
// ahead. The cockpit is its own object, not a child of the camera, so the camera's tilt does not
// turn it; head must be the camera's position.
inline void BuildCockpit(engine::Scene& s, const Palette& p, Vec3 head) {
    MeshBuilder b;
    const Color black{0.06f, 0.06f, 0.07f, 1}, paint{0.1f, 0.25f, 0.6f, 1}, chrome{0.6f, 0.62f, 0.65f, 1};
    b.Add(engine::BevelBoxShape({0.42f, 0.25f, 0.6f}, 0.1f), Place({0, -0.78f, 0.95f}, {-8, 0, 0}),
          {black, paint});
    b.Add(engine::BevelBoxShape({0.36f, 0.14f, 0.16f}, 0.04f), Place({0, -0.44f, 1.1f}, {-35, 0, 0}), black);
    const Vec2 tube[] = {{-0.015f, -0.015f}, {0.015f, -0.015f}, {0.015f, 0.015f}, {-0.015f, 0.015f}};
    const Vec3 bars[] = {
        {-0.36f, -0.5f, 0.72f}, {-0.14f, -0.55f, 0.82f}, {0.14f, -0.55f, 0.82f}, {0.36f, -0.5f, 0.72f}};
    b.Add(engine::ExtrudeShape(tube, bars, {.closed = true}), Place({}), chrome);
    for (float side : {-1.0f, 1.0f}) {
        b.Add(engine::BevelBoxShape({0.11f, 0.09f, 0.16f}, 0.03f), Place({side * 0.33f, -0.48f, 0.7f}),
              {black, Color{0.2f, 0.2f, 0.22f, 1}});
        const Vec3 stem[] = {{side * 0.26f, -0.5f, 0.8f}, {side * 0.3f, -0.3f, 0.78f}};
        b.Add(engine::ExtrudeShape(tube, stem, {.closed = true}), Place({}), chrome);
        // The mirror faces are part 1, for the mirror material, and side turns them by 15 degrees
        // in opposite directions.
        b.Part(1).Add(engine::BevelBoxShape({0.16f, 0.09f, 0.02f}, 0.01f),
                      Place({side * 0.32f, -0.26f, 0.78f}, {0, side * 15, 0}));
        // The next pass adds a glove and a stem, which belong in part 0.
        b.Part(0);
    }
    engine::GameObject* bike = s.CreateObject("Cockpit");
    bike->transform().localPosition = head;
    auto* r = bike->AddComponent<engine::MeshRenderer>();
    r->mesh = b.Build("Cockpit");
    r->SetSharedMaterials({p.lit, p.mirror});
    // As a child of the cockpit the light moves with it. It is made by day as well as by night.
    engine::GameObject* light = bike->AddChild("Headlight");
    light->transform().localPosition = {0, -0.6f, 1};
    light->transform().SetLocalEulerAngles({6, 0, 0});
    auto* spot = light->AddComponent<engine::Light>();
    spot->type = engine::LightType::Spot;
    spot->color = {1, 0.97f, 0.88f, 1};
    spot->intensity = 2.2f;
    spot->spotAngle = 55;
    spot->range = 70;
}

// Builds the scene into s and sets the render settings; the palette must outlive the scene.
inline void Build(engine::Scene& s, const Palette& p, const Options& o) {
    const bool night = o.night;
    // The same colour serves the fog, the sky's horizon and bottom, the camera's background and
    // the mirrors, so the distant road melts into the sky without an edge.
    const Color fog = night ? Color{0.05f, 0.06f, 0.1f, 1} : Color{0.72f, 0.8f, 0.88f, 1};
    p.sky->SetColor("_TopColor", night ? Color{0.01f, 0.02f, 0.06f, 1} : Color{0.2f, 0.42f, 0.8f, 1});
    p.sky->SetColor("_HorizonColor", fog);
    p.sky->SetColor("_BottomColor", fog);
    // These settings are global and not kept in the scene, so they stay in force until something
    // sets them again.
    engine::RenderSettings::skybox = p.sky;
    engine::RenderSettings::fog = {true, engine::FogMode::Linear, fog, 40, 190, 0};
    engine::RenderSettings::ambientLight = night ? Color{0.1f, 0.1f, 0.14f, 1} : Color{0.45f, 0.45f, 0.5f, 1};
    // Lamps glow of their own at night; by day they are plain coloured plastic.
    const float glow = night ? 1.0f : 0.0f;
    p.headLamp->SetFloat("_EmissionFactor", glow);
    p.tailLamp->SetFloat("_EmissionFactor", glow);
    p.streetLamp->SetFloat("_EmissionFactor", glow);
    p.mirror->SetColor("_Color", fog);
    p.mirror->SetColor("_FresnelColor", {0.7f, 0.75f, 0.8f, 1});
    p.mirror->SetFloat("_FresnelPower", 2);
    p.mirror->SetFloat("_EmissionFactor", night ? 0.2f : 0.45f);

    auto* camera = s.CreateObject("RiderHead");
    // Half a lane right of the middle is the centre of lane 2, the inner of the two lanes going
    // the rider's way.
    const Vec3 head{kLane / 2, 1.35f, 0};
    camera->transform().localPosition = head;
    camera->transform().SetLocalEulerAngles({8, 0, 0});
    auto* cam = camera->AddComponent<engine::Camera>();
    // The fog is full at 190, so the far plane cuts off only what already has the fog's colour.
    cam->farClip = 200;
    cam->fieldOfView = 62;
    cam->backgroundColor = fog;

    auto* sun = s.CreateObject("Sun");
    sun->transform().SetLocalEulerAngles({40, -35, 0});
    auto* sunLight = sun->AddComponent<engine::Light>();
    sunLight->color = night ? Color{0.45f, 0.5f, 0.7f, 1} : Color{1, 0.96f, 0.88f, 1};
    sunLight->intensity = night ? 0.2f : 1.0f;

    for (int i = 0; i < o.roadParts; ++i) {
        engine::GameObject* part = s.CreateObject("RoadPart");
        // The first part begins 20 behind the rider, so there is road beneath the bike as well as
        // ahead.
        part->transform().localPosition = {0, 0, -20 + kPartLength * float(i)};
        BuildRoadPart(*part, p, i, o.batchRoadParts);
    }
    // One mesh for each kind, in the order of kVehicleKinds, so the kind index finds both the
    // measures and the mesh.
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    for (const VehicleKind& k : kVehicleKinds) meshes.push_back(BuildVehicleMesh(k));
    for (int i = 0; i < o.vehicles; ++i) {
        const int kind = (i * 5 + i / 3) % 4, lane = (i * 3 + 1) % 4;
        const VehicleKind& k = kVehicleKinds[kind];
        engine::GameObject* v = s.CreateObject(k.name);
        // Two lanes against the rider (left), two with the rider (right).
        const bool oncoming = lane < 2;
        // Lanes 0 to 3 are centred at -1.5, -0.5, 0.5 and 1.5 times kLane. The lane goes 1, 0, 3,
        // 2 and repeats, so vehicles in the same lane are 4 * 9.5 = 38 apart.
        v->transform().localPosition = {(float(lane) - 1.5f) * kLane, 0, 14 + 9.5f * float(i)};
        // The half turn points the front at the rider, who sees head lamps on the left and tail
        // lamps on the right.
        if (oncoming) v->transform().SetLocalEulerAngles({0, 180, 0});
        auto* r = v->AddComponent<engine::MeshRenderer>();
        r->mesh = meshes[size_t(kind)];
        r->SetSharedMaterials({p.lit, p.glass});
        AddLamps(*v, k, "HeadLamps", p.headLamp, k.body.z / 2 + 0.01f);
        AddLamps(*v, k, "TailLamps", p.tailLamp, -k.body.z / 2 - 0.01f);
    }
    BuildCockpit(s, p, head);
}

}  // namespace kitscene
