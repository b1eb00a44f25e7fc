/*
 * Draws the uvRect part of the image over the widget's rectangle, or nothing without an image.
 */
#include "engine/ui/TextureWidget.h"

namespace engine {

void TextureWidget::AppendDrawCommands(const WidgetDrawContext& ctx, WidgetDrawList& out) const {
    if (!image) return;
    AppendQuad(ctx, out, rectMin(), rectMax(), {uvRect.x, uvRect.y}, {uvRect.z, uvRect.w}, image.get(), {},
               color, color);
}

}  // namespace engine
