/*
 * Checks the basic mesh builders and the validation done when a mesh is constructed. A table pairs
 * each builder with the triangle count and size it should give, and one loop puts every shape
 * through the same checks of counts, array lengths, bounds and winding. Two smaller tests cover
 * recalculated normals and the exceptions for data that does not fit together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/render/MeshBuilders.h"

namespace {

using engine::Mesh;
using engine::Vec3;

struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> build;
    size_t triangles;
    // Full extents, not half: a cylinder of radius 0.5 is 1 wide, and a flat shape has 0 on the
    // axis it faces along.
    Vec3 size;
};

TEST(MeshBuilders, FrontFacesWindClockwiseOutwards) {
    const Case cases[] = {
        // clang-format off
        {"cube", [] { return engine::MakeCube({2, 1, 4}); }, 12, {2, 1, 4}},
        {"plane", [] { return engine::MakePlane(10, 6, 3); }, 18, {10, 0, 6}},
        {"quad", [] { return engine::MakeQuad(2, 3); }, 2, {2, 3, 0}},
        {"cylinder", [] { return engine::MakeCylinder(0.5f, 2, 16); }, 16 * 4, {1, 2, 1}},
        // clang-format on
    };
    for (const Case& c : cases) {
        const auto mesh = c.build();
        const auto& d = mesh->Data();
        EXPECT_EQ(mesh->TriangleCount(), c.triangles) << c.name;
        EXPECT_EQ(d.normals.size(), d.positions.size()) << c.name;
        EXPECT_EQ(d.uvs.size(), d.positions.size()) << c.name;
        const Vec3 size = mesh->GetBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-4f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-4f) << c.name;
        // The clockwise face normal (b - a) x (c - a) must agree with the vertex normals,
        // or back-face culling would hide the front.
        for (size_t t = 0; t < d.indices.size(); t += 3) {
            const uint32_t a = d.indices[t], b = d.indices[t + 1], e = d.indices[t + 2];
            const Vec3 face = glm::cross(d.positions[b] - d.positions[a], d.positions[e] - d.positions[a]);
            // A triangle without area has a zero cross product and so no front; the dot products
            // below would mean nothing for it.
            ASSERT_GT(glm::length(face), 0) << c.name << " triangle " << t / 3;
            for (uint32_t v : {a, b, e})
                ASSERT_GT(glm::dot(face, d.normals[v]), 0) << c.name << " triangle " << t / 3;
        }
    }
}

TEST(MeshBuilders, RecalculatedNormalsMatchBuiltOnes) {
    auto quad = engine::MakeQuad();
    const uint64_t version = quad->Version();
    quad->RecalculateNormals();
    EXPECT_GT(quad->Version(), version);
    for (const Vec3& n : quad->Data().normals) EXPECT_EQ(n, Vec3(0, 0, -1));
}

TEST(Mesh, RejectsInconsistentData) {
    engine::MeshData badIndex;
    badIndex.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    badIndex.indices = {0, 1, 3};
    // The braces matter: as a statement, Mesh(badIndex) would declare a new variable of that name.
    EXPECT_THROW(Mesh{badIndex}, std::invalid_argument);
    engine::MeshData badNormals = badIndex;
    // Valid indices again, so one normal for three positions is the only thing left to reject.
    badNormals.indices = {0, 1, 2};
    badNormals.normals = {{0, 0, -1}};
    EXPECT_THROW(Mesh{badNormals}, std::invalid_argument);
    engine::MeshData partial = badNormals;
    partial.normals.clear();
    partial.indices = {0, 1};
    EXPECT_THROW(Mesh{partial}, std::invalid_argument);
    engine::MeshData parts = badNormals;
    parts.normals.clear();
    // Against three indices, 0+6 runs past the end, 3+3 starts at the end, and 0+2 is no whole
    // triangle.
    for (const engine::MeshPart bad :
         {engine::MeshPart{0, 6}, engine::MeshPart{3, 3}, engine::MeshPart{0, 2}}) {
        parts.parts = {bad};
        EXPECT_THROW(Mesh{parts}, std::invalid_argument) << bad.firstIndex << "+" << bad.indexCount;
    }
}

}  // namespace
