/*
 * Sorts UI quads and overlays into drawing order, writes them to a shared batch and draws them as
 * runs that share a program, texture and scissor state. DrawUi and DrawOverlays take the same
 * path: clear the batch and runs, add a quad, pass it to AddToRun, and finish with DrawRuns.
 * AddToRun counts on its quad being the batch's latest, so the two calls must stay paired and in
 * that order. MarkHiddenScene stands apart: it writes only depth, before the scene is drawn.
 */
#include "engine/render/GLUiPass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FontCache.h"

namespace engine {

namespace {

// The minifying filter names no mipmap, so level 0 alone is read. While bound, a sampler object
// overrides the texture's own filter and wrap. Needs a current GL context, and so does the
// constructor that calls it.
GLuint MakeFullSizeSampler(GLint wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

// The output pixels a quad's bounds cover within the output.
float CoveredPixels(const UiQuad& q, float sx, float sy, int width, int height) {
    // Takes the bounding box, so a rotated quad counts for more than it covers. With a scale of 2
    // and a 200 x 200 output, a quad from (-10, 10) to (40, 30) gives (80 - 0) x (60 - 20) = 3200.
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vec2& c : q.corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    const float w = std::min(x1 * sx, float(width)) - std::max(x0 * sx, 0.0f);
    const float h = std::min(y1 * sy, float(height)) - std::max(y0 * sy, 0.0f);
    // Both sides are tested because two negative ones would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

GLUiPass::GLUiPass(GLResourceCache& cache, GLQuadPrograms& programs, GLQuadBatch& batch)
    : cache_(cache),
      programs_(programs),
      batch_(batch),
      fullSizeRepeat_(MakeFullSizeSampler(GL_REPEAT)),
      fullSizeClamp_(MakeFullSizeSampler(GL_CLAMP_TO_EDGE)) {}

GLUiPass::~GLUiPass() {
    const GLuint samplers[] = {fullSizeRepeat_, fullSizeClamp_};
    glDeleteSamplers(2, samplers);
}

// Extends the last run with the quad just added to the batch, or opens a new run for it. Earlier
// runs are not considered, since joining one would draw the quad beneath those that came between.
void GLUiPass::AddToRun(uint32_t needs, float pixels, GLuint texture, bool repeat, bool clip,
                        const GLint* scissor, Vec2 outline) {
    if (!runs_.empty()) {
        Run& r = runs_.back();
        const bool sameClip = r.clip == clip && (!clip || std::equal(scissor, scissor + 4, r.scissor));
        const bool textureFits = texture == 0 || r.texture == 0 || r.texture == texture;
        // Sprites and glyphs go in separate runs: a software rasteriser would sample both the
        // sprite's texture and the glyph atlas on every pixel of a run that holds both. A large
        // quad keeps its run to what it needs, and joins none that needs more.
        const uint32_t merged = r.needs | needs;
        const uint32_t text = GLQuadPrograms::kGlyphs | GLQuadPrograms::kOutlines;
        const bool fillFits = !((merged & GLQuadPrograms::kTextures) && (merged & text));
        // A run's outlines share one reach.
        const bool outlineFits = !(needs & r.needs & GLQuadPrograms::kOutlines) || outline == r.outline;
        // A run's pixels are a sum, so 50 colour quads of 100 pixels make 5000, past the 4096
        // limit, and a textured quad then opens its own run. The next test is the reverse: a
        // 5000-pixel colour quad does not join a small textured run.
        const bool widensLarge = merged != r.needs && r.pixels >= kOwnRunPixels;
        const bool burdensLarge = merged != needs && pixels >= kOwnRunPixels;
        if (sameClip && textureFits && fillFits && outlineFits && !widensLarge && !burdensLarge) {
            // A quad without a texture leaves the run's alone; an untextured run takes the first
            // one that joins.
            if (texture) r.texture = texture, r.repeat = repeat;
            if (needs & GLQuadPrograms::kOutlines) r.outline = outline;
            r.needs = merged;
            r.pixels += pixels;
            ++r.count;
            return;
        }
    }
    Run r;
    r.first = batch_.QuadCount() - 1;
    r.count = 1;
    r.texture = texture;
    r.repeat = repeat;
    r.needs = needs;
    r.pixels = pixels;
    r.clip = clip;
    if (clip) std::copy(scissor, scissor + 4, r.scissor);
    r.outline = outline;
    runs_.push_back(r);
}

void GLUiPass::DrawRuns(const GlyphAtlas& atlas, const Mat4& projection) {
    if (runs_.empty()) return;
    // Read after all quads are built, because adding glyphs may have made the page taller.
    const Vec2 atlasScale(1.0f / atlas.Width(), 1.0f / atlas.Height());
    programs_.SetAll(projection, atlasScale);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, cache_.Atlas(atlas));
    // The sorted order alone decides what is in front. The projections flip y, which reverses
    // winding, so culling is off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE for its source so that coverage builds up: 0.5 over an opaque 1 gives 0.5
    // + 1 x 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch_.Upload();
    const GLProgram* current = nullptr;
    GLuint sampler = 0;
    for (const Run& r : runs_) {
        GLProgram& program = programs_.Get(r.needs & ~kOwnSampling);
        if (&program != current) {
            program.Use();
            current = &program;
        }
        if (r.needs & GLQuadPrograms::kOutlines) program.Set("uOutlineStep", r.outline * atlasScale);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, r.texture ? r.texture : cache_.White());
        // Sampler 0 hands filtering and wrap back to the texture's own parameters.
        const GLuint wanted =
            r.texture && !(r.needs & kOwnSampling) ? (r.repeat ? fullSizeRepeat_ : fullSizeClamp_) : 0;
        if (wanted != sampler) glBindSampler(0, sampler = wanted);
        if (r.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(r.scissor[0], r.scissor[1], r.scissor[2], r.scissor[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        batch_.Draw(r.first, r.count);
    }
    // A sampler left on unit 0 would override the parameters of textures bound there later.
    if (sampler) glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
}

void GLUiPass::MarkHiddenScene(const UiDrawList& ui, int width, int height) {
    cover_.Find(ui, width, height, texels_, covered_);
    if (covered_.empty()) return;
    // Depth 0 is nearer than anything the scene draws: its meshes test LESS, the sky LEQUAL at
    // the far plane, and the effects test without writing.
    glClearDepth(0);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& r : covered_) {
        // Rectangles count y from the top: y 10 with height 20 in a 100-pixel output starts at GL
        // y 70.
        glScissor(r.x, height - r.y - r.height, r.width, r.height);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    // If this stayed at 0, the next depth clear would make geometry fail the LESS test everywhere.
    glClearDepth(1);
}

void GLUiPass::DrawUi(const UiDrawList& ui, int width, int height) {
    // The canvas size is a divisor below, so zero must not get past here. ui.atlas must be set
    // whenever there are quads.
    if (ui.quads.empty() || ui.canvasSize.x <= 0 || ui.canvasSize.y <= 0) return;
    order_.resize(ui.quads.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Equal depths keep the order they were added in (index tie-break: no temporary buffer).
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        const int da = ui.quads[a].depth, db = ui.quads[b].depth;
        return da != db ? da < db : a < b;
    });

    const float sx = width / ui.canvasSize.x, sy = height / ui.canvasSize.y;
    batch_.Clear();
    runs_.clear();
    for (uint32_t i : order_) {
        const UiQuad& q = ui.quads[i];
        const float pixels = CoveredPixels(q, sx, sy, width, height);
        // Nothing to draw off the output or at no alpha (blending it leaves every pixel as it was).
        if (pixels <= 0 || (q.color.a <= 0 && (!q.gradient || q.colorTop.a <= 0))) continue;
        // A textured quad starts as Color and becomes Texture only further down, so one with a
        // null texture is drawn in its plain colour.
        QuadFill fill = q.fill == UiFill::Glyph          ? QuadFill::Glyph
                        : q.fill == UiFill::GlyphOutline ? QuadFill::GlyphOutline
                                                         : QuadFill::Color;
        Color top = q.gradient ? q.colorTop : q.color, bottom = q.color;
        GLuint texture = 0;
        bool ownSampling = false;
        if (q.fill == UiFill::Texture && q.texture) {
            const bool fullSize = IsAxisAligned(q) && IsUnshrunk(q, {sx, sy});
            // A large picture of one colour where it is read (a plain sprite, a panel's flat
            // middle) is drawn as that colour.
            const TexelSurvey survey = fullSize && pixels >= kOwnRunPixels
                                           ? texels_.Read(*q.texture, q.uvMin, q.uvMax)
                                           : TexelSurvey{};
            if (survey.uniform) {
                // The texture stays 0, so the quad can join a colour run. A tint of (1, 1, 1, 0.5)
                // over (0.2, 0.4, 0.6, 1) becomes (0.2, 0.4, 0.6, 0.5).
                top = Times(top, survey.colour);
                bottom = Times(bottom, survey.colour);
            } else {
                fill = QuadFill::Texture;
                texture = cache_.Texture(q.texture);
                ownSampling = !fullSize || q.texture->filter != TextureFilter::Bilinear;
            }
        }
        GLint scissor[4] = {0, 0, 0, 0};
        if (q.clip) {
            // Canvas y runs down, GL's scissor y runs up from the bottom.
            const int x0 = int(std::floor(q.scissor.x * sx)),
                      x1 = int(std::ceil((q.scissor.x + q.scissor.width) * sx));
            // Floor and ceil keep partly covered pixels. With sy 1.5 and height 300, canvas y 11
            // to 30 becomes 16 to 45, so GL's y is 255 and the height 29.
            const int y0 = int(std::floor(q.scissor.y * sy)),
                      y1 = int(std::ceil((q.scissor.y + q.scissor.height) * sy));
            scissor[0] = x0;
            scissor[1] = height - y1;
            // glScissor rejects a negative size, so an inverted rectangle becomes an empty one.
            scissor[2] = std::max(0, x1 - x0);
            scissor[3] = std::max(0, y1 - y0);
        }
        batch_.Add(
            {Vec3(q.corners[0], 0), Vec3(q.corners[1], 0), Vec3(q.corners[2], 0), Vec3(q.corners[3], 0)},
            q.uvMin, q.uvMax, top, bottom, fill);
        const uint32_t needs = GLQuadPrograms::FillBit(fill) | (ownSampling ? kOwnSampling : 0);
        AddToRun(needs, pixels, texture, q.texture && q.texture->wrap == TextureWrap::Repeat, q.clip, scissor,
                 q.outline);
    }
    DrawRuns(*ui.atlas, glm::ortho(0.0f, ui.canvasSize.x, ui.canvasSize.y, 0.0f, -1.0f, 1.0f));
}

void GLUiPass::DrawOverlays(const RenderFrame& frame, int width, int height) {
    if (frame.overlayTextures.empty() && frame.overlayTexts.empty()) return;
    overlays_.clear();
    for (uint32_t i = 0; i < frame.overlayTextures.size(); ++i)
        overlays_.push_back({frame.overlayTextures[i].guiDepth, false, i});
    for (uint32_t i = 0; i < frame.overlayTexts.size(); ++i)
        overlays_.push_back({frame.overlayTexts[i].guiDepth, true, i});
    // Lower guiDepth is in front, so it is drawn last.
    std::sort(overlays_.begin(), overlays_.end(), [](const OverlayRef& a, const OverlayRef& b) {
        // At equal depth textures come before texts, so text lies on top; within a kind, the order
        // of the frame's list holds.
        if (a.guiDepth != b.guiDepth) return a.guiDepth > b.guiDepth;
        return a.text != b.text ? !a.text : a.index < b.index;
    });

    const Font& font = FontCache::Default();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const float w = float(width), h = float(height);
    batch_.Clear();
    runs_.clear();
    for (const OverlayRef& ref : overlays_) {
        if (!ref.text) {
            const OverlayTexture& o = frame.overlayTextures[ref.index];
            const GLuint texture = o.texture ? cache_.Texture(o.texture) : 0;
            batch_.Add({Vec3(0, 0, 0), Vec3(w, 0, 0), Vec3(w, h, 0), Vec3(0, h, 0)}, {0, 0}, {1, 1}, o.color,
                       o.texture ? QuadFill::Texture : QuadFill::Color);
            const QuadFill fill = o.texture ? QuadFill::Texture : QuadFill::Color;
            // Overlays pass 0 pixels, so the large-quad limits never split their runs.
            AddToRun(GLQuadPrograms::FillBit(fill) | (o.texture ? kOwnSampling : 0), 0, texture, false, false,
                     nullptr);
            continue;
        }
        const OverlayText& t = frame.overlayTexts[ref.index];
        LayoutText(font, t.text, t.pixelSize, layout_);
        glyphs_.clear();
        // This may add glyphs to the page, so DrawRuns fetches the atlas texture only after every
        // text is laid out.
        AppendGlyphQuads(layout_, font, t.pixelSize, atlas, t.position, 1, t.color, 0, nullptr, glyphs_);
        for (const UiQuad& q : glyphs_) {
            batch_.Add(
                {Vec3(q.corners[0], 0), Vec3(q.corners[1], 0), Vec3(q.corners[2], 0), Vec3(q.corners[3], 0)},
                q.uvMin, q.uvMax, q.color, QuadFill::Glyph);
            AddToRun(GLQuadPrograms::FillBit(QuadFill::Glyph), 0, 0, false, false, nullptr);
        }
    }
    DrawRuns(atlas, glm::ortho(0.0f, w, h, 0.0f, -1.0f, 1.0f));
}

}  // namespace engine
