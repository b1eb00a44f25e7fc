/*
 * Gathers placed meshes into one vertex and one index array, uploads both together and draws
 * slices of the indices. A frame goes Clear, then BeginRun, Add and EndRun for each run, then
 * Upload before Draw. A Run is only an index range, so it goes stale at the next Clear.
 */
#include "engine/render/GLMergedDraws.h"

#include <algorithm>

#include "engine/render/GLBufferWrite.h"

namespace engine {

GLMergedDraws::GLMergedDraws() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    // The vertex array records the buffer names, which stay the same when WriteGrowing enlarges
    // their stores.
    GLResourceCache::SetVertexLayout();
    glBindVertexArray(0);
}

GLMergedDraws::~GLMergedDraws() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
}

void GLMergedDraws::Clear() {
    vertices_.clear();
    indices_.clear();
    runStart_ = 0;
}

void GLMergedDraws::BeginRun() { runStart_ = uint32_t(indices_.size()); }

void GLMergedDraws::Add(const GLResourceCache::GpuMesh& mesh, uint32_t firstIndex, uint32_t indexCount,
                        const Mat4& world) {
    const auto& source = mesh.cpuVertices;
    const auto& sourceIndices = mesh.cpuIndices;
    if (firstIndex >= sourceIndices.size()) return;
    // Clamps to the mesh's end, then drops any partial triangle: 10 indices, from 6, asking for 9,
    // leaves 4 and so 3.
    indexCount = std::min<uint32_t>(indexCount, uint32_t(sourceIndices.size()) - firstIndex) / 3 * 3;
    // All the mesh's vertices are appended, even for a partial range, so its indices need only
    // this offset.
    const auto base = uint32_t(vertices_.size());
    const glm::mat3 linear(world);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (const PackedVertex& v : source) {
        PackedVertex placed = v;
        placed.position = Vec3(world * Vec4(v.position, 1));
        // The programs normalise the normal; a unit one fits the fixed point whatever the scale.
        const Vec3 n = normalMatrix * v.Normal();
        const float length = glm::length(n);
        // Dividing by a near-zero length would spoil the normal, so it becomes straight up.
        placed.SetNormal(length > 1e-12f ? n / length : Vec3(0, 1, 0));
        vertices_.push_back(placed);
    }
    // Seen in a mirror a triangle's corners run the other way round: swap two to keep it facing out.
    const bool mirrored = glm::determinant(linear) < 0;
    // With base 100, corners 0, 1, 2 become 100, 102, 101 when mirrored.
    for (uint32_t i = firstIndex; i < firstIndex + indexCount; i += 3) {
        indices_.push_back(base + sourceIndices[i]);
        indices_.push_back(base + sourceIndices[i + (mirrored ? 2 : 1)]);
        indices_.push_back(base + sourceIndices[i + (mirrored ? 1 : 2)]);
    }
}

GLMergedDraws::Run GLMergedDraws::EndRun() const {
    return {runStart_, uint32_t(indices_.size()) - runStart_};
}

void GLMergedDraws::Upload() {
    if (indices_.empty()) return;
    // The index buffer binding belongs to the vertex array, so this must come before writing
    // indices.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    WriteGrowing(GL_ARRAY_BUFFER, vertexCapacity_, vertices_.data(), vertices_.size() * sizeof(PackedVertex));
    WriteGrowing(GL_ELEMENT_ARRAY_BUFFER, indexCapacity_, indices_.data(),
                 indices_.size() * sizeof(uint32_t));
    glBindVertexArray(0);
}

void GLMergedDraws::Draw(Run run) const {
    if (run.indexCount == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(uintptr_t(run.firstIndex) * sizeof(uint32_t)));
}

}  // namespace engine
