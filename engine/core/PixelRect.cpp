/*
 * Clips a rectangle to a picture by intersecting their edges: x -3 with width 10 becomes x 0,
 * width 7.
 */
#include "engine/core/PixelRect.h"

#include <algorithm>

namespace engine {

PixelRect PixelRect::Within(int pictureWidth, int pictureHeight) const {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(pictureWidth, x + width), y1 = std::min(pictureHeight, y + height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace engine
