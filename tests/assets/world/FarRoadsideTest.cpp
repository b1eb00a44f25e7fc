// The far meshes of the road parts: past their distance a part leaves out only its small repeated
// things (sleepers, rail posts), keeps every long piece (rails, guard-rail beams, ground) with the
// same colours, and the part under the rider and the next one always draw in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "EngineFixture.h"
#include "assets/models/LocationRoads.h"
#include "assets/models/RoadKit.h"
#include "assets/models/WorldMaterials.h"
#include "assets/models/WorldScale.h"
#include "assets/world/LaneLayouts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vec3;

// A triangle by its corners' positions and colours, rounded so equal triangles compare equal.
using Corner = std::tuple<long, long, long, long, long, long>;
using Triangle = std::vector<Corner>;

long Round(float v) { return std::lround(v * 1000); }

std::vector<Triangle> Triangles(const engine::Mesh& mesh) {
    const engine::MeshData d = mesh.ReadBack();
    std::vector<Triangle> out;
    for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        Triangle t;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t v = d.indices[i + k];
            const engine::Color c = d.colors.empty() ? engine::Color::White() : d.colors[v];
            const Vec3 p = d.positions[v];
            t.emplace_back(Round(p.x), Round(p.y), Round(p.z), Round(c.r), Round(c.g), Round(c.b));
        }
        std::sort(t.begin(), t.end());
        out.push_back(t);
    }
    std::sort(out.begin(), out.end());
    return out;
}

float Extent(const Triangle& t) {
    float most = 0;
    for (int axis = 0; axis < 3; ++axis) {
        auto at = [&](const Corner& c) {
            return axis == 0 ? std::get<0>(c) : axis == 1 ? std::get<1>(c) : std::get<2>(c);
        };
        const auto [lo, hi] = std::minmax({at(t[0]), at(t[1]), at(t[2])});
        most = std::max(most, float(hi - lo) / 1000);
    }
    return most;
}

}  // namespace

TEST(FarRoadside, AFarPartLeavesOutOnlyItsSmallThingsAndTheNearPartsDrawInFull) {
    struct Case {
        Location location;
        bool railway;
        int farRenderers;  // Scenery (sleepers) and RoadMarks (rail posts)
    };
    const Case cases[] = {
        {Location::Highway, true, 2}, {Location::Highway, false, 1}, {Location::Winter, false, 1},
        {Location::Desert, true, 1},  {Location::City, false, 0},
    };
    testing_support::EngineFixture fx;
    const auto materials = world::MakeWorldMaterials();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.location)) + (c.railway ? " railway" : ""));
        const TrafficSegment* layout =
            world::FindLaneLayout(world::LaneLayoutName(c.location == Location::City, false));
        ASSERT_NE(layout, nullptr);
        engine::GameObject* part = engine::CreateObject("Part");
        world::BuildRoadPart(*part, {c.location, layout, world::PartRole::Inner, 4, c.railway, false, false},
                             *materials);
        int withFar = 0;
        for (const auto& child : part->children()) {
            const auto* r = child->GetComponent<engine::MeshRenderer>();
            if (!r || !r->farMesh) continue;
            SCOPED_TRACE(child->name);
            ++withFar;
            // The rider's part and the next start within a part's length (and a road's width).
            EXPECT_GT(r->farDistance, std::hypot(world::kRoadPartLength, 20.0f));
            const std::vector<Triangle> near = Triangles(*r->mesh), far = Triangles(*r->farMesh);
            ASSERT_LT(far.size(), near.size());
            // The far mesh is the near one less some triangles: nothing new, no colour changed.
            std::vector<Triangle> onlyNear;
            std::set_difference(near.begin(), near.end(), far.begin(), far.end(),
                                std::back_inserter(onlyNear));
            EXPECT_EQ(onlyNear.size(), near.size() - far.size());
            // What it leaves out is small: no rail, beam or strip of ground goes missing far off.
            for (const Triangle& t : onlyNear) ASSERT_LE(Extent(t), 2.5f);
            const engine::Bounds nb = r->mesh->GetBounds(), fb = r->farMesh->GetBounds();
            EXPECT_NEAR(fb.min.z, nb.min.z, 0.3f);
            EXPECT_NEAR(fb.max.z, nb.max.z, 0.3f);
            EXPECT_NEAR(fb.max.y, nb.max.y, 0.2f);
        }
        EXPECT_EQ(withFar, c.farRenderers);
        engine::Destroy(part);
        fx.Step();
    }
}
