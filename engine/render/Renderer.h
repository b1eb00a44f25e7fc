// The renderer interface the scene hands its frame to. GLRenderer draws with OpenGL into an
// offscreen target that can be read back; NullRenderer draws nothing for runs without a GPU.
#pragma once
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Draws the frame into the renderer's target (not yet on screen).
    virtual void Render(const RenderFrame& frame) = 0;
    // Shows the last rendered frame (window swap); nothing without a window.
    virtual void Present() = 0;
    // Changes the size of the target, in pixels.
    virtual void Resize(int width, int height) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The last rendered frame, first row at the top; empty when there is no picture.
    virtual Image ReadPixels() = 0;
    // Writes the last rendered frame as PNG; false when nothing was written.
    virtual bool SavePng(const std::string& path) = 0;
    virtual std::string_view Name() const = 0;
    // Between scenes: frees what only the scene just left needed (the GL renderer's programs no
    // draw used since the last call; made again when asked for).
    virtual void DropUnusedPrograms() {}
};

}  // namespace engine
