#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/MeshKit.h"

namespace {

using engine::Color;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;

// Every triangle has area, and its clockwise front agrees with its vertices' normals, or back-face
// culling would hide the side meant to be seen. No position or normal is NaN.
void ExpectFrontsOutward(const MeshData& d, const std::string& what) {
    for (size_t i = 0; i < d.positions.size(); ++i) {
        ASSERT_FALSE(std::isnan(d.positions[i].x + d.positions[i].y + d.positions[i].z)) << what;
        ASSERT_NEAR(glm::length(d.normals[i]), 1, 1e-4f) << what << " vertex " << i;
    }
    for (size_t t = 0; t < d.indices.size(); t += 3) {
        const uint32_t a = d.indices[t], b = d.indices[t + 1], c = d.indices[t + 2];
        const Vec3 face = glm::cross(d.positions[b] - d.positions[a], d.positions[c] - d.positions[a]);
        ASSERT_GT(glm::length(face), 0) << what << " triangle " << t / 3;
        for (uint32_t v : {a, b, c})
            ASSERT_GT(glm::dot(face, d.normals[v]), 0) << what << " triangle " << t / 3;
    }
}

Vec3 Size(const MeshData& d) {
    if (d.positions.empty()) return Vec3(0);
    Vec3 lo = d.positions[0], hi = lo;
    for (const Vec3& p : d.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return hi - lo;
}

// Counter-clockwise seen looking along the path, so the faces point out.
const Vec2 kSquare[] = {{-0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {-0.5f, 1}};
const Vec2 kRail[] = {{0, 0.6f}, {0.1f, 0.7f}, {0, 0.8f}, {0.1f, 0.9f}};
const Vec3 kStraight[] = {{0, 0, 0}, {0, 0, 4}, {0, 0, 10}};
const Vec3 kBend[] = {{0, 0, 0}, {0, 0, 5}, {2, 1, 10}, {6, 1, 14}};
const Vec2 kCone[] = {{0, 0}, {1, 0}, {0, 2}};
const Vec2 kPole[] = {{0.05f, 0}, {0.05f, 3}, {0.0f, 3}};

struct ShapeCase {
    const char* name;
    std::function<MeshData()> build;
    size_t vertices, triangles;
    Vec3 size;
};

TEST(MeshKit, ShapesHaveKnownCountsAndBoundsAndFaceOutwards) {
    const ShapeCase cases[] = {
        // clang-format off
        {"box", [] { return engine::BoxShape({2, 1, 4}); }, 24, 12, {2, 1, 4}},
        {"bevel box", [] { return engine::BevelBoxShape({2, 1, 4}, 0.1f); }, 96, 44, {2, 1, 4}},
        // A bevel past half the smallest side is clamped: the faces of no area drop out, the
        // outline stays (2 y faces + 8 strips as quads, 8 corners).
        {"bevel box, bevel too big", [] { return engine::BevelBoxShape({2, 1, 4}, 5); }, 64, 28, {2, 1, 4}},
        {"box of no size", [] { return engine::BevelBoxShape({0, 0, 0}, 0.1f); }, 0, 0, {0, 0, 0}},
        // clang-format on
        {"closed profile with caps",
         [] { return engine::ExtrudeShape(kSquare, kStraight, {.closed = true, .caps = true}); },
         40,
         20,
         // clang-format off
         {1, 1, 10}},
        {"open rail profile", [] { return engine::ExtrudeShape(kRail, kStraight, {}); }, 24, 12, {0.1f, 0.3f, 10}},
        {"rail along a climbing bend", [] { return engine::ExtrudeShape(kRail, kBend, {}); }, 36, 18, {}},
        {"path of one point", [] { return engine::ExtrudeShape(kRail, std::span(kStraight, 1), {}); }, 0, 0, {}},
        {"cone", [] { return engine::LatheShape(kCone, 8); }, 48, 16, {2, 2, 2}},
        {"pole with a cap", [] { return engine::LatheShape(kPole, 6); }, 6 * 4 + 6 * 3, 6 * 3, {}},
        {"lathe below 3 segments", [] { return engine::LatheShape(kCone, 1); }, 18, 6, {}},
        {"wheel", [] { return engine::WheelShape({.radius = 0.3f, .width = 0.12f, .rimRadius = 0.2f, .segments = 12}); },
         // clang-format on
         34 * 12,
         16 * 12,
         {0.12f, 0.6f, 0.6f}},
        {"plain wheel",
         [] {
             return engine::WheelShape(
                 {.radius = 0.3f, .width = 0.12f, .rimRadius = 0.2f, .segments = 6, .plain = true});
         },
         18 * 6,
         8 * 6,
         {0.12f, 0.6f, 0.6f * 0.8660254f}},  // six steps: across the flats one way
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshData d = c.build();
        EXPECT_EQ(d.positions.size(), c.vertices);
        EXPECT_EQ(d.indices.size() / 3, c.triangles);
        EXPECT_EQ(d.normals.size(), d.positions.size());
        EXPECT_EQ(d.uvs.size(), d.positions.size());
        if (c.size != Vec3(0)) {
            const Vec3 size = Size(d);
            EXPECT_NEAR(size.x, c.size.x, 1e-4f);
            EXPECT_NEAR(size.y, c.size.y, 1e-4f);
            EXPECT_NEAR(size.z, c.size.z, 1e-4f);
        }
        ExpectFrontsOutward(d, c.name);
    }
}

// Faces meant to be seen from outside point away from the shape's middle.
TEST(MeshKit, ClosedShapesFaceAwayFromTheirMiddle) {
    const std::pair<const char*, MeshData> shapes[] = {
        {"bevel box", engine::BevelBoxShape({1, 2, 3}, 0.2f)},
        {"extruded square", engine::ExtrudeShape(kSquare, kStraight, {.closed = true, .caps = true})},
        {"cone", engine::LatheShape(kCone, 10)},
        {"wheel", engine::WheelShape({})},
        {"plain wheel", engine::WheelShape({.plain = true})},
    };
    for (const auto& [name, d] : shapes) {
        SCOPED_TRACE(name);
        Vec3 centre(0);
        for (const Vec3& p : d.positions) centre += p;
        centre /= float(d.positions.size());
        int inward = 0;
        for (size_t t = 0; t < d.indices.size(); t += 3) {
            const Vec3 mid =
                (d.positions[d.indices[t]] + d.positions[d.indices[t + 1]] + d.positions[d.indices[t + 2]]) /
                3.0f;
            if (glm::dot(d.normals[d.indices[t]], mid - centre) < -1e-4f) ++inward;
        }
        // The walls of the wheel's dished rims face into the dish (2 sides x 12 steps x 2
        // triangles); everything else faces out.
        EXPECT_EQ(inward, std::string(name) == "wheel" ? 2 * 12 * 2 : 0);
    }
}

TEST(MeshKit, BuilderMergesColoursPartsAndMirroredPlacements) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    engine::MeshBuilder b;
    b.Add(engine::BoxShape({1, 1, 1}), engine::Place({0, 0.5f, 0}), {red, blue});
    // Mirrored across x: the winding must be turned back so the fronts still face out.
    b.Part(2).Add(engine::BevelBoxShape({1, 1, 1}, 0.1f), engine::Place({3, 0, 0}, {0, 30, 0}, {-1, 1, 1}),
                  grey);
    b.Part(0).Add(engine::WheelShape({}), engine::Place({0, 0, 2}), red, true);
    const auto mesh = b.Build("Test");
    const MeshData& d = mesh->Data();

    ASSERT_EQ(mesh->PartCount(), 3u);  // part 1 unused but kept, so part 2 still meets slot 2
    EXPECT_EQ(mesh->Part(0).indexCount, 3u * (12 + 16 * 12));
    EXPECT_EQ(mesh->Part(1).indexCount, 0u);
    EXPECT_EQ(mesh->Part(2), (engine::MeshPart{mesh->Part(0).indexCount, 3 * 44}));
    EXPECT_EQ(mesh->VertexCount(), 24u + 96 + 34 * 12);
    ASSERT_EQ(d.colors.size(), d.positions.size());
    // The gradient runs from the box's bottom to its top.
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(d.colors[i], d.positions[i].y < 0.5f ? red : blue);
    EXPECT_EQ(d.colors[24], grey);
    // The wheel kept its own tyre and rim colours instead of the shade.
    EXPECT_EQ(d.colors[24 + 96], engine::WheelSpec{}.tyre);
    ExpectFrontsOutward(d, "merged");
}

}  // namespace
