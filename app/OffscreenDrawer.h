// Draws frames with no display: an offscreen window and GL renderer of a given size, and the
// frame drawer over them. Headless screenshots and the rendering tests use it.
#pragma once
#include "app/FrameDrawer.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"

class OffscreenDrawer {
  public:
    OffscreenDrawer(int width = 1280, int height = 720)
        : window_(Options(width, height)), renderer_(window_, width, height), drawer_(renderer_) {}

    FrameDrawer& drawer() { return drawer_; }
    engine::GLRenderer& renderer() { return renderer_; }
    void Draw(engine::Engine& engine) { drawer_.Draw(engine); }

  private:
    static engine::WindowOptions Options(int width, int height) {
        engine::WindowOptions wo;
        wo.offscreen = true;
        wo.vsync = false;
        wo.width = width;
        wo.height = height;
        return wo;
    }
    engine::Window window_;
    engine::GLRenderer renderer_;
    FrameDrawer drawer_;
};
