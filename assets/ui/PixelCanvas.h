// A small painter for the procedural UI skin: antialiased shapes blended over an RGBA picture.
// Coordinates are pixels with the origin at the picture's top-left and y running down; shapes
// are drawn from signed distance functions, so edges come out smooth at any size.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiImage.h"

class PixelCanvas {
  public:
    PixelCanvas(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const engine::UiImage& image() const { return image_; }

    void FillRect(engine::Vec2 min, engine::Vec2 max, engine::Color c);
    void FillRoundedRect(engine::Vec2 min, engine::Vec2 max, float radius, engine::Color c);
    // Top colour at min.y fading to bottom colour at max.y.
    void FillRoundedRectGradient(engine::Vec2 min, engine::Vec2 max, float radius, engine::Color top,
                                 engine::Color bottom);
    void StrokeRoundedRect(engine::Vec2 min, engine::Vec2 max, float radius, float lineWidth,
                           engine::Color c);
    void FillCircle(engine::Vec2 centre, float radius, engine::Color c);
    void StrokeCircle(engine::Vec2 centre, float radius, float lineWidth, engine::Color c);
    // An arc from angle `from` to `to` (degrees, 0 to the right, clockwise on screen).
    void StrokeArc(engine::Vec2 centre, float radius, float lineWidth, float from, float to, engine::Color c);
    // A thick line with round ends.
    void Line(engine::Vec2 a, engine::Vec2 b, float lineWidth, engine::Color c);
    void FillPolygon(const std::vector<engine::Vec2>& points, engine::Color c);
    // A soft round glow: full colour at the centre fading to nothing at the radius.
    void Glow(engine::Vec2 centre, float radius, engine::Color c);

    // Paints every pixel of [min, max] whose distance d (negative inside) comes from sdf, with
    // the colour for that point; the edge is blended over one pixel.
    void FillShape(engine::Vec2 min, engine::Vec2 max, const std::function<float(engine::Vec2)>& sdf,
                   const std::function<engine::Color(engine::Vec2)>& colour);

    // Distance functions the painters combine.
    static float RoundedRectDistance(engine::Vec2 p, engine::Vec2 min, engine::Vec2 max, float radius);
    static float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);
    static float PolygonDistance(engine::Vec2 p, const std::vector<engine::Vec2>& points);

  private:
    void Blend(int x, int y, engine::Color c, float coverage);
    engine::UiImage image_;
};
