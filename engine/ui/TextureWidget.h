// A whole picture (or part of one) stretched over the widget: map pictures, the paint spectrum.
#pragma once
#include <memory>

#include "engine/ui/UiImage.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextureWidget : public Widget {
  public:
    std::shared_ptr<const UiImage> image;
    Vec4 uvRect{0, 0, 1, 1};  // the part shown: left, top, right, bottom in image coordinates

    void AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const override;
};

}  // namespace engine
