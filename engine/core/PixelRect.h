// A rectangle of whole pixels, x right and y down from a picture's top-left corner.
#pragma once

namespace engine {

// Pixels x .. x + width - 1 across, y .. y + height - 1 down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
    // The part inside a picture of width x height (empty when none is).
    PixelRect Within(int pictureWidth, int pictureHeight) const;
};

}  // namespace engine
