// A stream of quads (UI, overlays, particles, lens flare, 3D text) built on the CPU, uploaded
// once per pass and drawn in runs that share a texture and scissor. Internal to the GL renderer.
#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What the quad shader samples: matches aFill in the quad shader.
enum class QuadFill : int { Color = 0, Texture = 1, Glyph = 2, GlyphOutline = 3 };

class GLQuadBatch {
  public:
    GLQuadBatch();
    ~GLQuadBatch();
    GLQuadBatch(const GLQuadBatch&) = delete;
    GLQuadBatch& operator=(const GLQuadBatch&) = delete;

    void Clear() { vertices_.clear(); }
    // Corners top-left, top-right, bottom-right, bottom-left; uvMin at top-left, uvMax at bottom-right.
    void Add(const std::array<Vec3, 4>& corners, Vec2 uvMin, Vec2 uvMax, Color color, QuadFill fill);
    // Corners 0 and 1 (the top edge) take top, 2 and 3 bottom.
    void Add(const std::array<Vec3, 4>& corners, Vec2 uvMin, Vec2 uvMax, Color top, Color bottom,
             QuadFill fill);
    size_t QuadCount() const { return vertices_.size() / 4; }

    // Sends the quads added since Clear() to the GPU and binds the batch for drawing.
    void Upload();
    // Draws quads [first, first + count) of the last upload.
    void Draw(size_t first, size_t count) const;
    // Sends a list of triangles to draw instead of whole quads, by corner: quad q's corner k (as
    // Add() takes them) is 4q + k. Call after Upload(); the next Upload() draws whole quads again.
    void UploadTriangles(std::span<const uint32_t> corners);
    // Draws the triangles of corners [first, first + count) of the last UploadTriangles().
    void DrawTriangles(size_t first, size_t count) const;

  private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a, fill;
    };
    std::vector<Vertex> vertices_;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLuint trianglesEbo_ = 0;  // the corners of UploadTriangles()
    size_t indexedQuads_ = 0;
    size_t vertexBytes_ = 0;    // the vertex buffer's storage
    size_t triangleBytes_ = 0;  // the triangle list's storage
};

}  // namespace engine
