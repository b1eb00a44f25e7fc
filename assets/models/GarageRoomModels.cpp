// The garage room's meshes, by wall: one mesh per group of props so the room costs a few draws.
#include "assets/models/GarageRoomModels.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "assets/models/ExteriorKit.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"

namespace {
using engine::BevelBoxShape;
using engine::BoxShape;
using engine::Color;
using engine::MeshBuilder;
using engine::Place;
using engine::Shade;
using engine::Vec2;
using engine::Vec3;

constexpr float kHalf = 7.5f;  // the room runs -kHalf..kHalf on x and z
constexpr float kHeight = 4.2f;

const Color kConcrete{0.2f, 0.205f, 0.22f, 1}, kWallLow{0.2f, 0.21f, 0.24f, 1},
    kWallHigh{0.62f, 0.63f, 0.65f, 1};
const Color kAccent{0.95f, 0.55f, 0.15f, 1}, kToolRed{0.72f, 0.1f, 0.08f, 1}, kSteel{0.55f, 0.56f, 0.6f, 1};
const Color kDarkSteel{0.18f, 0.19f, 0.21f, 1}, kWood{0.45f, 0.3f, 0.18f, 1}, kRubber{0.07f, 0.07f, 0.08f, 1};

std::shared_ptr<engine::Material> Lit(const char* name, float emission = 0, Color c = Color::White()) {
    return engine::Material::Colored(name, engine::ShaderKind::Lit, c, emission);
}

struct RoomMaterials {
    std::shared_ptr<engine::Material> plain, glow, floor;
};

const RoomMaterials& Materials() {
    static const RoomMaterials m = [] {
        RoomMaterials r{Lit("Garage_Plain"), Lit("Garage_Glow", 1.2f), Lit("Garage_Floor")};
        r.floor->SetColor("_FresnelColor", {0.35f, 0.36f, 0.4f, 1});
        r.floor->SetFloat("_FresnelPower", 4);
        return r;
    }();
    return m;
}

engine::GameObject* AddMesh(engine::GameObject& parent, const char* name, const MeshBuilder& b) {
    engine::GameObject* o = parent.AddChild(name);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = b.BuildDrawOnly(name);
    const RoomMaterials& m = Materials();
    r->SetSharedMaterials({m.plain, m.glow, m.floor});
    return o;
}

// Polished concrete in large tiles with dark joints: tiles [i0, i1) x [j0, j1) of the 10 x 10
// (index -5..4 from the room's centre), with the joints along their near edges and between them
// (and along the far edge of the room's last tiles).
void AddFloorTiles(MeshBuilder& b, int i0, int i1, int j0, int j1) {
    constexpr float tile = 1.5f;
    b.Part(2);
    for (int i = i0; i < i1; ++i)
        for (int j = j0; j < j1; ++j) {
            const float shade = ((i + j) & 1) ? 1.0f : 0.93f;
            b.Add(
                BoxShape({tile - 0.02f, 0.02f, tile - 0.02f}),
                Place({(static_cast<float>(i) + 0.5f) * tile, -0.01f, (static_cast<float>(j) + 0.5f) * tile}),
                Color{kConcrete.r * shade, kConcrete.g * shade, kConcrete.b * shade, 1});
        }
    // The dark joints: strips under the gaps only, not a slab under the whole floor, which the
    // rasteriser would shade before the tiles cover it. A strip ends on a crossing one.
    b.Part(0);
    const float x0 = static_cast<float>(i0) * tile, x1 = static_cast<float>(i1) * tile;
    const float z0 = static_cast<float>(j0) * tile, z1 = static_cast<float>(j1) * tile;
    for (int k = i0; k <= i1; ++k)
        if (k < i1 || k == 5)
            b.Add(BoxShape({0.06f, 0.01f, z1 - z0}),
                  Place({static_cast<float>(k) * tile, -0.02f, (z0 + z1) / 2}), kRubber);
    for (int k = j0; k <= j1; ++k)
        if (k < j1 || k == 5)
            b.Add(BoxShape({x1 - x0, 0.01f, 0.06f}),
                  Place({(x0 + x1) / 2, -0.02f, static_cast<float>(k) * tile}), kRubber);
}

void AddTurntable(MeshBuilder& b) {
    b.Part(0);
    const Vec2 table[] = {{0, 0},
                          {1.55f, 0},
                          {1.6f, 0.02f},
                          {1.6f, kTurntableHeight - 0.02f},
                          {1.55f, kTurntableHeight},
                          {0, kTurntableHeight}};
    b.Add(engine::LatheShape(table, 48), Place({}), Shade(kDarkSteel, Color{0.28f, 0.29f, 0.32f, 1}));
    // Its glowing edge, and a painted ring on the floor around it.
    const Vec2 glow[] = {{1.605f, 0.015f}, {1.605f, kTurntableHeight - 0.025f}};
    b.Part(1).Add(engine::LatheShape(glow, 48), Place({}), kAccent);
    b.Part(0);
    // Turned over so it faces up, which also takes it 1 mm down: lifted 2 mm so it lies on the
    // tiles' top instead of under them, where only the joints showed it, as white specks.
    const Vec2 ring[] = {{1.9f, 0.001f}, {1.98f, 0.001f}};
    b.Add(engine::LatheShape(ring, 48), Place({0, 0.002f, 0}, {180, 0, 0}), Color{0.8f, 0.8f, 0.78f, 1});
}

// One half of a wall along one side, its inside facing the room: a dark dado, a light upper
// wall, a trim line and two steel columns. Each half reaches 5 cm past the wall's middle, so the
// two halves overlap there instead of meeting edge to edge.
void AddWallHalf(MeshBuilder& b, float yaw, float side) {
    const auto at = [yaw](Vec3 p) { return Place(engine::EulerToQuat({0, yaw, 0}) * p, {0, yaw, 0}); };
    const float length = kHalf + 0.1f, middle = side * (kHalf - 0.1f) / 2;
    b.Add(BoxShape({length, 1.2f, 0.1f}), at({middle, 0.6f, kHalf}), kWallLow);
    b.Add(BoxShape({length, kHeight - 1.2f, 0.1f}), at({middle, 1.2f + (kHeight - 1.2f) / 2, kHalf + 0.02f}),
          kWallHigh);
    b.Add(BoxShape({length, 0.08f, 0.04f}), at({middle, 1.22f, kHalf - 0.06f}), kAccent);
    // Vertical steel columns.
    for (float x : {kHalf - 0.15f, 2.2f})
        b.Add(BoxShape({0.22f, kHeight, 0.2f}), at({side * x, kHeight / 2, kHalf - 0.08f}), kDarkSteel);
}

void AddRollerDoor(MeshBuilder& b) {
    // On the +x wall: ribbed door in its frame.
    for (int i = 0; i < 18; ++i)
        b.Add(BevelBoxShape({0.06f, 0.16f, 3.6f}, 0.02f),
              Place({kHalf - 0.1f, 0.1f + 0.17f * static_cast<float>(i), 0}), Color{0.5f, 0.52f, 0.56f, 1});
    b.Add(BoxShape({0.2f, 0.3f, 4.0f}), Place({kHalf - 0.12f, 3.2f, 0}), kDarkSteel);
    for (float z : {-1.9f, 1.9f})
        b.Add(BoxShape({0.2f, 3.2f, 0.15f}), Place({kHalf - 0.12f, 1.6f, z}), kDarkSteel);
    b.Add(BoxShape({0.05f, 0.15f, 3.6f}), Place({kHalf - 0.16f, 0.08f, 0}), Color{0.85f, 0.7f, 0.1f, 1});
}

// Tool wall, bench and chest on the -z wall, left of the clock.
void AddWorkshop(MeshBuilder& b) {
    const float z = -kHalf + 0.1f;
    // Pegboard with tools as silhouettes.
    b.Add(BoxShape({2.6f, 1.3f, 0.03f}), Place({-3.2f, 1.9f, z + 0.02f}), Color{0.72f, 0.62f, 0.45f, 1});
    for (int i = 0; i < 9; ++i) {
        const float x = -4.3f + 0.27f * static_cast<float>(i);
        const float len = 0.3f + 0.05f * static_cast<float>(i % 4);
        b.Add(BevelBoxShape({0.04f, len, 0.02f}, 0.008f),
              Place({x, 2.0f, z + 0.05f}, {0, 0, (i % 2) ? 8.0f : -8.0f}), kDarkSteel);
        b.Add(BevelBoxShape({0.09f, 0.05f, 0.02f}, 0.01f), Place({x, 2.0f + len / 2, z + 0.05f}),
              i % 3 ? kToolRed : kSteel);
    }
    // Workbench with a wooden top and drawers.
    b.Add(BevelBoxShape({2.6f, 0.06f, 0.7f}, 0.01f), Place({-3.2f, 0.92f, z + 0.4f}), kWood);
    b.Add(BoxShape({2.5f, 0.85f, 0.62f}), Place({-3.2f, 0.45f, z + 0.36f}), kDarkSteel);
    for (int i = 0; i < 4; ++i)
        b.Add(BevelBoxShape({0.5f, 0.22f, 0.02f}, 0.005f),
              Place({-4.1f + 0.6f * static_cast<float>(i), 0.62f, z + 0.68f}), kSteel);
    // A red roll-cab tool chest with its drawers.
    const Vec3 chest{-1.2f, 0, z + 0.35f};
    b.Add(BevelBoxShape({0.9f, 1.0f, 0.5f}, 0.03f), Place(chest + Vec3(0, 0.55f, 0)), kToolRed);
    for (int i = 0; i < 6; ++i)
        b.Add(BoxShape({0.8f, 0.01f, 0.02f}),
              Place(chest + Vec3(0, 0.2f + 0.14f * static_cast<float>(i), 0.26f)), kSteel);
    for (float x : {-0.35f, 0.35f})
        b.Add(engine::LatheShape(std::array<Vec2, 3>{Vec2{0, 0}, Vec2{0.05f, 0.02f}, Vec2{0, 0.05f}}, 8),
              Place(chest + Vec3(x, 0, 0.15f)), kRubber);
}

// Tyre rack and shelves with oil cans on the -x wall.
void AddStorage(MeshBuilder& b) {
    const float x = -kHalf + 0.35f;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            const Vec3 c{x, 0.45f + 0.9f * static_cast<float>(row), -2.4f + 0.34f * static_cast<float>(i)};
            b.Add(exterior_kit::TyreAboutX(0.32f, 0.2f, 0.16f, 20), Place(c, {0, 90, 0}), kRubber);
        }
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.6f + 0.8f * static_cast<float>(shelf);
        b.Add(BoxShape({0.5f, 0.04f, 2.2f}), Place({x, y, 1.6f}), kDarkSteel);
        for (int i = 0; i < 6; ++i) {
            const Color can = i % 3 == 0   ? kAccent
                              : i % 3 == 1 ? Color{0.15f, 0.35f, 0.7f, 1}
                                           : Color{0.2f, 0.55f, 0.2f, 1};
            b.Add(BevelBoxShape({0.16f, 0.26f, 0.16f}, 0.02f),
                  Place({x, y + 0.15f, 0.75f + 0.33f * static_cast<float>(i)}), can);
        }
    }
    for (float z : {0.5f, 2.7f})
        b.Add(BoxShape({0.05f, 2.3f, 0.05f}), Place({x - 0.2f, 1.15f, z}), kDarkSteel);
}

void AddCeiling(MeshBuilder& b) {
    b.Add(BoxShape({kHalf * 2, 0.1f, kHalf * 2}), Place({0, kHeight + 0.05f, 0}),
          Color{0.15f, 0.15f, 0.17f, 1});
    b.Part(1);
    for (float x : {-3.0f, 0.0f, 3.0f})
        for (float z : {-3.0f, 0.0f, 3.0f})
            b.Add(BoxShape({1.6f, 0.04f, 0.35f}), Place({x, kHeight - 0.02f, z}), Color{1, 0.98f, 0.92f, 1});
    b.Part(0);
}

// Banners in the accent colour high on the walls: which = 0 the -z wall, 1 the -x wall, 2 the +z wall.
void AddBanner(MeshBuilder& b, int which) {
    if (which == 0) {
        b.Add(BoxShape({3.2f, 0.5f, 0.02f}), Place({1.9f, 3.3f, -kHalf + 0.1f}), kAccent);
        b.Add(BoxShape({3.0f, 0.12f, 0.025f}), Place({1.9f, 3.3f, -kHalf + 0.11f}),
              Color{0.1f, 0.1f, 0.12f, 1});
    } else if (which == 1) {
        b.Add(BoxShape({0.02f, 0.5f, 3.2f}), Place({-kHalf + 0.1f, 3.3f, 0}), Color{0.15f, 0.35f, 0.7f, 1});
    } else {
        b.Add(BoxShape({0.02f, 0.5f, 3.2f}), Place({0, 3.3f, kHalf - 0.1f}, {0, 90, 0}), kAccent);
    }
}

engine::GameObject* AddHand(engine::GameObject& clock, const char* name, float length, float width, float z,
                            Color c) {
    MeshBuilder b;
    b.Add(BevelBoxShape({width, length, 0.012f}, width * 0.3f), Place({0, length / 2 - 0.04f, 0}), c);
    engine::GameObject* hand = AddMesh(clock, name, b);
    hand->transform().localPosition = {0, 0, z};
    return hand;
}

GarageClockHands AddClock(engine::GameObject& parent) {
    // On the -z wall, right of the workbench, facing the room (+z).
    engine::GameObject* clock = parent.AddChild("WallClock");
    clock->transform().localPosition = {-0.3f, 2.55f, -kHalf + 0.14f};
    MeshBuilder face;
    const Vec2 rim[] = {{0, -0.06f},    {0.5f, -0.06f}, {0.52f, -0.03f}, {0.52f, 0.03f},
                        {0.48f, 0.04f}, {0.46f, 0.0f},  {0, 0.0f}};
    face.Add(engine::LatheShape(rim, 40), Place({}, {90, 0, 0}), Shade(kDarkSteel, kAccent));
    face.Add(exterior_kit::DiscAboutX(0, 0.46f, 0.01f, 40), Place({0, 0, 0.005f}, {0, 90, 0}),
             Color{0.93f, 0.92f, 0.88f, 1});
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30;
        const bool major = i % 3 == 0;
        const float r = 0.39f;
        const float rad = a * std::numbers::pi_v<float> / 180;
        face.Add(BoxShape({major ? 0.03f : 0.015f, major ? 0.09f : 0.05f, 0.01f}),
                 Place({-r * std::sin(rad), r * std::cos(rad), 0.014f}, {0, 0, a}),
                 Color{0.1f, 0.1f, 0.12f, 1});
    }
    AddMesh(*clock, "ClockFace", face);
    GarageClockHands hands;
    hands.hour = AddHand(*clock, "clockAkrep", 0.26f, 0.035f, 0.03f, Color{0.1f, 0.1f, 0.12f, 1});
    hands.minute = AddHand(*clock, "clockYelkovan", 0.38f, 0.022f, 0.038f, Color{0.1f, 0.1f, 0.12f, 1});
    hands.second = AddHand(*clock, "clockSaniye", 0.42f, 0.008f, 0.046f, kToolRed);
    MeshBuilder cap;
    cap.Add(exterior_kit::DiscAboutX(0, 0.025f, 0.01f, 12), Place({0, 0, 0.052f}, {0, 90, 0}), kToolRed);
    AddMesh(*clock, "ClockCap", cap);
    return hands;
}
}  // namespace

engine::GameObject* AddStandShadow(engine::GameObject& parent, float length) {
    static const std::shared_ptr<engine::Material> shadow = [] {
        // Dark in the middle, fading to clear at the rim.
        const int n = 64;
        std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                            dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                px[static_cast<size_t>((y * n + x) * 4 + 3)] = static_cast<uint8_t>(190 * (1 - d * d));
            }
        auto m = std::make_shared<engine::Material>("Garage_StandShadow", engine::ShaderKind::Transparent);
        m->SetMainColor({0, 0, 0, 1});
        m->SetTexture("_TransparencyLM", std::make_shared<engine::Texture>(n, n, std::move(px)));
        return m;
    }();
    MeshBuilder b;
    b.Add(exterior_kit::TopQuad(0.95f, length + 0.4f), Place({0, kTurntableHeight + 0.003f, 0}));
    engine::GameObject* o = parent.AddChild("StandShadow");
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = b.BuildDrawOnly("StandShadow");
    r->SetSharedMaterial(shadow);
    return o;
}

GarageClockHands BuildGarageRoomModels(engine::GameObject& parent) {
    // In pieces a few metres across rather than a mesh per kind: the renderer leaves the stand's
    // spot out of a piece its cone does not reach, and the spot's light costs more than a draw.
    engine::GameObject* room = parent.AddChild("GarageRoom");
    const auto add = [room](const std::string& name, auto build) {
        MeshBuilder b;
        build(b);
        AddMesh(*room, name.c_str(), b);
    };
    // The middle 6 x 6 tiles, which the spot lights, in one piece; the rest in blocks of 2 x 2.
    add("GarageFloorMiddle", [](MeshBuilder& b) { AddFloorTiles(b, -3, 3, -3, 3); });
    for (int i = -5; i < 5; i += 2)
        for (int j = -5; j < 5; j += 2)
            if (i < -3 || i >= 3 || j < -3 || j >= 3)
                add("GarageFloor_" + std::to_string(i) + "_" + std::to_string(j),
                    [i, j](MeshBuilder& b) { AddFloorTiles(b, i, i + 2, j, j + 2); });
    add("GarageTurntable", AddTurntable);
    for (int wall = 0; wall < 4; ++wall)
        for (float side : {-1.0f, 1.0f})
            add("GarageWall_" + std::to_string(wall) + (side < 0 ? "L" : "R"),
                [wall, side](MeshBuilder& b) { AddWallHalf(b, 90.0f * static_cast<float>(wall), side); });
    add("GarageRollerDoor", AddRollerDoor);
    add("GarageWorkshop", AddWorkshop);
    add("GarageStorage", AddStorage);
    for (int which = 0; which < 3; ++which)
        add("GarageBanner_" + std::to_string(which), [which](MeshBuilder& b) { AddBanner(b, which); });
    add("GarageCeiling", AddCeiling);
    return AddClock(*room);
}
