// The quad programs, one for each mix of fills a run of quads holds: colour only, with textured
// quads, with glyphs, with glyph outlines, or a mix. A software rasteriser samples every texture a program
// names on every pixel, branch or not, so a run samples only what its quads use. Internal to the GL renderer.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/GLProgram.h"
#include "engine/render/GLQuadBatch.h"

namespace engine {

class GLQuadPrograms {
  public:
    static constexpr uint32_t kTextures = 1u << 0;
    static constexpr uint32_t kGlyphs = 1u << 1;
    static constexpr uint32_t kOutlines = 1u << 2;  // glyph outlines, "uOutlineStep" set for each run
    static constexpr uint32_t kAllFills = kTextures | kGlyphs | kOutlines;

    // Compiles the programs of colour, textures and glyphs, their samplers bound (texture unit 0,
    // glyph atlas unit 1). Runs keep sprites and glyphs apart, so the program of both is only
    // made if asked for: every program the driver keeps costs it half a megabyte or more.
    GLQuadPrograms();

    // The bit a quad of this fill needs (none for colour).
    static uint32_t FillBit(QuadFill fill);
    // The program for a run whose quads need these bits.
    GLProgram& Get(uint32_t fills);
    // Each program's transform and glyph atlas scale.
    void SetAll(const Mat4& mvp, Vec2 atlasScale);

  private:
    void Make(uint32_t fills);

    std::array<std::unique_ptr<GLProgram>, kAllFills + 1> programs_;
    Mat4 mvp_{1};
    Vec2 atlasScale_{1};
};

}  // namespace engine
