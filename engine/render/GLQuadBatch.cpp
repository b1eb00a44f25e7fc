/*
 * Gathers four vertices per quad on the CPU and draws them as indexed triangles through one vertex
 * array. Add fills the vertex list, Upload sends it and makes sure the index buffer covers it, and
 * Draw picks a range of quads. UploadTriangles puts a caller's corner list in place of that index
 * buffer, over the same vertices, so Draw and DrawTriangles each rely on their own upload being
 * the latest.
 */
#include "engine/render/GLQuadBatch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/GLBufferWrite.h"

namespace engine {

GLQuadBatch::GLQuadBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glGenBuffers(1, &trianglesEbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array stores the element buffer binding, so this must come after vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, fill)));
    glBindVertexArray(0);
}

GLQuadBatch::~GLQuadBatch() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &trianglesEbo_);
}

void GLQuadBatch::Add(const std::array<Vec3, 4>& c, Vec2 uvMin, Vec2 uvMax, Color col, QuadFill fill) {
    Add(c, uvMin, uvMax, col, col, fill);
}

void GLQuadBatch::Add(const std::array<Vec3, 4>& c, Vec2 uvMin, Vec2 uvMax, Color top, Color bottom,
                      QuadFill fill) {
    const float f = float(static_cast<int>(fill));
    const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        const Color& col = i < 2 ? top : bottom;
        vertices_.push_back({c[i].x, c[i].y, c[i].z, uv[i].x, uv[i].y, col.r, col.g, col.b, col.a, f});
    }
}

void GLQuadBatch::Upload() {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The quads' own corners again, should the last pass have drawn a triangle list.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    WriteGrowing(GL_ARRAY_BUFFER, vertexBytes_, vertices_.data(), vertices_.size() * sizeof(Vertex));
    const size_t quads = QuadCount();
    if (quads > indexedQuads_) {
        // The index pattern depends only on a quad's position, so the buffer is rewritten only
        // when a batch outgrows it. Doubling keeps that rare: 300 quads on first use take 256 to
        // 512.
        size_t capacity = indexedQuads_ ? indexedQuads_ : 256;
        while (capacity < quads) capacity *= 2;
        std::vector<uint32_t> indices;
        indices.reserve(capacity * 6);
        for (uint32_t q = 0; q < capacity; ++q) {
            const uint32_t b = q * 4;
            // The two triangles share the diagonal from corner 0 to corner 2: quad 2 has b = 8 and
            // gives 8, 9, 10 and 8, 10, 11.
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        indexedQuads_ = capacity;
    }
}

void GLQuadBatch::Draw(size_t first, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    // GL takes the start as a byte offset: first = 10 skips 60 indices, or 240 bytes.
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
}

void GLQuadBatch::UploadTriangles(std::span<const uint32_t> corners) {
    glBindVertexArray(vao_);
    // Replaces the vertex array's element buffer until Upload binds ebo_ again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, trianglesEbo_);
    WriteGrowing(GL_ELEMENT_ARRAY_BUFFER, triangleBytes_, corners.data(), corners.size_bytes());
}

void GLQuadBatch::DrawTriangles(size_t first, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    // Here first and count are corners, not triangles: 6 and 3 draw the third triangle, from byte
    // 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
}

}  // namespace engine
