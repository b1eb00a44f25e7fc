#include "engine/render/GLMergedDraws.h"

#include <algorithm>

namespace engine {

namespace {
constexpr size_t kFloats = GLResourceCache::kVertexFloats;
}  // namespace

GLMergedDraws::GLMergedDraws() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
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
    indexCount = std::min<uint32_t>(indexCount, uint32_t(sourceIndices.size()) - firstIndex) / 3 * 3;
    const auto base = uint32_t(vertices_.size() / kFloats);
    const glm::mat3 linear(world);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const size_t count = source.size() / kFloats;
    vertices_.resize(vertices_.size() + source.size());
    float* out = vertices_.data() + size_t(base) * kFloats;
    for (size_t i = 0; i < count; ++i, out += kFloats) {
        const float* v = &source[i * kFloats];
        const Vec3 p = Vec3(world * Vec4(v[0], v[1], v[2], 1));
        const Vec3 n = normalMatrix * Vec3(v[3], v[4], v[5]);
        out[0] = p.x, out[1] = p.y, out[2] = p.z;
        out[3] = n.x, out[4] = n.y, out[5] = n.z;
        std::copy(v + 6, v + kFloats, out + 6);  // uv and colour as they are
    }
    // Seen in a mirror a triangle's corners run the other way round: swap two to keep it facing out.
    const bool mirrored = glm::determinant(linear) < 0;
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
    glBindVertexArray(vao_);
    const auto write = [](GLenum target, const void* data, size_t bytes, size_t& capacity) {
        if (bytes > capacity) {
            capacity = std::max(bytes, capacity * 2);
            glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(target, 0, GLsizeiptr(bytes), data);
    };
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    write(GL_ARRAY_BUFFER, vertices_.data(), vertices_.size() * sizeof(float), vertexCapacity_);
    write(GL_ELEMENT_ARRAY_BUFFER, indices_.data(), indices_.size() * sizeof(uint32_t), indexCapacity_);
    glBindVertexArray(0);
}

void GLMergedDraws::Draw(Run run) const {
    if (run.indexCount == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(uintptr_t(run.firstIndex) * sizeof(uint32_t)));
}

}  // namespace engine
