// A picture from the UI atlas, by sprite name: stretched over the widget (Simple), cut off from
// the right by the fill amount (Filled, for bars that fill from the left), or nine-sliced so its
// border keeps its pixel size while the middle stretches (Sliced, for panels and buttons). An
// empty name draws a plain rectangle in the widget's colour.
#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class UiAtlas;
struct AtlasSprite;

enum class SpriteType { Simple, Filled, Sliced };

class Sprite : public Widget {
  public:
    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    float fillAmount = 1;      // 0..1, for Filled
    UiAtlas* atlas = nullptr;  // nullptr: the current atlas

    // The atlas sprite the name resolves to (the placeholder for an unknown name); nullptr for
    // an empty name.
    const AtlasSprite* atlasSprite() const;

    void AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const override;

  private:
    mutable std::string resolvedName_;
    mutable const UiAtlas* resolvedAtlas_ = nullptr;
    mutable uint64_t resolvedSerial_ = 0;
    mutable const AtlasSprite* resolved_ = nullptr;
};

}  // namespace engine
