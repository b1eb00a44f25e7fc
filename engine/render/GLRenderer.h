// The OpenGL 3.3 renderer: draws each RenderFrame into its own framebuffer (colour and depth)
// at the renderer's size, which Present() scales onto the window (none for an offscreen one) and
// ReadPixels() reads back; or, at the size of a window with a depth buffer, straight into the
// window's back buffer.
// Needs the window's GL context current on the calling thread for its whole life, and the
// window to outlive it.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {

class GLRenderer : public Renderer {
  public:
    // Renders at width x height, or at the window's drawable size when either is 0. Throws
    // std::runtime_error when the context is older than OpenGL 3.3 or a shader fails.
    explicit GLRenderer(Window& window, int width = 0, int height = 0);
    ~GLRenderer() override;

    void Render(const RenderFrame& frame) override;
    void Present() override;
    void Resize(int width, int height) override;
    int Width() const override;
    int Height() const override;
    Image ReadPixels() override;
    // The same into img, whose buffer is reused: reading every frame allocates nothing.
    void ReadPixels(Image& img);
    bool SavePng(const std::string& path) override;
    std::string_view Name() const override { return "opengl"; }
    void DropUnusedPrograms() override;

    // Waits until the GPU has finished every command (for timing a frame).
    void Finish();
    // The driver's renderer string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& DriverName() const;
    // Mesh draws the last frame sent to the driver (merged small meshes count once).
    int MeshDrawCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
