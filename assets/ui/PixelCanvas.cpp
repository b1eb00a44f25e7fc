/*
 * Paints smooth-edged shapes into an RGBA image. Each shape gives FillShape its bounds, a signed
 * distance and a colour; FillShape turns the distance at each pixel centre into coverage, and
 * Blend mixes the result into the image. Later shapes lie over earlier ones, so callers paint from
 * back to front.
 */
#include "assets/ui/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

using engine::Color;
using engine::Vec2;

PixelCanvas::PixelCanvas(int width, int height) : image_(width, height) {}

// Blends over straight alpha, where colour is not multiplied by alpha. White at half coverage on a
// clear pixel stays 255 with alpha 128, so soft edges do not darken.
void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    const float a = engine::Clamp01(c.a * coverage);
    // Dropping zero alpha here also keeps outA above zero for the division below. The bounds test
    // guards the raw pixel pointer.
    if (a <= 0 || x < 0 || y < 0 || x >= width() || y >= height()) return;
    uint8_t* p =
        &image_
             .pixels()[(static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4];
    const float da = p[3] / 255.0f;
    const float outA = a + da * (1 - a);
    auto mix = [&](uint8_t dst, float src) {
        const float d = dst / 255.0f;
        // Weights both colours by their share of the final alpha, then divides that alpha out
        // again.
        const float v = outA > 0 ? (src * a + d * da * (1 - a)) / outA : 0;
        return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = static_cast<uint8_t>(std::lround(engine::Clamp01(outA) * 255));
}

void PixelCanvas::FillShape(Vec2 min, Vec2 max, const std::function<float(Vec2)>& sdf,
                            const std::function<Color(Vec2)>& colour) {
    // The margin of one pixel holds the soft edge, which reaches half a pixel beyond the shape.
    // Clamping lets shapes hang off the canvas; one wholly outside gives an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(width() - 1, static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(height() - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // Full at half a pixel inside the edge, 0.5 on it and 0 at half a pixel outside. This
            // needs distances in pixels.
            const float coverage = engine::Clamp01(0.5f - sdf(p));
            if (coverage > 0) Blend(x, y, colour(p), coverage);
        }
    image_.Touch();
}

float PixelCanvas::RoundedRectDistance(Vec2 p, Vec2 min, Vec2 max, float radius) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    // Limits the radius to half the shorter side: 8 on a 40 x 10 box becomes 5, a pill.
    radius = std::min(radius, std::min(half.x, half.y));
    // Symmetry folds the point into one quadrant, measured from the centre of that corner's arc.
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    // The first term counts outside that centre, the second inside. With radius 0 in a 20 x 10
    // box, a point 3 above the centre gives -2, its depth below the top edge.
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float PixelCanvas::SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping makes points past an end measure to that end, which gives lines their round caps.
    // When a equals b, t is 0 and the line becomes a dot.
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Needs at least one point. The winding direction does not matter, and where outlines cross the
// even-odd rule decides what is inside.
float PixelCanvas::PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        // The small floor keeps a repeated point, whose edge has no length, from dividing by zero.
        const float t = std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-9f), 0.0f, 1.0f);
        const Vec2 b = w - e * t;
        d = std::min(d, glm::dot(b, b));
        // Counts edges crossed to the right of p. The one-sided comparison counts a shared corner
        // once and skips level edges, so the division by the height difference is never by zero.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

// Whole-number bounds give crisp edges: the nearest centres lie 0.5 inside or outside, so coverage
// is 1 or 0.
void PixelCanvas::FillRect(Vec2 min, Vec2 max, Color c) { FillRoundedRect(min, max, 0, c); }

void PixelCanvas::FillRoundedRect(Vec2 min, Vec2 max, float radius, Color c) {
    FillShape(
        min, max, [&](Vec2 p) { return RoundedRectDistance(p, min, max, radius); }, [&](Vec2) { return c; });
}

void PixelCanvas::FillRoundedRectGradient(Vec2 min, Vec2 max, float radius, Color top, Color bottom) {
    FillShape(
        min, max, [&](Vec2 p) { return RoundedRectDistance(p, min, max, radius); },
        [&](Vec2 p) { return engine::Lerp(top, bottom, (p.y - min.y) / std::max(1.0f, max.y - min.y)); });
}

void PixelCanvas::StrokeRoundedRect(Vec2 min, Vec2 max, float radius, float lineWidth, Color c) {
    FillShape(
        min, max,
        [&](Vec2 p) {
            // Shifting by half the width keeps the line inside the rectangle: a width of 2 covers
            // depths 0 to 2.
            return std::fabs(RoundedRectDistance(p, min, max, radius) + lineWidth * 0.5f) - lineWidth * 0.5f;
        },
        [&](Vec2) { return c; });
}

void PixelCanvas::FillCircle(Vec2 centre, float radius, Color c) {
    FillShape(
        centre - Vec2(radius), centre + Vec2(radius),
        [&](Vec2 p) { return glm::length(p - centre) - radius; }, [&](Vec2) { return c; });
}

void PixelCanvas::StrokeCircle(Vec2 centre, float radius, float lineWidth, Color c) {
    // Here the line straddles the radius, so the bounds grow by half its width: radius 20 and
    // width 4 paint 18 to 22.
    const float outer = radius + lineWidth * 0.5f;
    FillShape(
        centre - Vec2(outer), centre + Vec2(outer),
        [&](Vec2 p) { return std::fabs(glm::length(p - centre) - radius) - lineWidth * 0.5f; },
        [&](Vec2) { return c; });
}

void PixelCanvas::StrokeArc(Vec2 centre, float radius, float lineWidth, float from, float to, Color c) {
    const float a0 = glm::radians(from), a1 = glm::radians(to);
    const Vec2 start = centre + radius * Vec2(std::cos(a0), std::sin(a0));
    const Vec2 end = centre + radius * Vec2(std::cos(a1), std::sin(a1));
    const float outer = radius + lineWidth;
    FillShape(
        centre - Vec2(outer), centre + Vec2(outer),
        [&](Vec2 p) {
            // atan2 gives -180 to 180 degrees, and the loop raises that to `from` or above. For an
            // arc from 90 to 270, a point at -120 becomes 240 and is on it. Angles are not
            // lowered, so `from` should be at least -180 and `to` no smaller than `from`.
            float angle = std::atan2(p.y - centre.y, p.x - centre.x);
            while (angle < a0) angle += 2 * glm::pi<float>();
            if (angle <= a1) return std::fabs(glm::length(p - centre) - radius) - lineWidth * 0.5f;
            // Past the ends: round caps.
            return std::min(glm::length(p - start), glm::length(p - end)) - lineWidth * 0.5f;
        },
        [&](Vec2) { return c; });
}

// The ends are centres of the caps, so the stroke reaches half a width beyond each.
void PixelCanvas::Line(Vec2 a, Vec2 b, float lineWidth, Color c) {
    const Vec2 pad(lineWidth);
    FillShape(
        glm::min(a, b) - pad, glm::max(a, b) + pad,
        [&](Vec2 p) { return SegmentDistance(p, a, b) - lineWidth * 0.5f; }, [&](Vec2) { return c; });
}

void PixelCanvas::FillPolygon(const std::vector<Vec2>& points, Color c) {
    // Fewer than three points enclose nothing, and an empty list would break the reads of
    // points[0].
    if (points.size() < 3) return;
    Vec2 mn = points[0], mx = points[0];
    for (const Vec2& p : points) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    FillShape(
        mn, mx, [&](Vec2 p) { return PolygonDistance(p, points); }, [&](Vec2) { return c; });
}

void PixelCanvas::Glow(Vec2 centre, float radius, Color c) {
    FillShape(
        centre - Vec2(radius), centre + Vec2(radius),
        [&](Vec2 p) { return glm::length(p - centre) - radius; },
        [&](Vec2 p) {
            // Squaring makes the fade steeper near the centre: halfway out, a quarter of the alpha
            // is left.
            const float t = 1 - engine::Clamp01(glm::length(p - centre) / radius);
            return Color(c.r, c.g, c.b, c.a * t * t);
        });
}
