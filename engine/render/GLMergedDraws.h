// One stream of small opaque meshes put into world space on the CPU each frame. The driver's cost
// of a draw is several times that of a small mesh's few triangles (a line of traffic's lit lamps,
// a cockpit's bits), so the scene pass draws the small meshes of one material and program
// together, each run from this stream. Internal to the GL renderer.
#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GLResourceCache.h"
#include "engine/render/PackedMesh.h"

namespace engine {

class GLMergedDraws {
  public:
    struct Run {
        uint32_t firstIndex = 0, indexCount = 0;
    };

    GLMergedDraws();
    ~GLMergedDraws();
    GLMergedDraws(const GLMergedDraws&) = delete;
    GLMergedDraws& operator=(const GLMergedDraws&) = delete;

    // Starts a frame's stream.
    void Clear();
    // Starts a run; the meshes added until the next call go into it.
    void BeginRun();
    // Adds the triangles [firstIndex, firstIndex + indexCount) of a mesh the cache keeps on the CPU,
    // placed by world. A mirroring world has its triangles turned round, so every run is drawn
    // with front faces clockwise.
    void Add(const GLResourceCache::GpuMesh& mesh, uint32_t firstIndex, uint32_t indexCount,
             const Mat4& world);
    Run EndRun() const;
    // Sends the frame's stream to the driver (its store only grows).
    void Upload();
    void Draw(Run run) const;

  private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    size_t vertexCapacity_ = 0, indexCapacity_ = 0;
    std::vector<PackedVertex> vertices_;
    std::vector<uint32_t> indices_;
    uint32_t runStart_ = 0;
};

}  // namespace engine
