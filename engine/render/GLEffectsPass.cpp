#include "engine/render/GLEffectsPass.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FontCache.h"
#include "engine/render/QuadCoverage.h"

namespace engine {

namespace {

// Componentwise product; b's x, y, z and w scale red, green, blue and alpha.
Color Multiply(Color a, Vec4 b) { return {a.r * b.x, a.g * b.y, a.b * b.z, a.a * b.w}; }

}  // namespace

GLEffectsPass::GLEffectsPass(GLResourceCache& cache, GLQuadPrograms& programs, GLQuadBatch& batch)
    : cache_(cache), programs_(programs), batch_(batch) {}

void GLEffectsPass::DrawTexts(const RenderFrame& frame, const Mat4& viewProj) {
    if (frame.texts.empty()) return;
    const Font& font = FontCache::Default();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    batch_.Clear();
    for (const TextItem3D& item : frame.texts) {
        const Vec2 size = LayoutText(font, item.text, item.pixelSize, layout_);
        glyphs_.clear();
        AppendGlyphQuads(layout_, font, item.pixelSize, atlas, {0, 0}, 1, item.color, 0, nullptr, glyphs_);
        // Text pixels run y down from the top-left; the local plane runs y up from the pivot.
        const Vec2 pivot = item.pivot * size;
        for (const UiQuad& q : glyphs_) {
            std::array<Vec3, 4> corners;
            for (int i = 0; i < 4; ++i) {
                const Vec2 local =
                    Vec2(q.corners[i].x - pivot.x, (size.y - q.corners[i].y) - pivot.y) * item.unitsPerPixel;
                corners[i] = Vec3(item.world * Vec4(local, 0, 1));
            }
            batch_.Add(corners, q.uvMin, q.uvMax, q.color, QuadFill::Glyph);
        }
    }
    if (batch_.QuadCount() == 0) return;
    GLProgram& program = programs_.Get(GLQuadPrograms::kGlyphs);
    program.Use();
    program.Set("uMvp", viewProj);
    program.Set("uAtlasScale", Vec2(1.0f / atlas.Width(), 1.0f / atlas.Height()));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, cache_.Atlas(atlas));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch_.Upload();
    batch_.Draw(0, batch_.QuadCount());
    glDepthMask(GL_TRUE);
}

void GLEffectsPass::DrawParticles(const RenderFrame& frame, const Mat4& view, const Mat4& viewProj, int width,
                                  int height) {
    if (frame.particleBatches.empty()) return;
    // Billboards face the camera: its right and up axes are the first two rows of the view.
    const Vec3 right(view[0][0], view[1][0], view[2][0]);
    const Vec3 up(view[0][1], view[1][1], view[2][1]);
    // Rain is thousands of drops about a pixel across: each goes to the driver as only the
    // triangles that can light a pixel, so the picture stays the same. The few that reach past
    // the view's edge follow their batch's others in a draw of their own, so the driver clips
    // only them; drops of a batch share their colour but for alpha, so the order they blend in
    // changes no more than rounding.
    const BillboardCoverage coverage(viewProj, right, up, width, height);
    batch_.Clear();
    corners_.clear();
    batchRuns_.clear();
    for (const ParticleBatch& b : frame.particleBatches) {
        const Vec4 tint = b.material ? b.material->GetVector("_TintColor", Vec4(1)) : Vec4(1);
        const size_t end = std::min<size_t>(size_t(b.first) + b.count, frame.particles.size());
        clippedCorners_.clear();
        for (size_t i = b.first; i < end; ++i) {
            const Particle& p = frame.particles[i];
            const BillboardCover cover = coverage.Cover(p.position, p.size);
            if (cover.halves == kNoHalf) continue;
            std::vector<uint32_t>& to = cover.clipped ? clippedCorners_ : corners_;
            const auto q = static_cast<uint32_t>(batch_.QuadCount() * 4);
            if (cover.halves & kFirstHalf) to.insert(to.end(), {q, q + 1, q + 2});
            if (cover.halves & kSecondHalf) to.insert(to.end(), {q, q + 2, q + 3});
            const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            batch_.Add({p.position - r + u, p.position + r + u, p.position + r - u, p.position - r - u},
                       {0, 0}, {1, 1}, Multiply(p.color, tint), QuadFill::Texture);
        }
        const size_t clippedFrom = corners_.size();
        corners_.insert(corners_.end(), clippedCorners_.begin(), clippedCorners_.end());
        batchRuns_.push_back({clippedFrom, corners_.size()});
    }
    if (corners_.empty()) return;
    GLProgram& program = programs_.Get(GLQuadPrograms::kTextures);
    program.Use();
    program.Set("uMvp", viewProj);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    batch_.Upload();
    batch_.UploadTriangles(corners_);
    size_t first = 0;
    for (size_t n = 0; n < frame.particleBatches.size(); ++n) {
        const ParticleBatch& b = frame.particleBatches[n];
        const BatchRun& run = batchRuns_[n];
        if (run.end > first) {
            const Texture* texture = b.material ? b.material->MainTexture().get() : nullptr;
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture ? cache_.Texture(texture) : cache_.Dot());
            if (b.additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            batch_.DrawTriangles(first, run.clippedFrom - first);
            batch_.DrawTriangles(run.clippedFrom, run.end - run.clippedFrom);
        }
        first = run.end;
    }
    glDepthMask(GL_TRUE);
}

void GLEffectsPass::DrawLensFlare(const RenderFrame& frame, int width, int height) {
    const LensFlareParams& flare = frame.lensFlare;
    if (!flare.visible || flare.intensity <= 0) return;
    const Vec2 screen{float(width), float(height)};
    const Vec2 at = flare.viewportPosition * screen, centre = screen * 0.5f;
    struct Sprite {
        float along;  // 0 at the sun, 1 at the centre, past 1 on the far side
        float size;   // fraction of the screen height
        float alpha;
    };
    // The glare itself, then ghosts mirrored through the centre.
    const Sprite sprites[] = {{0, 0.6f, 1}, {0.6f, 0.08f, 0.25f}, {1.3f, 0.14f, 0.18f}, {1.8f, 0.05f, 0.3f}};
    batch_.Clear();
    for (const Sprite& s : sprites) {
        const Vec2 p = at + (centre - at) * s.along;
        const float h = s.size * screen.y * flare.intensity * 0.5f;
        Color c = flare.color;
        c.a *= Clamp01(s.alpha * flare.intensity);
        batch_.Add({Vec3(p.x - h, p.y + h, 0), Vec3(p.x + h, p.y + h, 0), Vec3(p.x + h, p.y - h, 0),
                    Vec3(p.x - h, p.y - h, 0)},
                   {0, 0}, {1, 1}, c, QuadFill::Texture);
    }
    GLProgram& program = programs_.Get(GLQuadPrograms::kTextures);
    program.Use();
    program.Set("uMvp", glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, cache_.Glow());
    batch_.Upload();
    batch_.Draw(0, batch_.QuadCount());
}

}  // namespace engine
