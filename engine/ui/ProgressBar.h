// A horizontal bar filled from the left to value (0..1): a background over the whole widget in
// the widget's colour and a foreground cut at the value in foregroundColor, each an atlas sprite
// or (empty name) a plain rectangle. Setting the value fires onChange when it changes.
#pragma once
#include <string>

#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

class ProgressBar : public Widget {
  public:
    std::string backgroundSprite;
    std::string foregroundSprite;
    Color foregroundColor = Color::White();
    UiEvent<float> onChange;

    float value() const { return value_; }
    // Clamped to 0..1; fires onChange once when the value changes.
    void SetValue(float v);

    void AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const override;

  protected:
    // Appends one layer: the named sprite (or a plain rectangle) over [lo, hi], cut at fill.
    void AppendLayer(const WidgetDrawContext& ctx, WidgetDrawList& out, const std::string& sprite, Vec2 lo,
                     Vec2 hi, float fill, Color c) const;

  private:
    float value_ = 0;
};

}  // namespace engine
