// Triangle mesh built in code: positions with optional normals, UVs and vertex colours, and a
// triangle index list split into parts (runs of the index list that a renderer draws with its
// material slots, one draw each). Front faces wind clockwise seen from the front (left-handed
// frame); UV v runs upwards. Shared by std::shared_ptr; renderers upload again after SetData.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LiveCounter.h"
#include "engine/core/Math.h"
#include "engine/render/PackedMesh.h"
#include "engine/render/RenderResource.h"

namespace engine {

// A run of the index list: indices [firstIndex, firstIndex + indexCount).
struct MeshPart {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    friend bool operator==(const MeshPart&, const MeshPart&) = default;
};

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;      // empty or one per position
    std::vector<Vec2> uvs;          // empty or one per position
    std::vector<Color> colors;      // empty (white) or one per position
    std::vector<uint32_t> indices;  // three per triangle
    std::vector<MeshPart> parts;    // empty: one part of every index
};

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

class Mesh : public RenderResource {
  public:
    Mesh() = default;
    // Throws std::invalid_argument when the arrays disagree in length, an index is out of range
    // or a part is not a whole number of triangles inside the index list.
    explicit Mesh(MeshData data, std::string name = "");

    std::string name;
    // False for a mesh that is only drawn: the renderer that uploads it frees its vertex and
    // index arrays (Data() is empty from then on; the counts, parts and bounds stay). A second
    // renderer would find nothing to upload, so it suits meshes built with their scene, not
    // ones kept for the whole run.
    bool keepDataAfterUpload = true;

    const MeshData& Data() const { return data_; }
    // Makes the mesh draw-only (keepDataAfterUpload false) and keeps its arrays until the upload
    // only in the renderer's packed form, at three quarters of the size: Data() is empty from
    // here on, as it would be after the upload. Road parts and traffic wait built, not yet drawn.
    void PackForDrawing();
    // The packed copy PackForDrawing made, until the upload; nullptr otherwise.
    const PackedMesh* Packed() const { return packed_ ? &*packed_ : nullptr; }
    // The arrays read from whichever copy the mesh holds, its own or the packed one (see
    // PackedMesh::Unpack), parts included; empty once a draw-only mesh is uploaded.
    MeshData ReadBack() const;
    // The renderer's part of keepDataAfterUpload: called once it holds its own copy.
    void ReleaseUploadedData() const;
    // Replaces the whole mesh (same checks as the constructor).
    void SetData(MeshData data);
    // Recomputes normals as the area-weighted average of the faces around each vertex.
    void RecalculateNormals();

    size_t VertexCount() const { return vertexCount_; }
    size_t TriangleCount() const { return indexCount_ / 3; }
    // At least one part; an empty parts list is one part of the whole index list.
    size_t PartCount() const { return data_.parts.empty() ? 1 : data_.parts.size(); }
    MeshPart Part(size_t i) const;
    const Bounds& GetBounds() const { return bounds_; }
    // Meshes alive in the process.
    static long LiveCount() { return LiveCounter<Mesh>::Live(); }

  private:
    static void Validate(const MeshData& data);
    void DropArrays() const;
    void UpdateBounds();

    // Mutable for ReleaseUploadedData alone: freeing the arrays changes nothing a drawing reads.
    mutable MeshData data_;
    mutable std::optional<PackedMesh> packed_;
    Bounds bounds_;
    size_t vertexCount_ = 0, indexCount_ = 0;
    [[no_unique_address]] LiveCounter<Mesh> live_;
};

}  // namespace engine
