// The 3D part of a GL frame: opaque meshes near to far, then the gradient sky behind them, then
// transparent meshes far to near, lit by the frame's directional, ambient and spot light and fogged. Internal
// to the GL renderer.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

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

  private:
    void DrawSky(const RenderFrame& frame, const Mat4& view, const Mat4& projection);
    void SetFrameUniforms(GLProgram& p);
    // The program for the item, in use and with this frame's uniforms set.
    GLProgram& UseProgramFor(const Material& m, bool transparent);
    void DrawItem(const engine::DrawItem& item, bool transparent);

    GLResourceCache& cache_;
    GLMeshPrograms programs_;
    // What the programs share in a frame; each program gets it before its first draw of the frame.
    const RenderFrame* frame_ = nullptr;
    Mat4 viewProj_{1};
    Vec3 cameraPosition_{0};
    uint64_t frameSerial_ = 0;
    std::array<uint64_t, GLMeshPrograms::kVariants> programFrame_{};
    GLProgram* current_ = nullptr;
    GLProgram skyProgram_;
    GLuint skyVao_ = 0;
    std::vector<uint32_t> opaque_;
    std::vector<uint32_t> transparent_;
    std::vector<float> distances_;
};

}  // namespace engine
