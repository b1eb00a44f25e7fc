// The 3D part of a GL frame: opaque meshes near to far, then the gradient sky behind them, then
// transparent meshes far to near, lit by the frame's directional, ambient and spot light and fogged;
// meshes wholly outside the view are left out; small opaque meshes of one material and program are
// drawn together (GLMergedDraws). Internal to the GL renderer.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/GLMergedDraws.h"
#include "engine/render/GLMeshPrograms.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLResourceCache.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class GLScenePass {
  public:
    explicit GLScenePass(GLResourceCache& cache);
    ~GLScenePass();
    GLScenePass(const GLScenePass&) = delete;
    GLScenePass& operator=(const GLScenePass&) = delete;

    void Draw(const RenderFrame& frame, const Mat4& view, const Mat4& projection);
    // Mesh draws the last frame sent to the driver.
    int DrawCount() const { return draws_; }
    // Between frames: deletes the mesh programs no draw used since the last call.
    void DeleteUnusedPrograms() { programs_.DeleteUnused(); }

  private:
    void DrawSky(const RenderFrame& frame, const Mat4& view, const Mat4& projection);
    static uint32_t FrameFeatures(const RenderFrame& frame);
    bool SpotReaches(const engine::DrawItem& item) const;
    uint32_t ItemFeatures(const engine::DrawItem& item, const Material& m, bool transparent) const;
    GLProgram& UseProgram(uint32_t features);
    void SetFrameUniforms(GLProgram& program);
    void DrawItem(const engine::DrawItem& item, bool transparent);
    void SetMaterial(GLProgram& program, const Material& m, bool transparent);

    struct MergedRun {
        const Material* material = nullptr;
        uint32_t features = 0;
        int members = 0;
        GLMergedDraws::Run run;
        bool drawn = false;
    };
    // Puts the small opaque meshes that share a material and program into runs of merged_.
    void MergeSmallOpaqueDraws(const RenderFrame& frame);
    void DrawMergedRun(MergedRun& run);

    GLResourceCache& cache_;
    GLMeshPrograms programs_;
    // The frame being drawn, for the uniforms each program is given on its first draw in it.
    const RenderFrame* frame_ = nullptr;
    Mat4 viewProj_{1};
    Vec3 cameraPosition_{0};
    uint32_t frameFeatures_ = 0;
    uint64_t frameNumber_ = 0;
    std::array<uint64_t, mesh_feature::kCount> frameStamps_{};
    GLProgram* current_ = nullptr;
    GLProgram skyProgram_;
    GLuint skyVao_ = 0;
    std::vector<uint32_t> opaque_;
    std::vector<uint32_t> transparent_;
    std::vector<float> distances_;
    GLMergedDraws merged_;
    int draws_ = 0;
    std::vector<MergedRun> runs_;
    std::vector<int> runOf_;  // for each draw of the frame its run in runs_, or -1
};

}  // namespace engine
