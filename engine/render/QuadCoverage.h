// Which halves of a small screen quad can light a pixel. The rasteriser lights a pixel when its
// centre lies inside a triangle, so a billboard smaller than a pixel often lights nothing, and
// one about a pixel across lights pixels of only one of its two triangles. A software rasteriser
// pays for every triangle it is sent, lit or not: leaving those out draws the same picture.
#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// The halves of a quad with corners 0, 1, 2, 3 as the quad stream draws it: 0-1-2, then 0-2-3.
enum QuadHalves : uint8_t { kNoHalf = 0, kFirstHalf = 1, kSecondHalf = 2, kBothHalves = 3 };

// The halves of the quad whose corners lie at these window positions (in pixels, pixel centres
// at half units) that may cover a pixel centre. Errs on the side of "covers": a centre within a
// small margin of an edge counts for both sides, and a quad wider than a few pixels, or with a
// corner that is not a finite number, keeps both halves without looking further.
QuadHalves HalvesCoveringPixels(const std::array<Vec2, 4>& corners);

// What a camera-facing square lights, and whether the driver must clip it.
struct BillboardCover {
    QuadHalves halves = kBothHalves;
    // It reaches past (or up to) an edge of the view or its near or far plane. A software
    // driver clips a whole run of triangles the slow way when any one of them needs it.
    bool clipped = true;
};

// The same for camera-facing squares: centre +- right +- up times half the size, corners in the
// order top-left, top-right, bottom-right, bottom-left, seen through viewProj on a target of
// width x height pixels.
class BillboardCoverage {
  public:
    BillboardCoverage(const Mat4& viewProj, Vec3 right, Vec3 up, int width, int height);
    BillboardCover Cover(Vec3 centre, float size) const;

  private:
    Mat4 viewProj_;
    Vec4 rightStep_, upStep_;  // the clip-space steps of the camera's axes
    Vec2 halfScreen_;
    bool upright_ = false;
};

}  // namespace engine
