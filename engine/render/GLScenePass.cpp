#include "engine/render/GLScenePass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GLShaderSources.h"
#include "engine/render/ViewFrustum.h"

namespace engine {

namespace {

Vec3 Rgb(Color c, float scale = 1) { return Vec3(c.r, c.g, c.b) * scale; }

// Avoids dividing by a length near zero, which would send NaNs or huge values to the shader.
Vec3 SafeNormalize(Vec3 v, Vec3 fallback) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}

// Stands in for a missing material; built on first use and shared from then on.
const Material& DefaultMaterial() {
    static const Material material("Default", ShaderKind::Lit);
    return material;
}

}  // namespace

GLScenePass::GLScenePass(GLResourceCache& cache)
    : cache_(cache), skyProgram_(glsl::kSkyVertex, glsl::kSkyFragment, "sky") {
    glGenVertexArrays(1, &skyVao_);
}

GLScenePass::~GLScenePass() { glDeleteVertexArrays(1, &skyVao_); }

// Drawn after the opaque meshes, at the far plane with the depth test, so only the pixels they
// leave uncovered are shaded.
void GLScenePass::DrawSky(const RenderFrame& frame, const Mat4& view, const Mat4& projection) {
    if (!frame.sky) return;
    const Material& m = *frame.sky;
    Mat4 rotationOnly = view;
    rotationOnly[3] = Vec4(0, 0, 0, 1);
    skyProgram_.Use();
    current_ = nullptr;
    skyProgram_.Set("uInverseViewProj", glm::inverse(projection * rotationOnly));
    skyProgram_.Set("uTop", Rgb(m.GetColor("_TopColor", {0.2f, 0.4f, 0.8f, 1})));
    skyProgram_.Set("uHorizon", Rgb(m.GetColor("_HorizonColor", {0.75f, 0.85f, 0.95f, 1})));
    skyProgram_.Set("uBottom", Rgb(m.GetColor("_BottomColor", {0.35f, 0.35f, 0.35f, 1})));
    skyProgram_.Set("uExponent", std::max(0.01f, m.GetFloat("_Exponent", 1)));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

void GLScenePass::SetFrameUniforms(GLProgram& p) {
    const RenderFrame& frame = *frame_;
    p.Set("uViewProj", viewProj_);
    p.Set("uCameraPos", cameraPosition_);
    p.Set("uAmbient", Rgb(frame.ambient));
    const auto& sun = frame.sun;
    p.Set("uSunDir", SafeNormalize(sun.direction, {0, -1, 0}));
    p.Set("uSunColor", sun.enabled ? Rgb(sun.color, sun.intensity) : Vec3(0));
    const auto& spot = frame.spot;
    p.Set("uSpotPos", spot.position);
    p.Set("uSpotDir", SafeNormalize(spot.direction, {0, 0, 1}));
    p.Set("uSpotColor", Rgb(spot.color, spot.intensity));
    // The inner cone keeps full light; the edge fades over the outer fifth of the angle.
    const float half = glm::radians(std::clamp(spot.spotAngle, 1.0f, 179.0f) * 0.5f);
    // Reciprocals, so the programs multiply where they would divide on every pixel.
    const float outer = std::cos(half), inner = std::cos(half * 0.8f);
    p.Set("uSpotCone", Vec3(outer, 1.0f / (inner - outer), spot.range > 0 ? 1.0f / spot.range : 0.0f));
    p.Set("uFogColor", Rgb(frame.fog.color));
    const auto& fog = frame.fog;
    p.Set("uFogParams", Vec3(fog.end, 1.0f / std::max(fog.end - fog.start, 1e-4f), fog.density));
}

uint32_t GLScenePass::FrameFeatures(const RenderFrame& frame) {
    const auto& fog = frame.fog;
    const uint32_t mode = !fog.enabled                       ? 0
                          : fog.mode == FogMode::Linear      ? 1
                          : fog.mode == FogMode::Exponential ? 2
                                                             : 3;
    return mode << mesh_feature::kFogShift;
}

bool GLScenePass::SpotReaches(const engine::DrawItem& item) const {
    const auto& spot = frame_->spot;
    if (!spot.enabled || spot.range <= 0 || spot.intensity <= 0) return false;
    // The spot lights nothing at or past its range, nor outside its cone: a mesh whose bounding
    // sphere lies wholly beyond either (the rider's own bike behind the lamp) is drawn without
    // the spot's code.
    const Bounds& bounds = item.mesh->GetBounds();
    const glm::mat3 linear(item.world);
    const float scale = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    const float radius = 0.5f * glm::length(bounds.Size()) * scale;
    const Vec3 toCentre = Vec3(item.world * Vec4(bounds.Center(), 1)) - spot.position;
    const float distanceSquared = glm::dot(toCentre, toCentre);
    if (distanceSquared >= (spot.range + radius) * (spot.range + radius)) return false;
    // How far the centre lies outside the cone's side, measured square to it; this is never more
    // than the true distance to the cone (behind the lamp it is less), so no lit mesh is missed.
    const float half = glm::radians(std::clamp(spot.spotAngle, 1.0f, 179.0f) * 0.5f);
    const float along = glm::dot(toCentre, SafeNormalize(spot.direction, {0, 0, 1}));
    const float across = std::sqrt(std::max(distanceSquared - along * along, 0.0f));
    return across * std::cos(half) - along * std::sin(half) < radius;
}

uint32_t GLScenePass::ItemFeatures(const engine::DrawItem& item, const Material& m, bool transparent) const {
    using namespace mesh_feature;
    uint32_t features = frameFeatures_;
    if (m.MainTexture()) features |= kMainTexture;
    if (transparent && m.GetTexture("_TransparencyLM")) features |= kMaskTexture;
    // Light scales the colour, so a black blend (a car's shadow) is the same unlit.
    const bool black =
        transparent && Vec3(m.GetVector("_Color", Vec4(1)) * m.GetVector("_TintColor", Vec4(1))) == Vec3(0);
    if (m.kind != ShaderKind::Unlit && !black) {
        features |= kLit;
        if (SpotReaches(item)) features |= kSpot;
    }
    if (m.GetFloat("_FresnelPower", 0) > 0) features |= kFresnel;
    return features;
}

GLProgram& GLScenePass::UseProgram(uint32_t features) {
    GLProgram& p = programs_.Get(features);
    if (&p == current_) return p;
    p.Use();
    current_ = &p;
    // Each program keeps its own uniforms: the frame's are set on its first draw of the frame.
    if (frameStamps_[features] != frameNumber_) {
        frameStamps_[features] = frameNumber_;
        SetFrameUniforms(p);
    }
    return p;
}

void GLScenePass::DrawItem(const engine::DrawItem& item, bool transparent) {
    const Material& m = item.material ? *item.material : DefaultMaterial();
    const auto& gpu = cache_.Mesh(*item.mesh);
    const auto total = uint32_t(gpu.indexCount);
    if (item.firstIndex >= total) return;
    const uint32_t count = std::min(item.indexCount, total - item.firstIndex);
    if (count == 0) return;
    const glm::mat3 linear(item.world);
    GLProgram& p = UseProgram(ItemFeatures(item, m, transparent));
    p.Set("uModel", item.world);
    p.Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
    SetMaterial(p, m, transparent);
    // A mirroring transform flips the winding of every triangle.
    glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
    glBindVertexArray(gpu.vao);
    ++draws_;
    glDrawElements(GL_TRIANGLES, GLsizei(count), gpu.indexType,
                   reinterpret_cast<const void*>(uintptr_t(item.firstIndex) * gpu.indexSize));
}

void GLScenePass::SetMaterial(GLProgram& p, const Material& m, bool transparent) {
    p.Set("uOpaqueAlpha", transparent ? 0.0f : 1.0f);
    p.Set("uColor", m.GetVector("_Color", Vec4(1)));
    p.Set("uTint", m.GetVector("_TintColor", Vec4(1)));
    Vec4 st = m.GetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
    // The scroll only matters modulo one texture length; keeping it small keeps float precision.
    st.w += std::fmod(m.GetFloat("_EnvTimer", 0), 1.0f);
    p.Set("uMainTexST", st);
    const Color emission = m.GetColor("_EmissionColor", Color::Black());
    p.Set("uEmission",
          Vec4(emission.r, emission.g, emission.b, std::max(0.0f, m.GetFloat("_EmissionFactor", 0))));
    const Color rim = m.GetColor("_FresnelColor", Color::White());
    p.Set("uFresnel", Vec4(rim.r, rim.g, rim.b, std::max(0.0f, m.GetFloat("_FresnelPower", 0))));
    // Units the program does not sample are left as they are.
    if (const auto* texture = m.MainTexture().get()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cache_.Texture(texture));
    }
    if (const auto* mask = transparent ? m.GetTexture("_TransparencyLM").get() : nullptr) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, cache_.Texture(mask));
    }
}

void GLScenePass::MergeSmallOpaqueDraws(const RenderFrame& frame) {
    runs_.clear();
    runOf_.assign(frame.draws.size(), -1);
    merged_.Clear();
    for (uint32_t i : opaque_) {
        const engine::DrawItem& item = frame.draws[i];
        if (!item.material || cache_.Mesh(*item.mesh).cpuVertices.empty()) continue;
        const uint32_t features = ItemFeatures(item, *item.material, false);
        auto run = std::find_if(runs_.begin(), runs_.end(), [&](const MergedRun& r) {
            return r.material == item.material && r.features == features;
        });
        if (run == runs_.end()) {
            runs_.push_back(MergedRun{
                .material = item.material, .features = features, .members = 0, .run = {}, .drawn = false});
            run = runs_.end() - 1;
        }
        ++run->members;
        runOf_[i] = int(run - runs_.begin());
    }
    for (size_t r = 0; r < runs_.size(); ++r) {
        if (runs_[r].members < 2) continue;  // alone it is drawn as it is
        merged_.BeginRun();
        for (uint32_t i : opaque_) {
            if (runOf_[i] != int(r)) continue;
            const engine::DrawItem& item = frame.draws[i];
            merged_.Add(cache_.Mesh(*item.mesh), item.firstIndex, item.indexCount, item.world);
        }
        runs_[r].run = merged_.EndRun();
    }
    merged_.Upload();
}

void GLScenePass::DrawMergedRun(MergedRun& run) {
    run.drawn = true;
    GLProgram& p = UseProgram(run.features);
    p.Set("uModel", Mat4(1));
    p.Set("uNormalMatrix", glm::mat3(1));
    SetMaterial(p, *run.material, false);
    glFrontFace(GL_CW);
    ++draws_;
    merged_.Draw(run.run);
}

void GLScenePass::Draw(const RenderFrame& frame, const Mat4& view, const Mat4& projection) {
    const Vec3 cameraPosition = Vec3(glm::inverse(view)[3]);
    frame_ = &frame;
    viewProj_ = projection * view;
    cameraPosition_ = cameraPosition;
    frameFeatures_ = FrameFeatures(frame);
    ++frameNumber_;
    current_ = nullptr;
    draws_ = 0;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    transparent_.clear();
    opaque_.clear();
    distances_.resize(frame.draws.size());
    // A draw wholly outside the view still costs the driver its vertices and clipping.
    const ViewFrustum seen(viewProj_);
    for (uint32_t i = 0; i < frame.draws.size(); ++i) {
        const engine::DrawItem& item = frame.draws[i];
        if (!item.mesh) continue;
        const ShaderKind kind = item.material ? item.material->kind : ShaderKind::Lit;
        if (kind == ShaderKind::SkyGradient) continue;  // the sky is frame.sky
        if (seen.BoxOutside(item.mesh->GetBounds(), item.world)) {
            // Its GPU copy is made all the same: a mesh that comes into view later (the room's
            // far pieces as the menu's camera turns) then costs no upload in that frame.
            cache_.Mesh(*item.mesh);
            continue;
        }
        if (kind == ShaderKind::Transparent) {
            // A colour or tint of no alpha blends to nothing (a lamp's pool by day).
            const Material& m = *item.material;
            if (m.GetVector("_Color", Vec4(1)).w * m.GetVector("_TintColor", Vec4(1)).w <= 0) continue;
            transparent_.push_back(i);
            distances_[i] = glm::distance(Vec3(item.world[3]), cameraPosition);
        } else {
            opaque_.push_back(i);
            distances_[i] =
                glm::distance(Vec3(item.world * Vec4(item.mesh->GetBounds().Center(), 1)), cameraPosition);
        }
    }
    // Opaque meshes near to far, so the depth test skips the shading of what they hide (the
    // cockpit and the traffic cover much of the road).
    std::sort(opaque_.begin(), opaque_.end(), [&](uint32_t a, uint32_t b) {
        return distances_[a] != distances_[b] ? distances_[a] < distances_[b] : a < b;
    });
    // Small meshes of one material and program are drawn together where the nearest of them stands.
    MergeSmallOpaqueDraws(frame);
    for (uint32_t i : opaque_) {
        const int run = runOf_[i];
        if (run < 0 || runs_[size_t(run)].members < 2) {
            DrawItem(frame.draws[i], false);
        } else if (!runs_[size_t(run)].drawn) {
            DrawMergedRun(runs_[size_t(run)]);
        }
    }
    glFrontFace(GL_CW);
    DrawSky(frame, view, projection);
    if (transparent_.empty()) return;
    glEnable(GL_CULL_FACE);

    // Ties keep the order of the list; std::sort with the index as tie-break allocates nothing.
    std::sort(transparent_.begin(), transparent_.end(), [&](uint32_t a, uint32_t b) {
        return distances_[a] != distances_[b] ? distances_[a] > distances_[b] : a < b;
    });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (uint32_t i : transparent_) DrawItem(frame.draws[i], true);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
}

}  // namespace engine
