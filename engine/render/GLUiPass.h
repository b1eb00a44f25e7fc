// The GL frame's screen layers: the UI draw list (orthographic over the canvas, by depth, with
// scissor clipping and the glyph atlas) and the immediate-mode overlays on top. Internal to the
// GL renderer.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/render/GLQuadBatch.h"
#include "engine/render/GLQuadPrograms.h"
#include "engine/render/GLResourceCache.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiSceneCover.h"
#include "engine/render/UiTexelSurvey.h"

namespace engine {

class GLUiPass {
  public:
    GLUiPass(GLResourceCache& cache, GLQuadPrograms& programs, GLQuadBatch& batch);
    ~GLUiPass();
    GLUiPass(const GLUiPass&) = delete;
    GLUiPass& operator=(const GLUiPass&) = delete;

    // Marks where the UI will hide the scene as nearer than anything in it, so the scene's depth
    // test skips those pixels. Before the scene, with depth writes on.
    void MarkHiddenScene(const UiDrawList& ui, int width, int height);
    void DrawUi(const UiDrawList& ui, int width, int height);
    void DrawOverlays(const RenderFrame& frame, int width, int height);

  private:
    // Quads this large (output pixels) draw in runs of their own kind, so they pay for no
    // texture read that only the small quads around them need.
    static constexpr float kOwnRunPixels = 64 * 64;
    // Beside the GLQuadPrograms bits: a textured quad that must be read as its texture says (a
    // shrunk picture needs its mip levels; an unfiltered one its nearest texel) rather than
    // from the full-size level alone, which is cheaper and looks the same at full size or larger.
    static constexpr uint32_t kOwnSampling = 1u << 3;
    static_assert((kOwnSampling & GLQuadPrograms::kAllFills) == 0);
    // A run of consecutive quads drawn with one texture and one scissor state.
    struct Run {
        size_t first = 0, count = 0;
        GLuint texture = 0;   // 0: any (colour and glyph quads only)
        uint32_t needs = 0;   // GLQuadPrograms bits and kOwnSampling of the quads in it
        float pixels = 0;     // output pixels its quads cover, roughly
        bool repeat = false;  // the texture's wrap
        bool clip = false;
        GLint scissor[4] = {0, 0, 0, 0};
        Vec2 outline{0, 0};  // atlas pixels, of the outlines in it
    };
    void AddToRun(uint32_t needs, float pixels, GLuint texture, bool repeat, bool clip, const GLint* scissor,
                  Vec2 outline = {0, 0});
    void DrawRuns(const GlyphAtlas& atlas, const Mat4& projection);

    GLResourceCache& cache_;
    GLQuadPrograms& programs_;
    GLQuadBatch& batch_;
    UiTexelSurvey texels_;
    UiSceneCover cover_;
    GLuint fullSizeRepeat_ = 0, fullSizeClamp_ = 0;  // samplers reading the full-size level alone
    std::vector<PixelRect> covered_;
    std::vector<uint32_t> order_;
    std::vector<Run> runs_;
    std::vector<PlacedGlyph> layout_;
    std::vector<UiQuad> glyphs_;
    struct OverlayRef {
        int guiDepth;
        bool text;
        uint32_t index;
    };
    std::vector<OverlayRef> overlays_;
};

}  // namespace engine
