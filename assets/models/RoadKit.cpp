/*
 * Turns lane layouts and prop positions into coloured shapes, gathered in the builders of one road
 * part. The Add functions only append geometry, so they may run in any order, but all must run
 * before FinishPart, which bakes the builders into meshes and adds the ground volume. Road-long
 * shapes run from z 0 to kRoadPartLength so that neighbouring parts join. Small repeated pieces go
 * to the detail builders, which FinishPart leaves out of the far view.
 */
#include "assets/models/RoadKit.h"

#include <cmath>

#include "assets/models/WorldColliders.h"
#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"

namespace world {
namespace {

using engine::Place;
using engine::Vec2;

// Alpha is left alone and nothing is clamped; the factors used here are all below 1. It mostly
// makes the darker first colour of a two-colour shade.
Color Mul(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A flat strip facing up from x0 to x1 along z0..z1 at height y.
void Strip(MeshBuilder& b, float x0, float x1, float z0, float z1, float y, engine::Shade shade) {
    const Vec2 flat[] = {{x1, y}, {x0, y}};  // walked right to left: faces up
    const Vec3 along[] = {{0, 0, z0}, {0, 0, z1}};
    b.Add(engine::ExtrudeShape(flat, along), Place({}), shade);
}

}  // namespace

// Keeps no state: the same salt gives the same number again, so independent choices within a part
// need different salts. Unsigned overflow wraps by definition, which the hash relies on.
float PartContext::Rand(unsigned salt) const {
    unsigned h = seed * 2654435761u ^ (salt + 0x9e3779b9u + (seed << 6) + (seed >> 2));
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // Keeps 24 bits, which a float holds exactly, and divides by 2^24, so the result can be 0 but
    // stays below 1.
    return float(h & 0xffffff) / float(0x1000000);
}

void AddGround(MeshBuilder& b, float x0, float x1, float y, Color shade) {
    Strip(b, x0, x1, 0, kRoadPartLength, y, shade);
}

void AddAsphalt(PartMeshes& m, const PartContext& c, Color asphalt) {
    // A shoulder of half a metre each side past the outer lanes.
    Strip(m.local, c.left - 0.6f, c.right + 0.6f, 0, kRoadPartLength, 0, asphalt);
}

void AddMarkings(PartMeshes& m, const PartContext& c, Color paint, Color centre) {
    // Flat layers on the road are kept apart by height so that they don't flicker: asphalt at 0,
    // lines at 0.012, zebra stripes at 0.014, lamp pools at 0.02. w is half a line's width.
    const float y = 0.012f, w = 0.07f;
    auto line = [&](float x, float z0, float z1, Color col) {
        Strip(m.common, x - w, x + w, z0, z1, y, col);
    };
    line(c.left + 0.1f, 0, kRoadPartLength, paint);
    line(c.right - 0.1f, 0, kRoadPartLength, paint);
    const TrafficSegment& s = *c.layout;
    auto dashes = [&](const std::vector<float>& lanes) {
        // Lane values are centres, and a dashed line falls halfway between neighbours: 2 and 6
        // give x 4. Testing i + 1 rather than size() - 1 keeps an empty list from wrapping round;
        // one lane or none draws nothing.
        for (size_t i = 0; i + 1 < lanes.size(); ++i) {
            const float x = (lanes[i] + lanes[i + 1]) / 2;
            // Starts at 0, 12 and so on to 84, eight dashes, the last ending at 88.5, inside the
            // part.
            for (float z = 0; z < kRoadPartLength; z += 12) line(x, z, z + 4.5f, paint);
        }
    };
    if (s.hasOppositeLanes) {
        dashes(s.lanes);
        dashes(s.oppositeLanes);
        // The first lane of each direction is taken as the one beside the middle, so neither list
        // may be empty here. Fronts of 2 and -2 put the middle at 0 and the two lines at -0.14 and
        // 0.14, with a gap as wide as one line.
        const float mid = (s.lanes.front() + s.oppositeLanes.front()) / 2;
        line(mid - 0.14f, 0, kRoadPartLength, centre);
        line(mid + 0.14f, 0, kRoadPartLength, centre);
    } else {
        dashes(s.lanes);
    }
}

void AddZebra(PartMeshes& m, const PartContext& c, float z) {
    // Stripes and gaps are equally wide. The last stripe can end up to 0.25 past c.right, which
    // the asphalt's 0.6 margin still covers.
    for (float x = c.left + 0.3f; x < c.right - 0.3f; x += 1.1f)
        Strip(m.common, x, x + 0.55f, z, z + 3.5f, 0.014f, Color{0.92f, 0.92f, 0.9f, 1});
}

void AddGuardRail(PartMeshes& m, float x, Color rail, Color post) {
    const Vec2 beam[] = {{-0.05f, 0.5f}, {0.05f, 0.5f}, {0.05f, 0.82f}, {-0.05f, 0.82f}};
    const Vec3 along[] = {{x, 0, 0}, {x, 0, kRoadPartLength}};
    m.common.Add(engine::ExtrudeShape(beam, along, {.closed = true}), Place({}), rail);
    // Posts stand on the side of the beam away from x 0, so the rider sees the rail in front of
    // them. They are detail: the beam stays in the far mesh and the posts drop out.
    const float out = x > 0 ? 0.12f : -0.12f;
    for (float z = 2; z < kRoadPartLength; z += 4.5f)
        m.commonDetail.Add(engine::BoxShape({0.1f, 0.78f, 0.1f}), Place({x + out, 0.39f, z}), post);
}

void AddConcreteBarrier(MeshBuilder& b, float x, Color concrete) {
    // The sloped safety profile, walked counter-clockwise seen along the road.
    const Vec2 profile[] = {{-0.3f, 0},    {0.3f, 0},      {0.22f, 0.25f},
                            {0.09f, 0.8f}, {-0.09f, 0.8f}, {-0.22f, 0.25f}};
    const Vec3 along[] = {{x, 0, 0}, {x, 0, kRoadPartLength}};
    b.Add(engine::ExtrudeShape(profile, along, {.closed = true}), Place({}), {Mul(concrete, 0.8f), concrete});
}

// side is 1 or -1 and pushes the bank outwards: x 8 with side 1 covers 7.7 to 9.5. The profile
// itself is not mirrored for the other side.
void AddSnowBank(MeshBuilder& b, float x, float side, Color snow) {
    const Vec2 bank[] = {{-0.9f, 0}, {0.9f, 0}, {0.6f, 0.55f}, {0.1f, 0.85f}, {-0.4f, 0.7f}};
    const Vec3 along[] = {{x + side * 0.6f, 0, 0}, {x + side * 0.6f, 0, kRoadPartLength}};
    b.Add(engine::ExtrudeShape(bank, along, {.closed = true}), Place({}), {Mul(snow, 0.85f), snow});
}

void AddPavement(MeshBuilder& b, float kerbX, float side, float width, Color kerb, Color slab) {
    // The slab grows from the kerb away from the road, and x0 must stay the smaller for Strip to
    // face up: kerbX -8, side -1 and width 3 give -11 to -8. The kerb's top, at 0.17, stands just
    // above the slab.
    const float x0 = side > 0 ? kerbX : kerbX - width, x1 = side > 0 ? kerbX + width : kerbX;
    Strip(b, x0, x1, 0, kRoadPartLength, 0.16f, slab);
    b.Add(engine::BoxShape({0.2f, 0.18f, kRoadPartLength}), Place({kerbX, 0.08f, kRoadPartLength / 2}), kerb);
}

// Every measure scales with s. The crown starts at 1.1 s, below the trunk's top at 1.4 s, so no
// gap shows between them.
void AddTree(MeshBuilder& b, Vec3 at, float s, Color leaves) {
    const Vec2 trunk[] = {{0.16f * s, 0}, {0.12f * s, 1.4f * s}, {0, 1.4f * s}};
    const Vec2 crown[] = {{0, 1.1f * s}, {1.5f * s, 1.6f * s}, {1.2f * s, 3.2f * s}, {0, 4.6f * s}};
    b.Add(engine::LatheShape(trunk, 5), Place(at), Color{0.33f, 0.24f, 0.15f, 1});
    b.Add(engine::LatheShape(crown, 7), Place(at), {Mul(leaves, 0.55f), leaves});
}

void AddPine(MeshBuilder& b, Vec3 at, float s, bool snowy) {
    const Vec2 trunk[] = {{0.14f * s, 0}, {0.1f * s, 1.0f * s}, {0, 1.0f * s}};
    b.Add(engine::LatheShape(trunk, 5), Place(at), Color{0.3f, 0.22f, 0.15f, 1});
    const Color green{0.1f, 0.26f, 0.16f, 1}, white{0.92f, 0.94f, 0.97f, 1};
    for (int i = 0; i < 3; ++i) {
        // Tiers start at 0.8, 2.1 and 3.4 times s and are 2 s tall, so each overlaps the next by
        // 0.7 s while the radius shrinks from 1.5 s to 0.74 s.
        const float y = (0.8f + 1.3f * float(i)) * s, r = (1.5f - 0.38f * float(i)) * s;
        const Vec2 cone[] = {{0, y}, {r, y + 0.3f * s}, {0, y + 2.0f * s}};
        b.Add(engine::LatheShape(cone, 7), Place(at),
              snowy ? engine::Shade(green, white) : engine::Shade(Mul(green, 0.7f), green));
    }
}

void AddCactus(MeshBuilder& b, Vec3 at, float s) {
    const Color green{0.22f, 0.42f, 0.2f, 1};
    const Vec2 stem[] = {{0.22f * s, 0}, {0.22f * s, 2.6f * s}, {0.12f * s, 2.9f * s}, {0, 2.95f * s}};
    b.Add(engine::LatheShape(stem, 7), Place(at), {Mul(green, 0.7f), green});
    for (float side : {-1.0f, 1.0f}) {
        // The arms leave at different heights so the plant isn't symmetrical. Each connecting box
        // begins inside the stem and ends past the arm's axis, which hides the joints.
        const float h = (side > 0 ? 1.2f : 1.6f) * s;
        b.Add(engine::BoxShape({0.55f * s, 0.2f * s, 0.2f * s}), Place(at + Vec3(side * 0.35f * s, h, 0)),
              green);
        const Vec2 arm[] = {{0.13f * s, 0}, {0.13f * s, 0.9f * s}, {0, 1.0f * s}};
        b.Add(engine::LatheShape(arm, 6), Place(at + Vec3(side * 0.6f * s, h, 0)), green);
    }
}

void AddRock(MeshBuilder& b, Vec3 at, float s, float turn, Color rock) {
    // The centre is at 0.35 s although half the height is 0.5 s, so the rock is sunk by 0.15 s
    // before the fixed tilt; only the turn about the upright varies.
    b.Add(engine::BevelBoxShape({1.6f * s, 1.0f * s, 1.3f * s}, 0.35f * s),
          Place(at + Vec3(0, 0.35f * s, 0), {8, turn, 12}), {Mul(rock, 0.7f), rock});
}

// Rings narrow slowly at first and then flatten into a rounded top: radius 40 and height 10 give
// 28 at 5.5 and 12 at 9.5.
void AddHill(MeshBuilder& b, Vec3 at, float radius, float height, Color low, Color high, int segments) {
    const Vec2 hill[] = {
        {radius, 0}, {radius * 0.7f, height * 0.55f}, {radius * 0.3f, height * 0.95f}, {0, height}};
    b.Add(engine::LatheShape(hill, segments), Place(at), {low, high});
}

// side is 1 for a lamp right of the road and -1 for one on the left; the arm reaches the opposite
// way. At x 9 with side 1 and reach 3, the arm ends at 6 and both the head and its pool are
// centred on 6.2. The pool ignores at.y because it lies on the road, not at the lamp's foot.
void AddStreetLamp(PartMeshes& m, Vec3 at, float side, float reach) {
    const Color metal{0.38f, 0.4f, 0.43f, 1};
    const Vec2 pole[] = {{0.1f, 0}, {0.07f, 7.5f}, {0, 7.55f}};
    m.common.Add(engine::LatheShape(pole, 6), Place(at), metal);
    m.common.Add(engine::BoxShape({reach, 0.1f, 0.12f}), Place(at + Vec3(-side * reach / 2, 7.45f, 0)),
                 metal);
    m.glow.Add(engine::BevelBoxShape({0.7f, 0.14f, 0.32f}, 0.04f),
               Place(at + Vec3(-side * (reach - 0.2f), 7.36f, 0)));
    // The pool it throws on the road (clear by day).
    const float px = at.x - side * (reach - 0.2f);
    const auto spot = engine::MakePlane(9, 12, 1);  // the soft spot once over the pool
    m.pool.Add(*spot, Place({px, 0.02f, at.z}));
}

void AddRoadSign(MeshBuilder& b, Vec3 at, Color face) {
    b.Add(engine::BoxShape({0.1f, 2.2f, 0.1f}), Place(at + Vec3(0, 1.1f, 0)), Color{0.5f, 0.5f, 0.52f, 1});
    b.Add(engine::BevelBoxShape({1.2f, 0.9f, 0.06f}, 0.02f), Place(at + Vec3(0, 2.5f, 0)), face);
    // Set forward and slightly thicker than the board, so the white bar shows only on the face
    // towards lower z.
    b.Add(engine::BoxShape({0.9f, 0.08f, 0.07f}), Place(at + Vec3(0, 2.55f, -0.01f)),
          Color{0.95f, 0.95f, 0.95f, 1});
}

void AddGantry(PartMeshes& m, const PartContext& c, float z, Color face) {
    const Color steel{0.55f, 0.57f, 0.6f, 1};
    for (float x : {c.left - 1.4f, c.right + 1.4f})
        m.common.Add(engine::BoxShape({0.3f, 6.6f, 0.3f}), Place({x, 3.3f, z}), steel);
    // The beam ends at the legs' centres. half is a quarter of the road's width, which centres a
    // board over each half of the road: edges at -8 and 8 give boards at -4 and 4, each 6.8 wide.
    // Their lower edge is at 4.7, the clearance under the gantry.
    const float span = c.right - c.left + 2.8f, mid = (c.left + c.right) / 2;
    m.common.Add(engine::BoxShape({span, 0.35f, 0.35f}), Place({mid, 6.4f, z}), steel);
    const float half = (c.right - c.left) / 4;
    for (float x : {mid - half, mid + half}) {
        m.common.Add(engine::BevelBoxShape({half * 1.7f, 1.6f, 0.1f}, 0.03f), Place({x, 5.5f, z - 0.2f}),
                     face);
        for (int row = 0; row < 2; ++row)
            m.common.Add(engine::BoxShape({half * 1.1f, 0.16f, 0.05f}),
                         Place({x, 5.8f - 0.5f * float(row), z - 0.27f}), Color{0.95f, 0.95f, 0.95f, 1});
    }
}

void AddBuilding(PartMeshes& m, Vec3 at, Vec3 size, Color wall, float side, unsigned seed) {
    m.local.Add(engine::BoxShape(size), Place(at + Vec3(0, size.y / 2, 0)), {Mul(wall, 0.75f), wall});
    m.local.Add(engine::BoxShape({size.x + 0.3f, 0.4f, size.z + 0.3f}), Place(at + Vec3(0, size.y + 0.2f, 0)),
                Mul(wall, 0.6f));
    // Windows on the face towards the road: some glow at night, the others stay dark glass.
    const float face = at.x - side * (size.x / 2 + 0.02f);
    // Counts windows across all rows, not per row, so the lit pattern carries on from one floor to
    // the next.
    int n = 0;
    // A height of 12 gives rows at 3, 6 and 9; a building no taller than 4 gets no windows.
    for (float y = 3; y < size.y - 1; y += 3)
        for (float z = -size.z / 2 + 1.5f; z < size.z / 2 - 1; z += 2.5f, ++n) {
            // Steps of 7 visit every remainder of 5, so two windows in each run of five are lit:
            // seed 0 gives lit, dark, dark, lit, dark. The same seed lights the same windows on
            // every build.
            const bool lit = ((seed + unsigned(n) * 7u) % 5u) < 2u;
            MeshBuilder& target = lit ? m.glow : m.local;
            target.Add(engine::BoxShape({0.05f, 1.4f, 1.3f}), Place({face, at.y + y, at.z + z}),
                       lit ? engine::Shade(Color::White()) : engine::Shade(Color{0.16f, 0.19f, 0.24f, 1}));
        }
}

void AddTrainTrack(PartMeshes& m, float x) {
    // An open profile walked right to left, as in Strip, so the bed has no underside.
    const Vec2 bed[] = {{1.8f, 0}, {1.3f, 0.4f}, {-1.3f, 0.4f}, {-1.8f, 0}};
    const Vec3 along[] = {{x, 0, 0}, {x, 0, kRoadPartLength}};
    MeshBuilder& b = m.local;
    b.Add(engine::ExtrudeShape(bed, along), Place({}), Color{0.42f, 0.38f, 0.34f, 1});
    // Sleepers top out at 0.51, exactly where the rails begin. They go to the detail builder, so a
    // far part keeps its bed and rails without them.
    for (float z = 0.4f; z < kRoadPartLength; z += 1.2f)
        m.localDetail.Add(engine::BoxShape({2.4f, 0.12f, 0.25f}), Place({x, 0.45f, z}),
                          Color{0.3f, 0.22f, 0.16f, 1});
    for (float r : {-0.72f, 0.72f})
        b.Add(engine::BoxShape({0.08f, 0.14f, kRoadPartLength}), Place({x + r, 0.58f, kRoadPartLength / 2}),
              Color{0.55f, 0.55f, 0.58f, 1});
}

// Call once, after all shapes are added: it appends the detail to m.local and m.common themselves,
// so a second call would add it again.
void FinishPart(engine::GameObject& part, PartMeshes& m, const WorldMaterials& mats,
                const std::shared_ptr<engine::Material>& local) {
    auto add = [&](const char* name, MeshBuilder& b, const std::shared_ptr<engine::Material>& mat,
                   MeshBuilder* detail = nullptr) {
        // A builder with only detail still gets a renderer; one with neither makes no child at
        // all.
        if (b.Empty() && (!detail || detail->Empty())) return;
        auto* r = part.AddChild(name)->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(mat);
        if (!detail || detail->Empty()) {
            r->mesh = b.BuildDrawOnly(part.name + "_" + name);
            return;
        }
        // The small things go last into their part, so far off each part draws what it held
        // before them, from the one mesh.
        r->farParts = b.Parts();
        r->farDistance = kFarPartDistance;
        b.Add(detail->Data(), engine::Mat4(1), {}, true);
        const std::vector<engine::MeshPart> nearParts = b.Parts();
        // Detail added to one part pushes the later parts along the shared index list. The far
        // parts therefore keep their old index counts but take the new starts: if 60 detail
        // indices join a first part of 300, the second starts at 360 instead of 300.
        for (size_t i = 0; i < r->farParts.size(); ++i) r->farParts[i].firstIndex = nearParts[i].firstIndex;
        r->mesh = b.BuildDrawOnly(part.name + "_" + name);
    };
    add("Scenery", m.local, local, &m.localDetail);
    add("RoadMarks", m.common, mats.common, &m.commonDetail);
    add("Lamps", m.glow, mats.windowGlow);
    add("LampPools", m.pool, mats.lampPool);
    // The ground the thrown rider lands on.
    engine::GameObject* ground = part.AddChild("Ground");
    // A box 1 thick centred at -0.5 puts its top at y 0, level with the asphalt. It is as long as
    // the part, so the floors of neighbouring parts meet, and it is made even when every builder
    // is empty.
    AddBoxVolume(*ground, {0, -0.5f, kRoadPartLength / 2}, {320, 1, kRoadPartLength}, false);
}

}  // namespace world
