// The GL frame's world-space sprites and glare: 3D text, particle billboards and the lens
// flare. Internal to the GL renderer.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/GLQuadBatch.h"
#include "engine/render/GLQuadPrograms.h"
#include "engine/render/GLResourceCache.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextLayout.h"

namespace engine {

class GLEffectsPass {
  public:
    GLEffectsPass(GLResourceCache& cache, GLQuadPrograms& programs, GLQuadBatch& batch);

    void DrawTexts(const RenderFrame& frame, const Mat4& viewProj);
    // Billboards for a target of this many pixels.
    void DrawParticles(const RenderFrame& frame, const Mat4& view, const Mat4& viewProj, int width,
                       int height);
    void DrawLensFlare(const RenderFrame& frame, int width, int height);

  private:
    GLResourceCache& cache_;
    GLQuadPrograms& programs_;
    GLQuadBatch& batch_;
    std::vector<PlacedGlyph> layout_;
    std::vector<UiQuad> glyphs_;
    // The particles' triangles, by corner of the quad stream: each batch's own run, those the
    // driver must clip last.
    struct BatchRun {
        size_t clippedFrom = 0, end = 0;
    };
    std::vector<uint32_t> corners_, clippedCorners_;
    std::vector<BatchRun> batchRuns_;
};

}  // namespace engine
