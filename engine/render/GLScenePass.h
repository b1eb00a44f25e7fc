// The 3D part of a GL frame: the gradient sky, then opaque meshes near to far, then transparent
// meshes far to near, lit by the frame's directional, ambient and spot light and fogged. Internal to the
// GL renderer.
#pragma once
#include <cstdint>
#include <vector>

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

    void DrawSky(const RenderFrame& frame, const Mat4& view, const Mat4& projection);
    void DrawMeshes(const RenderFrame& frame, const Mat4& view, const Mat4& projection);

  private:
    void SetFrameUniforms(const RenderFrame& frame, const Mat4& viewProj, Vec3 cameraPosition);
    void DrawItem(const engine::DrawItem& item, bool transparent);

    GLResourceCache& cache_;
    GLProgram meshProgram_;
    GLProgram skyProgram_;
    GLuint skyVao_ = 0;
    std::vector<uint32_t> opaque_;
    std::vector<uint32_t> transparent_;
    std::vector<float> distances_;
};

}  // namespace engine
