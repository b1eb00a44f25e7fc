// Fills a RenderFrame from the loaded scenes: the main camera, the sun and spot lights, render
// settings, every visible mesh renderer, the particles in the camera's view, and the immediate-mode
// overlays. The UI toolkit adds its own draw list.
#pragma once
#include "engine/render/RenderFrame.h"

namespace engine {

class Engine;

class SceneRenderer {
  public:
    // aspect: output width / height, the view's own (particles outside that view are left out).
    static void Collect(Engine& engine, RenderFrame& frame, float aspect);
};

}  // namespace engine
