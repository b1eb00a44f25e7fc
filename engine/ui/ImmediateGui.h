// Immediate-mode drawing over the screen, for components' OnGUI: commands are collected during
// the frame's GUI pass and drawn by the renderer on top of everything, lowest depth in front.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin top-left
};

struct ImmediateGuiCommand {
    ScreenRect rect;
    std::string texture;  // texture name; empty for text
    std::string text;
    Color color;
    int depth = 0;
};

class ImmediateGui {
  public:
    static void DrawTexture(const ScreenRect& rect, const std::string& texture, const Color& color,
                            int depth = 0);
    static void DrawText(const ScreenRect& rect, const std::string& text, const Color& color, int depth = 0);
    static const std::vector<ImmediateGuiCommand>& commands();
    static void Clear();
};

}  // namespace engine
