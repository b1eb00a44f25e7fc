// Draws the game's frame with a renderer: collects the scene, the UI and the overlays, renders,
// saves any screenshots asked for this frame, and presents. When the scene has changed the
// renderer first lets go of the programs only the scenes before needed (the menu's in a ride).
#pragma once
#include <string>

#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/WidgetDrawBridge.h"
#include "engine/ui/WidgetDrawList.h"

namespace engine {
class Engine;
}

class FrameDrawer {
  public:
    explicit FrameDrawer(engine::Renderer& renderer) : renderer_(renderer) {}
    void Draw(engine::Engine& engine);
    // What the last Draw collected (a benchmark counts its draws).
    const engine::RenderFrame& lastFrame() const { return frame_; }

  private:
    engine::Renderer& renderer_;
    engine::RenderFrame frame_;
    engine::WidgetDrawList widgets_;
    engine::WidgetDrawBridge bridge_;
    std::string shownScene_;
};
