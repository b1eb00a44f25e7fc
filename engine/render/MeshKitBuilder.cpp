// Placing, colouring and merging shapes into one mesh with parts.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshKit.h"

namespace engine {

Mat4 Place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // The rightmost factor acts first: with scale 2, no rotation and position (5, 0, 0), the point
    // (1, 0, 0) goes to (2, 0, 0) and then (7, 0, 0).
    return glm::translate(Mat4(1), position) * glm::mat4_cast(EulerToQuat(eulerDegrees)) *
           glm::scale(Mat4(1), scale);
}

MeshBuilder& MeshBuilder::Part(int index) {
    current_ = size_t(std::max(0, index));
    // The list grows but does not shrink: Part(2) on a new builder leaves three lists, and going
    // back to a lower index keeps what was collected.
    if (parts_.size() <= current_) parts_.resize(current_ + 1);
    return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshData& shape, const Mat4& transform, Shade shade, bool keepColors) {
    const size_t n = shape.positions.size();
    if (n == 0) return *this;
    // The shape's indices count from its own first vertex, so they are shifted by the vertices
    // already here: after one 24-vertex box, index 0 becomes 24.
    const auto base = uint32_t(data_.positions.size());
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals perpendicular to their faces when the scale differs
    // between axes; the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    float low = shape.positions[0].y, high = low;
    for (const Vec3& p : shape.positions) low = std::min(low, p.y), high = std::max(high, p.y);
    const bool ownColors = keepColors && shape.colors.size() == n;
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = shape.positions[i];
        data_.positions.push_back(Vec3(transform * Vec4(p, 1)));
        const Vec3 normal = i < shape.normals.size() ? normalMatrix * shape.normals[i] : Vec3(0, 1, 0);
        const float len = glm::length(normal);
        data_.normals.push_back(len > 1e-9f ? normal / len : Vec3(0, 1, 0));
        data_.uvs.push_back(i < shape.uvs.size() ? shape.uvs[i] : Vec2(0));
        // Measured in the shape's own frame, before the transform, so the gradient turns with the
        // shape. For y from -1 to 1, a vertex at 0 gets t = 0.5; a shape of no height takes the
        // bottom colour.
        const float t = high > low ? (p.y - low) / (high - low) : 0.0f;
        data_.colors.push_back(ownColors ? shape.colors[i] : Lerp(shade.bottom, shade.top, t));
    }
    // A mirroring placement turns clockwise triangles anticlockwise: swap two corners back.
    const bool mirrored = glm::determinant(linear) < 0;
    auto& tris = parts_[current_];
    for (size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
        const uint32_t a = base + shape.indices[t], b = base + shape.indices[t + 1],
                       c = base + shape.indices[t + 2];
        if (mirrored)
            tris.insert(tris.end(), {a, c, b});
        else
            tris.insert(tris.end(), {a, b, c});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const Mat4& transform) {
    // Reads the mesh's own arrays, so one that is already packed or released adds nothing.
    return Add(mesh.Data(), transform, {}, true);
}

MeshData MeshBuilder::Data() const {
    MeshData d = data_;
    size_t total = 0;
    for (const auto& tris : parts_) total += tris.size();
    d.indices.reserve(total);
    for (const auto& tris : parts_) {
        // The size before the insert is where the part starts: lists of 36, 0 and 12 indices give
        // the parts {0, 36}, {36, 0} and {36, 12}.
        d.parts.push_back({uint32_t(d.indices.size()), uint32_t(tris.size())});
        d.indices.insert(d.indices.end(), tris.begin(), tris.end());
    }
    return d;
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    return std::make_shared<Mesh>(Data(), std::move(name));
}

std::shared_ptr<Mesh> MeshBuilder::BuildDrawOnly(std::string name) const {
    auto mesh = Build(std::move(name));
    mesh->PackForDrawing();
    return mesh;
}

}  // namespace engine
