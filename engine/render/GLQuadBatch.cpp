#include "engine/render/GLQuadBatch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

GLQuadBatch::GLQuadBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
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
    // The store only grows and is written in place, the old contents given up: a software driver
    // would give a new store fresh pages (and free the old ones) every pass, and one that has
    // drawn from a buffer has already read its vertices.
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    if (bytes > vertexBytes_) {
        vertexBytes_ = std::max(bytes, vertexBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexBytes_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) {
        void* store = glMapBufferRange(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes),
                                       GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
        if (store) {
            std::memcpy(store, vertices_.data(), bytes);
            glUnmapBuffer(GL_ARRAY_BUFFER);
        } else {
            glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
        }
    }
    const size_t quads = QuadCount();
    if (quads > indexedQuads_) {
        size_t capacity = indexedQuads_ ? indexedQuads_ : 256;
        while (capacity < quads) capacity *= 2;
        std::vector<uint32_t> indices;
        indices.reserve(capacity * 6);
        for (uint32_t q = 0; q < capacity; ++q) {
            const uint32_t b = q * 4;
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
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
}

}  // namespace engine
