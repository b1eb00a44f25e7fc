#include "engine/render/QuadCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Well beyond the rasteriser's own rounding (corners snapped to 1/256 of a pixel) and the float
// difference between this and the vertex program's transform.
constexpr float kMargin = 1.0f / 32;
// A quad wider or taller than this lights pixels with both halves, or is too rare to look at.
constexpr float kSmallQuad = 4;
// Window positions beyond this are off any screen (and would not step by whole pixels).
constexpr float kFarOff = 1e6f;

// Whole numbers at or below / at or above v, for |v| well within an int (no library call).
int Floor(float v) {
    const int i = static_cast<int>(v);
    return float(i) > v ? i - 1 : i;
}
int Ceil(float v) {
    const int i = static_cast<int>(v);
    return float(i) < v ? i + 1 : i;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A triangle's three edges as lines: a point lies inside an edge where dot(normal, p) >= offset.
// The normals point inwards whichever way the triangle turns, and are as long as the edge, so
// the margin is scaled by their length (squared, to need no root).
struct EdgeLines {
    Vec2 normal[3];
    float offset[3];
    float reach[3];  // the margin times the edge's length, squared
    bool flat = false;

    EdgeLines(Vec2 a, Vec2 b, Vec2 c) {
        const float turn = Cross(b - a, c - a);
        // A triangle with no area is never "outside": the rasteriser drops it by itself.
        flat = !(std::abs(turn) > 1e-9f);
        const float sign = turn > 0 ? 1.0f : -1.0f;
        const Vec2 from[3] = {a, b, c}, to[3] = {b, c, a};
        for (int e = 0; e < 3; ++e) {
            const Vec2 edge = to[e] - from[e];
            normal[e] = Vec2(-edge.y, edge.x) * sign;
            offset[e] = glm::dot(normal[e], from[e]);
            reach[e] = kMargin * kMargin * glm::dot(edge, edge);
        }
    }

    bool Outside(Vec2 p) const {
        if (flat) return false;
        bool outside = false;
        for (int e = 0; e < 3; ++e) {
            const float side = glm::dot(normal[e], p) - offset[e];
            outside = outside || (side < 0 && side * side > reach[e]);
        }
        return outside;
    }
};

// The pixel centres (i + 0.5, j + 0.5) within a box and the margin round it.
struct CentresNear {
    int i0, i1, j0, j1;

    CentresNear(float x0, float y0, float x1, float y1)
        : i0(Ceil(x0 - kMargin - 0.5f)),
          i1(Floor(x1 + kMargin - 0.5f)),
          j0(Ceil(y0 - kMargin - 0.5f)),
          j1(Floor(y1 + kMargin - 0.5f)) {}
    bool None() const { return i0 > i1 || j0 > j1; }
};

// A rectangle along the pixel rows about `at`, corner 0 at at + (-half.x, half.y), corner 1 at
// at + half (a negative half mirrors it). A centre lights the half on its side of the diagonal
// 0-2: corner 1's side, where half.x * p.y + half.y * p.x (p from `at`) has the sign of
// half.x * half.y, is the first half's.
QuadHalves RectangleHalves(Vec2 at, Vec2 half) {
    const Vec2 extent = glm::abs(half);
    // Written so that NaN (which fails every comparison) keeps both halves too.
    const bool small = extent.x <= kSmallQuad / 2 && extent.y <= kSmallQuad / 2;
    const bool onScreen = std::abs(at.x) < kFarOff && std::abs(at.y) < kFarOff;
    if (!small || !onScreen) return kBothHalves;
    const CentresNear near(at.x - extent.x, at.y - extent.y, at.x + extent.x, at.y + extent.y);
    if (near.None()) return kNoHalf;
    const float firstSide = half.x * half.y;
    if (firstSide == 0) return kBothHalves;
    const float reach = kMargin * kMargin * glm::dot(half, half);
    unsigned halves = kNoHalf;
    for (int j = near.j0; j <= near.j1; ++j)
        for (int i = near.i0; i <= near.i1; ++i) {
            const float side = half.x * (float(j) + 0.5f - at.y) + half.y * (float(i) + 0.5f - at.x);
            if (side * side <= reach) return kBothHalves;
            halves |= (side > 0) == (firstSide > 0) ? kFirstHalf : kSecondHalf;
            if (halves == kBothHalves) return kBothHalves;
        }
    return QuadHalves(halves);
}

}  // namespace

QuadHalves HalvesCoveringPixels(const std::array<Vec2, 4>& c) {
    // A rectangle along the pixel rows: what a billboard in a plain perspective is.
    if (c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y)
        return RectangleHalves((c[0] + c[2]) * 0.5f, Vec2(c[1].x - c[0].x, c[0].y - c[3].y) * 0.5f);
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (int k = 1; k < 4; ++k) {
        x0 = std::min(x0, c[k].x), x1 = std::max(x1, c[k].x);
        y0 = std::min(y0, c[k].y), y1 = std::max(y1, c[k].y);
    }
    // Written so that NaN (which fails every comparison) keeps both halves too.
    const bool small = x1 - x0 <= kSmallQuad && y1 - y0 <= kSmallQuad;
    const bool onScreen = std::abs(x0) < kFarOff && std::abs(y0) < kFarOff;
    if (!small || !onScreen) return kBothHalves;
    const CentresNear near(x0, y0, x1, y1);
    if (near.None()) return kNoHalf;
    // Measured from the first corner, so the lines keep their digits far from the origin.
    const Vec2 o = c[0];
    const EdgeLines first({0, 0}, c[1] - o, c[2] - o), second({0, 0}, c[2] - o, c[3] - o);
    unsigned halves = kNoHalf;
    for (int j = near.j0; j <= near.j1; ++j)
        for (int i = near.i0; i <= near.i1; ++i) {
            const Vec2 p = Vec2(float(i) + 0.5f, float(j) + 0.5f) - o;
            if (!first.Outside(p)) halves |= kFirstHalf;
            if (!second.Outside(p)) halves |= kSecondHalf;
            if (halves == kBothHalves) return kBothHalves;
        }
    return QuadHalves(halves);
}

BillboardCoverage::BillboardCoverage(const Mat4& viewProj, Vec3 right, Vec3 up, int width, int height)
    : viewProj_(viewProj),
      rightStep_(viewProj * Vec4(right, 0)),
      upStep_(viewProj * Vec4(up, 0)),
      halfScreen_(Vec2(float(width), float(height)) * 0.5f) {
    // In a plain perspective the axes step straight across and up the screen and leave the
    // depth alone, so a billboard is a rectangle along the pixel rows about its centre's window
    // point (what is left out is far below the margin).
    const float across = std::min(std::abs(rightStep_.x), std::abs(upStep_.y)) * 1e-5f;
    upright_ = std::abs(rightStep_.y) <= across && std::abs(rightStep_.w) <= across &&
               std::abs(upStep_.x) <= across && std::abs(upStep_.w) <= across;
}

BillboardCover BillboardCoverage::Cover(Vec3 centre, float size) const {
    const Vec4 mid = viewProj_ * Vec4(centre, 1);
    const Vec4 r = rightStep_ * (size * 0.5f), u = upStep_ * (size * 0.5f);
    // Whether a corner may lie outside -w..w in x, y or z, erring towards "outside".
    const float depthReach = std::abs(r.z) + std::abs(u.z);
    if (upright_) {
        if (!(mid.w > 0)) return {};  // the clipper's business
        const float perDepth = 1 / mid.w;
        const Vec2 at = (Vec2(mid) * perDepth + 1.0f) * halfScreen_;
        const Vec2 half = Vec2(r.x, u.y) * perDepth * halfScreen_;
        const Vec2 reach = glm::abs(half) + kMargin;
        const bool clipped = at.x - reach.x <= 0 || at.y - reach.y <= 0 ||
                             at.x + reach.x >= 2 * halfScreen_.x || at.y + reach.y >= 2 * halfScreen_.y ||
                             std::abs(mid.z) + depthReach >= mid.w * (1 - 1e-5f);
        return {RectangleHalves(at, half), clipped};
    }
    const Vec4 clip[4] = {mid - r + u, mid + r + u, mid + r - u, mid - r - u};
    std::array<Vec2, 4> window;
    bool clipped = false;
    for (int k = 0; k < 4; ++k) {
        const Vec4& c = clip[k];
        if (!(c.w > 0)) return {};
        const float inside = c.w * (1 - 1e-5f);
        clipped = clipped || std::abs(c.x) >= inside || std::abs(c.y) >= inside || std::abs(c.z) >= inside;
        window[static_cast<size_t>(k)] = (Vec2(c) / c.w + 1.0f) * halfScreen_;
    }
    return {HalvesCoveringPixels(window), clipped};
}

}  // namespace engine
