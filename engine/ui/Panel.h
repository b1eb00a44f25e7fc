// A panel groups the widgets below it: its alpha multiplies the whole subtree, its depth orders it
// against other panels (a panel's widgets all draw above those of lower-depth panels), and it may
// clip its subtree to a rectangle. A scroll view moves a clipping panel while the clip rectangle
// stays put on screen: the panel's position and its clip offset change together.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Panel : public Component {
  public:
    float alpha = 1;
    int depth = 0;
    bool clipping = false;
    Vec4 clipRegion{0, 0, 100, 100};  // centre x, centre y, width, height, in the panel's units
    Vec2 clipOffset{0, 0};            // moves the region (the scroll offset)

    // The clip rectangle in the panel's own units: minX, minY, maxX, maxY.
    Vec4 ClipRect() const;
    // Moves the panel by delta (its parent's units) with the clip rectangle staying where it is.
    void MoveContent(Vec2 parentDelta);
};

}  // namespace engine
