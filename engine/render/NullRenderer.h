// A renderer that draws nothing, for headless runs with no GPU: it keeps the size and counts
// frames, reads back an empty picture and writes no screenshot (it logs the request).
#pragma once
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
  public:
    NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}

    void Render(const RenderFrame&) override { ++framesRendered_; }
    void Present() override {}
    void Resize(int width, int height) override { width_ = width, height_ = height; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    Image ReadPixels() override { return {}; }
    bool SavePng(const std::string& path) override;
    std::string_view Name() const override { return "null"; }

    uint64_t FramesRendered() const { return framesRendered_; }

  private:
    int width_, height_;
    uint64_t framesRendered_ = 0;
};

}  // namespace engine
