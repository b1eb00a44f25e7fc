// A mesh's vertices and indices in the form the GL renderer draws them: one interleaved array of
// 36-byte vertices (position as floats, normal and colour as 16-bit fixed point, uv as floats)
// instead of four float arrays of 48 bytes a vertex, and 16-bit indices when every index fits.
// A mesh that is only drawn keeps this copy alone until it is uploaded.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshData;

struct PackedVertex {
    Vec3 position;
    int16_t normal[4];  // x, y, z of the unit normal times 32767; the fourth is padding
    Vec2 uv;
    uint16_t color[4];  // r, g, b, a clamped to 0..1, times 65535

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 32767.0f; }
    // Each part clamped to -1..1.
    void SetNormal(const Vec3& n);
};
static_assert(sizeof(PackedVertex) == 36);

struct PackedMesh {
    std::vector<PackedVertex> vertices;
    // One of the two holds the indices: 16-bit when every vertex number fits in 16 bits.
    std::vector<uint16_t> indices16;
    std::vector<uint32_t> indices32;

    size_t IndexCount() const { return indices16.empty() ? indices32.size() : indices16.size(); }
    size_t IndexSize() const { return indices32.empty() ? sizeof(uint16_t) : sizeof(uint32_t); }
    const void* IndexBytes() const {
        return indices32.empty() ? static_cast<const void*>(indices16.data()) : indices32.data();
    }
    // Missing normals read (0, 1, 0), missing uvs (0, 0) and missing colours white.
    static PackedMesh Pack(const MeshData& data);
    // The arrays back (no parts): positions and uvs as they were, normals to 1/32767 and colours
    // to 1/65535, every array filled.
    MeshData Unpack() const;
};

}  // namespace engine
