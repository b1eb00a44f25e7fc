// GPU copies of meshes, textures and the glyph atlas, uploaded on first use and again when the
// resource's version changes; copies of destroyed resources are freed by Sweep(). Internal to
// the GL renderer; needs the GL context current.
#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GLTextureLevels.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/PackedMesh.h"
#include "engine/render/Texture.h"

namespace engine {

class GLResourceCache {
  public:
    // A mesh of at most this many vertices keeps a CPU copy of its packed vertices and indices,
    // so the scene pass can draw it together with others of its material.
    static constexpr size_t kMergeableVertices = 128;

    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indexCount = 0;
        GLenum indexType = GL_UNSIGNED_INT;  // or GL_UNSIGNED_SHORT
        uint32_t indexSize = sizeof(uint32_t);
        uint64_t version = 0;
        std::weak_ptr<const void> token;
        std::vector<PackedVertex> cpuVertices;  // only for a small mesh (kMergeableVertices)
        std::vector<uint32_t> cpuIndices;
    };
    // The PackedVertex attribute layout, for the bound vertex array and array buffer.
    static void SetVertexLayout();

    GLResourceCache();
    ~GLResourceCache();
    GLResourceCache(const GLResourceCache&) = delete;
    GLResourceCache& operator=(const GLResourceCache&) = delete;

    const GpuMesh& Mesh(const engine::Mesh& mesh);
    // The texture's GL name; the white texture for nullptr.
    GLuint Texture(const engine::Texture* texture);
    // The atlas page as a one-channel texture, uploaded again when it changed.
    GLuint Atlas(const GlyphAtlas& atlas);
    GLuint White() const { return white_; }
    // A soft round dot (particles without a texture) and a radial glow (lens flare).
    GLuint Dot() const { return dot_; }
    GLuint Glow() const { return glow_; }

    // Frees the GPU copies of resources that no longer exist.
    void Sweep();

  private:
    struct GpuTexture {
        GLuint name = 0;
        uint64_t version = 0;
        bool bilinear = false, repeat = false;
        GLTextureLevels levels;
        std::weak_ptr<const void> token;
    };
    static GLuint MakeTexture(int width, int height, const uint8_t* rgba, bool bilinear, bool repeat,
                              GLTextureLevels& levels);
    static GLuint MakeTexture(int width, int height, const uint8_t* rgba, bool bilinear, bool repeat);
    static void Upload(GpuMesh& gpu, const engine::Mesh& mesh);

    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    GLuint white_ = 0, dot_ = 0, glow_ = 0;
    GLuint atlas_ = 0;
    const GlyphAtlas* atlasSource_ = nullptr;
    uint64_t atlasVersion_ = 0;
};

}  // namespace engine
