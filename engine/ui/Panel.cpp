/*
 * Computes a panel's clip rectangle and scrolls its content beneath it.
 */
#include "engine/ui/Panel.h"

#include "engine/core/Transform.h"

namespace engine {

Vec4 Panel::ClipRect() const {
    const float cx = clipRegion.x + clipOffset.x, cy = clipRegion.y + clipOffset.y;
    return {cx - clipRegion.z * 0.5f, cy - clipRegion.w * 0.5f, cx + clipRegion.z * 0.5f,
            cy + clipRegion.w * 0.5f};
}

void Panel::MoveContent(Vec2 parentDelta) {
    Transform& t = transform();
    t.localPosition.x += parentDelta.x;
    t.localPosition.y += parentDelta.y;
    const float sx = t.localScale.x != 0 ? t.localScale.x : 1.0f;
    const float sy = t.localScale.y != 0 ? t.localScale.y : 1.0f;
    // The offset is in the panel's own units: at scale 2, a move of 10 shifts it by -5. A zero
    // scale counts as 1 to avoid dividing by zero.
    clipOffset -= Vec2(parentDelta.x / sx, parentDelta.y / sy);
}

}  // namespace engine
