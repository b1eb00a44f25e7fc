/*
 * Holds the GL copies of meshes, textures and the glyph atlas, and refreshes one when its source's
 * version differs from the version last uploaded. Mesh and Texture look an entry up by id, upload
 * if it is stale, and record the version with a life token; Sweep later deletes the entries whose
 * token has expired. A texture lookup that hits binds nothing, while one that misses leaves the
 * texture bound to the active unit, so callers must bind the returned name themselves.
 */
#include "engine/render/GLResourceCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

namespace {

// A white square whose alpha falls off from the centre as falloff(r) for r in 0..1.
template <typename Falloff>
std::vector<uint8_t> RadialPixels(int size, Falloff falloff) {
    std::vector<uint8_t> px(size_t(size) * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres, scaled to -1..1, which keeps the picture symmetric: at
            // size 32, x = 0 gives 0.5 / 32 * 2 - 1 = -0.96875.
            const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Corner pixels have r above 1, where a falloff such as 1 - r * r is negative; the
            // clamp keeps that from wrapping round in the byte.
            px[(size_t(y) * size + x) * 4 + 3] = uint8_t(std::lround(Clamp01(falloff(r)) * 255));
        }
    }
    return px;
}

}  // namespace

GLResourceCache::GLResourceCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white, false, true);
    const auto dot = RadialPixels(32, [](float r) { return 1 - r * r; });
    dot_ = MakeTexture(32, 32, dot.data(), true, false);
    // The factor 1 - r brings the exponential down to 0 at the rim, so no edge shows: r = 0.5
    // gives 0.287 * 0.5 = 0.143, alpha 37.
    const auto glow =
        RadialPixels(64, [](float r) { return r >= 1 ? 0.0f : std::exp(-5 * r * r) * (1 - r); });
    glow_ = MakeTexture(64, 64, glow.data(), true, false);
}

GLResourceCache::~GLResourceCache() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
    // atlas_ is still 0 if Atlas was never called; GL ignores a zero name.
    const GLuint own[] = {white_, dot_, glow_, atlas_};
    glDeleteTextures(4, own);
}

GLuint GLResourceCache::MakeTexture(int width, int height, const uint8_t* rgba, bool bilinear, bool repeat,
                                    GLTextureLevels& levels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    levels.UploadAll(width, height, rgba, bilinear);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The mipmapped filter needs a complete set of levels, so UploadAll is given the same bilinear
    // flag.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, bilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, bilinear ? GL_LINEAR : GL_NEAREST);
    return name;
}

GLuint GLResourceCache::MakeTexture(int width, int height, const uint8_t* rgba, bool bilinear, bool repeat) {
    GLTextureLevels levels;
    return MakeTexture(width, height, rgba, bilinear, repeat, levels);
}

// Records the layout in the bound vertex array with the bound GL_ARRAY_BUFFER as its source, so
// both must be bound first.
void GLResourceCache::SetVertexLayout() {
    struct Attribute {
        GLint size;
        GLenum type;
        GLboolean normalized;
        size_t offset;
    };
    // Locations 0..3: position, normal, uv, colour; the fixed-point ones read as -1..1 and 0..1.
    static constexpr Attribute kAttributes[] = {
        {3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position)},
        {3, GL_SHORT, GL_TRUE, offsetof(PackedVertex, normal)},
        {2, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, uv)},
        {4, GL_UNSIGNED_SHORT, GL_TRUE, offsetof(PackedVertex, color)},
    };
    for (GLuint a = 0; a < 4; ++a) {
        const Attribute& at = kAttributes[a];
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, at.size, at.type, at.normalized, GLsizei(sizeof(PackedVertex)),
                              reinterpret_cast<const void*>(at.offset));
    }
}

void GLResourceCache::Upload(GpuMesh& gpu, const engine::Mesh& mesh) {
    // Owns a packing made on the spot when the mesh has none, so that the reference below stays
    // valid to the end of the function.
    std::optional<PackedMesh> packedHere;
    const PackedMesh& packed =
        mesh.Packed() ? *mesh.Packed() : packedHere.emplace(PackedMesh::Pack(mesh.Data()));
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.vertices.size() * sizeof(PackedVertex)),
                 packed.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(packed.IndexCount() * packed.IndexSize()),
                 packed.IndexBytes(), GL_STATIC_DRAW);
    SetVertexLayout();
    // Unbound so that a later element buffer bind cannot change this mesh's array.
    glBindVertexArray(0);
    gpu.indexCount = GLsizei(packed.IndexCount());
    gpu.indexType = packed.IndexSize() == sizeof(uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    gpu.indexSize = uint32_t(packed.IndexSize());
    gpu.cpuVertices.clear();
    gpu.cpuIndices.clear();
    // Small meshes keep a CPU copy, with 16-bit indices widened so that readers meet one type;
    // larger ones leave both lists empty.
    if (packed.vertices.size() <= kMergeableVertices) {
        gpu.cpuVertices = packed.vertices;
        if (packed.indices32.empty()) {
            gpu.cpuIndices.assign(packed.indices16.begin(), packed.indices16.end());
        } else {
            gpu.cpuIndices = packed.indices32;
        }
    }
    gpu.version = mesh.Version();
    gpu.token = mesh.LifeToken();
}

const GLResourceCache::GpuMesh& GLResourceCache::Mesh(const engine::Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.Id()];
    if (gpu.version != mesh.Version()) {
        Upload(gpu, mesh);
        mesh.ReleaseUploadedData();
    }
    return gpu;
}

GLuint GLResourceCache::Texture(const engine::Texture* texture) {
    if (!texture) return white_;
    GpuTexture& gpu = textures_[texture->Id()];
    if (gpu.version == texture->Version()) return gpu.name;
    const bool bilinear = texture->filter == TextureFilter::Bilinear;
    const bool repeat = texture->wrap == TextureWrap::Repeat;
    // An update in place needs the existing texture to have the same size, filter and wrap.
    // Otherwise, or when ChangedSince returns nothing, the texture is made anew.
    const bool same = gpu.name && gpu.bilinear == bilinear && gpu.repeat == repeat &&
                      gpu.levels.Width() == texture->Width() && gpu.levels.Height() == texture->Height();
    if (auto changed = same ? texture->ChangedSince(gpu.version) : std::nullopt) {
        // Parts of a picture repainted in place (a UI page's sprite): those parts of each level only.
        glBindTexture(GL_TEXTURE_2D, gpu.name);
        gpu.levels.UploadChanged(texture->Pixels().data(), *changed);
    } else {
        // The new texture may get another name, so callers should ask again rather than keep the
        // old one.
        if (gpu.name) glDeleteTextures(1, &gpu.name);
        gpu.name = MakeTexture(texture->Width(), texture->Height(), texture->Pixels().data(), bilinear,
                               repeat, gpu.levels);
        gpu.bilinear = bilinear;
        gpu.repeat = repeat;
    }
    gpu.version = texture->Version();
    gpu.token = texture->LifeToken();
    // Comes last, since both upload paths read Pixels().
    if (texture->packOnceUploaded) texture->PackPixels();
    return gpu.name;
}

GLuint GLResourceCache::Atlas(const GlyphAtlas& atlas) {
    // Two atlases can share a version number, so the source's address is compared as well.
    if (atlas_ && atlasSource_ == &atlas && atlasVersion_ == atlas.Version()) return atlas_;
    if (!atlas_) glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Rows are one byte a pixel and tightly packed: at the default alignment of 4, GL would read a
    // row of 510 pixels as 512 bytes and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.Pixels().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Only level 0 is uploaded, so a mipmapped filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlasSource_ = &atlas;
    atlasVersion_ = atlas.Version();
    return atlas_;
}

// GL objects go before the entry that holds their names. As erase returns the next entry, the
// loops step forward themselves only past entries they keep.
void GLResourceCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        GpuMesh& m = it->second;
        if (!m.token.expired()) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.token.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.name);
        it = textures_.erase(it);
    }
}

}  // namespace engine
