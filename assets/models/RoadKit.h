// Shared pieces of the road parts of every location: ground, asphalt, lane markings for one-way
// and two-way layouts, barriers, and the props a location scatters beside its road. Each part
// (90 long, z from 0 to 90, x across, see WorldScale.h) collects its shapes into four builders,
// one per material (its location's, the common one, glowing lamp heads and windows, light pools
// on the road), so a whole part costs four draws. Spots on the verges come from a small hash of
// the part's number, so a scene looks the same every time it is built.
#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "ride/traffic/TrafficSegment.h"

namespace world {

struct WorldMaterials;
using engine::Color;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;

struct PartMeshes {
    MeshBuilder local;   // the location's material (tinted by its weather)
    MeshBuilder common;  // markings, barriers, signs
    MeshBuilder glow;    // lamp heads, lit windows
    MeshBuilder pool;    // light pools of the street lamps on the road
    // Small repeated things under a pixel wide past kFarPartDistance (sleepers, rail posts): drawn
    // with local and common while the part is near, left out of its far meshes.
    MeshBuilder localDetail, commonDetail;
};

// Beyond this distance from its start a part draws its far meshes. It is longer than a part, so
// the part under the rider and the next one always draw in full.
inline constexpr float kFarPartDistance = 110;

// What a part builder knows: the layout it serves, its asphalt edges and the pseudo-random seed.
struct PartContext {
    const TrafficSegment* layout;
    float left, right;  // x of the asphalt's edges
    unsigned seed;
    float Rand(unsigned salt) const;  // 0 .. 1, the same for the same seed and salt
};

// Ground from x0 to x1 at height y (a little under the road), shaded across.
void AddGround(MeshBuilder& b, float x0, float x1, float y, Color shade);
void AddAsphalt(PartMeshes& m, const PartContext& c, Color asphalt);
// Dashes between lanes of one direction, solid edge lines, a double centre line on two-way roads.
void AddMarkings(PartMeshes& m, const PartContext& c, Color paint, Color centre);
// A zebra crossing across the whole road at z.
void AddZebra(PartMeshes& m, const PartContext& c, float z);

void AddGuardRail(PartMeshes& m, float x, Color rail, Color post);
void AddConcreteBarrier(MeshBuilder& b, float x, Color concrete);
void AddSnowBank(MeshBuilder& b, float x, float side, Color snow);
void AddPavement(MeshBuilder& b, float kerbX, float side, float width, Color kerb, Color slab);

// Props, placed at their foot.
void AddTree(MeshBuilder& b, Vec3 at, float scale, Color leaves);
void AddPine(MeshBuilder& b, Vec3 at, float scale, bool snowy);
void AddCactus(MeshBuilder& b, Vec3 at, float scale);
void AddRock(MeshBuilder& b, Vec3 at, float scale, float turn, Color rock);
void AddHill(MeshBuilder& b, Vec3 at, float radius, float height, Color low, Color high, int segments = 9);
void AddStreetLamp(PartMeshes& m, Vec3 at, float side, float reach);
void AddRoadSign(MeshBuilder& b, Vec3 at, Color face);
void AddGantry(PartMeshes& m, const PartContext& c, float z, Color face);
void AddBuilding(PartMeshes& m, Vec3 at, Vec3 size, Color wall, float side, unsigned seed);
void AddTrainTrack(PartMeshes& m, float x);

// Makes the part's renderers (one per non-empty builder) and its ground collider.
void FinishPart(engine::GameObject& part, PartMeshes& m, const WorldMaterials& mats,
                const std::shared_ptr<engine::Material>& local);

}  // namespace world
