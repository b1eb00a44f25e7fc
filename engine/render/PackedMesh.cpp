/*
 * Converts a mesh between separate float arrays and the interleaved 16-bit form. Pack fills in a
 * default for each absent attribute, so Unpack can rebuild every array without knowing which were
 * missing.
 */
#include "engine/render/PackedMesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Scaling both signs by 32767 keeps 0 exact and never yields -32768; 0.5 gives 16383.5, which
// lround takes to 16384.
int16_t Signed16(float v) { return int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }
uint16_t Unsigned16(float v) { return uint16_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }

}  // namespace

void PackedVertex::SetNormal(const Vec3& n) {
    normal[0] = Signed16(n.x), normal[1] = Signed16(n.y), normal[2] = Signed16(n.z), normal[3] = 0;
}

PackedMesh PackedMesh::Pack(const MeshData& d) {
    PackedMesh packed;
    packed.vertices.resize(d.positions.size());
    for (size_t i = 0; i < d.positions.size(); ++i) {
        PackedVertex& v = packed.vertices[i];
        // An attribute array must be empty or at least as long as positions, since it is indexed
        // by vertex unchecked.
        const Vec3 n = d.normals.empty() ? Vec3(0, 1, 0) : d.normals[i];
        const Color c = d.colors.empty() ? Color::White() : d.colors[i];
        v.position = d.positions[i];
        v.SetNormal(n);
        v.uv = d.uvs.empty() ? Vec2(0) : d.uvs[i];
        v.color[0] = Unsigned16(c.r), v.color[1] = Unsigned16(c.g), v.color[2] = Unsigned16(c.b);
        v.color[3] = Unsigned16(c.a);
    }
    // 65536 vertices still fit, their last index being 65535; 65537 do not. The narrowing relies
    // on every index being below the vertex count.
    if (d.positions.size() <= size_t(std::numeric_limits<uint16_t>::max()) + 1)
        std::transform(d.indices.begin(), d.indices.end(), std::back_inserter(packed.indices16),
                       [](uint32_t i) { return uint16_t(i); });
    else
        packed.indices32 = d.indices;
    return packed;
}

MeshData PackedMesh::Unpack() const {
    MeshData d;
    d.positions.reserve(vertices.size());
    d.normals.reserve(vertices.size());
    d.uvs.reserve(vertices.size());
    d.colors.reserve(vertices.size());
    for (const PackedVertex& v : vertices) {
        d.positions.push_back(v.position);
        d.normals.push_back(v.Normal());
        d.uvs.push_back(v.uv);
        d.colors.emplace_back(v.color[0] / 65535.0f, v.color[1] / 65535.0f, v.color[2] / 65535.0f,
                              v.color[3] / 65535.0f);
    }
    // A mesh without indices leaves both arrays empty and gets an empty list here.
    if (indices32.empty())
        d.indices.assign(indices16.begin(), indices16.end());
    else
        d.indices = indices32;
    return d;
}

}  // namespace engine
