/*
 * Takes in vertex and index arrays, checks them and keeps figures about them that outlive the
 * arrays. SetData is the way in, for the constructor too: it stores the checked arrays, then
 * derives counts and bounds. PackForDrawing and ReleaseUploadedData free the arrays through
 * DropArrays, which leaves the parts, so code that runs after them must use the stored counts, not
 * the array sizes.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {

Mesh::Mesh(MeshData data, std::string name_) : name(std::move(name_)) { SetData(std::move(data)); }

void Mesh::Validate(const MeshData& d) {
    const size_t n = d.positions.size();
    auto sized = [n](size_t count) { return count == 0 || count == n; };
    if (!sized(d.normals.size()) || !sized(d.uvs.size()) || !sized(d.colors.size()))
        throw std::invalid_argument("mesh normals, uvs and colours need one entry per position");
    if (d.indices.size() % 3 != 0) throw std::invalid_argument("mesh indices must come in triangles");
    for (uint32_t i : d.indices)
        if (i >= n) throw std::invalid_argument("mesh index out of range");
    for (const MeshPart& part : d.parts) {
        // Summed in 64 bits because a 32-bit sum could wrap: firstIndex 4294967295 is a multiple
        // of 3, and adding 3 would give 2 and pass.
        if (part.firstIndex % 3 != 0 || part.indexCount % 3 != 0 ||
            uint64_t(part.firstIndex) + part.indexCount > d.indices.size())
            throw std::invalid_argument("mesh part must be whole triangles inside the index list");
    }
}

MeshPart Mesh::Part(size_t i) const {
    if (data_.parts.empty()) return i == 0 ? MeshPart{0, uint32_t(indexCount_)} : MeshPart{};
    return i < data_.parts.size() ? data_.parts[i] : MeshPart{};
}

void Mesh::SetData(MeshData data) {
    // Checked before anything changes, so a throw leaves the old mesh whole.
    Validate(data);
    // A leftover packed copy would make ReadBack return the old mesh.
    packed_.reset();
    data_ = std::move(data);
    vertexCount_ = data_.positions.size();
    indexCount_ = data_.indices.size();
    UpdateBounds();
    MarkChanged();
}

void Mesh::ReleaseUploadedData() const {
    if (keepDataAfterUpload) return;
    packed_.reset();
    DropArrays();
}

void Mesh::DropArrays() const {
    // The parts stay: an empty list meant one part of every index, which needs the count kept.
    MeshData kept;
    kept.parts = std::move(data_.parts);
    data_ = std::move(kept);
}

MeshData Mesh::ReadBack() const {
    if (!packed_) return data_;
    MeshData d = packed_->Unpack();
    d.parts = data_.parts;
    return d;
}

void Mesh::PackForDrawing() {
    keepDataAfterUpload = false;
    // The flag is set before this return, so an empty mesh becomes draw-only too.
    if (packed_ || data_.positions.empty()) return;
    packed_ = PackedMesh::Pack(data_);
    DropArrays();
}

void Mesh::UpdateBounds() {
    bounds_ = {};
    if (data_.positions.empty()) return;
    bounds_.min = bounds_.max = data_.positions[0];
    for (const Vec3& p : data_.positions) {
        bounds_.min = glm::min(bounds_.min, p);
        bounds_.max = glm::max(bounds_.max, p);
    }
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(data_.positions.size(), Vec3(0));
    const auto& p = data_.positions;
    for (size_t t = 0; t + 2 < data_.indices.size(); t += 3) {
        const uint32_t a = data_.indices[t], b = data_.indices[t + 1], c = data_.indices[t + 2];
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points out of the front.
        const Vec3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
        // The cross product is twice the triangle's area long, so adding it unnormalised does the
        // weighting: legs of 2 and 1 add a length of 2.
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex in no triangle, or whose faces cancel out, has no length to divide by and
        // points up.
        n = len > 0 ? n / len : Vec3(0, 1, 0);
    }
    data_.normals = std::move(normals);
    MarkChanged();
}

}  // namespace engine
