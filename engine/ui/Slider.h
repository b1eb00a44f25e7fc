// A progress bar the player sets: pressing or dragging on it puts the value under the finger.
// An optional thumb sprite marks the value. Setting the value from code fires onChange exactly
// when it changes.
#pragma once
#include <string>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/ProgressBar.h"

namespace engine {

class Slider : public ProgressBar, public PointerHandler {
  public:
    Slider() { catchesTouches = true; }

    std::string thumbSprite;
    Vec2 thumbSize{0, 0};  // zero: no thumb
    Color thumbColor = Color::White();

    void OnPress(bool pressed, const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const override;

  private:
    void SetFromCanvas(Vec2 canvasPoint);
};

}  // namespace engine
