// Fills a RenderFrame from the loaded scenes: the main camera, the sun and spot lights, render
// settings, every visible mesh renderer, particle systems, and the immediate-mode overlays. The
// UI toolkit adds its own draw list.
#pragma once
#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;

class SceneRenderer {
  public:
    // aspect: output width / height.
    static void Collect(Engine& engine, RenderFrame& frame, float aspect);
};

}  // namespace engine
