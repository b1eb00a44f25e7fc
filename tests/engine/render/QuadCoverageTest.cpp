/*
 * Checks which of a quad's two triangles can be dropped because they light no pixel centre. An
 * independent oracle recomputes the lit centres in doubles and is run against fixed cases,
 * thousands of random quads, and billboards projected through a test camera. It fails when a lit
 * half is dropped but accepts a half kept needlessly, so exact expectations and counts of dropped
 * halves guard that other side. The last test looks at when a billboard is reported as clipped by
 * the view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <random>
#include <string>

#include "engine/render/QuadCoverage.h"

namespace {

using engine::BillboardCoverage;
using engine::HalvesCoveringPixels;
using engine::QuadHalves;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using Quad = std::array<Vec2, 4>;

// The rasteriser's rule, worked out in doubles: a pixel centre on or inside all three edges.
bool CentreIn(Vec2 a, Vec2 b, Vec2 c, double px, double py) {
    // Cross product of the edge with the vector to the point: positive when the point lies left of
    // the edge with y up, zero when it lies on it.
    auto side = [](Vec2 from, Vec2 to, double x, double y) {
        return (double(to.x) - from.x) * (y - from.y) - (double(to.y) - from.y) * (x - from.x);
    };
    const double s0 = side(a, b, px, py), s1 = side(b, c, px, py), s2 = side(c, a, px, py);
    // Either winding passes, so mirrored quads need no special case. Zero counts as inside, so a
    // centre on the shared diagonal belongs to both halves, where a GPU would give it to one.
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

// Every half that lights a pixel centre of the quad's neighbourhood must be kept.
void ExpectKeepsEveryLitHalf(const Quad& q, QuadHalves halves) {
    float x0 = q[0].x, x1 = x0, y0 = q[0].y, y1 = y0;
    for (const Vec2& c : q)
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    // One pixel more on each side than the bounds need, so a centre near the edge is still tried.
    // The corners must be finite, since converting NaN to int is undefined.
    for (int j = int(std::floor(y0)) - 1; j <= int(std::ceil(y1)) + 1; ++j)
        for (int i = int(std::floor(x0)) - 1; i <= int(std::ceil(x1)) + 1; ++i) {
            const double px = i + 0.5, py = j + 0.5;
            // The halves share the diagonal from corner 0 to corner 2: the first takes in corner
            // 1, the second corner 3.
            if (CentreIn(q[0], q[1], q[2], px, py)) {
                EXPECT_TRUE(halves & engine::kFirstHalf) << "first half lights pixel " << i << "," << j;
            }
            if (CentreIn(q[0], q[2], q[3], px, py)) {
                EXPECT_TRUE(halves & engine::kSecondHalf) << "second half lights pixel " << i << "," << j;
            }
        }
}

// Corners top-left, top-right, bottom-right, bottom-left of an upright box (window y up).
Quad Box(float x0, float y0, float x1, float y1) { return {Vec2{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}; }

TEST(QuadCoverage, KeepsTheHalvesWhoseSideOfTheDiagonalHoldsAPixelCentre) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Quad quad;
        QuadHalves halves;
    };
    // Centres lie at .5. For the box from (10.3, 20.3) to (11.3, 21.3) the one centre inside is
    // (10.5, 20.5); the diagonal is x + y = 31.6 and the centre sums to 31.0, so it falls on
    // corner 3's side, the second half. At 3e7 floats are 2 apart, so the half-pixel box collapses
    // to no width, and both halves are expected although no centre is hit.
    const Case cases[] = {
        {"under a pixel, between centres", Box(10.05f, 20.05f, 10.45f, 20.45f), engine::kNoHalf},
        {"a pixel across, centred on one: on the diagonal", Box(10, 20, 11, 21), engine::kBothHalves},
        {"the centre below the diagonal", Box(10.3f, 20.3f, 11.3f, 21.3f), engine::kSecondHalf},
        {"the centre above the diagonal", Box(9.7f, 19.7f, 10.7f, 20.7f), engine::kFirstHalf},
        {"a centre just outside the left edge still counts", Box(10.51f, 20, 11.01f, 21),
         engine::kSecondHalf},
        {"two centres, one each side", Box(10.2f, 20.2f, 11.8f, 20.8f), engine::kBothHalves},
        {"mirrored: corner 0 at the top right",
         Quad{Vec2{11.1f, 21.3f}, {10.1f, 21.3f}, {10.1f, 20.3f}, {11.1f, 20.3f}}, engine::kSecondHalf},
        {"turned, the centre on corner 1's side",
         Quad{Vec2{10.3f, 21.2f}, {11.0f, 20.5f}, {10.3f, 19.8f}, {9.6f, 20.5f}}, engine::kFirstHalf},
        {"turned, centres only in the corners of its box",
         Quad{Vec2{10, 20.7f}, {10.7f, 20}, {10, 19.3f}, {9.3f, 20}}, engine::kNoHalf},
        {"wider than a few pixels", Box(10, 20, 30, 21), engine::kBothHalves},
        {"far off any screen", Box(3e7f, 20, 3e7f + 0.5f, 20.5f), engine::kBothHalves},
        {"a corner not a number", Quad{Vec2{nan, 20}, {11, 20}, {11, 21}, {10, 21}}, engine::kBothHalves},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QuadHalves halves = HalvesCoveringPixels(c.quad);
        EXPECT_EQ(int(halves), int(c.halves));
        // The oracle's pixel loop cannot take its bounds from a NaN corner, so that case rests on
        // the exact comparison alone.
        if (!std::isnan(c.quad[0].x)) ExpectKeepsEveryLitHalf(c.quad, halves);
    }
}

TEST(QuadCoverage, NeverLeavesOutAHalfThatLightsAPixel) {
    // A fixed seed repeats the same quads on each run, so the quad number in a failure's trace can
    // be found again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 64), size(0.05f, 5), turn(0, 6.2831853f);
    int none = 0, one = 0;
    for (int n = 0; n < 4000; ++n) {
        const Vec2 mid{place(random), place(random)};
        const Vec2 half = Vec2(size(random), size(random)) * 0.5f;
        // Half of them upright, the rest turned (a camera rolled or a quad in perspective).
        const float a = n % 2 == 0 ? 0.0f : turn(random);
        // Unit axes of the turned quad, up being across turned a quarter counterclockwise. Both
        // branches below yield the corner order of Box, which decides which half is the first.
        const Vec2 across{std::cos(a), std::sin(a)}, up{-across.y, across.x};
        Quad q;
        if (a == 0)
            q = Box(mid.x - half.x, mid.y - half.y, mid.x + half.x, mid.y + half.y);
        else
            q = {mid - across * half.x + up * half.y, mid + across * half.x + up * half.y,
                 mid + across * half.x - up * half.y, mid - across * half.x - up * half.y};
        SCOPED_TRACE("quad " + std::to_string(n));
        const QuadHalves halves = HalvesCoveringPixels(q);
        // The oracle would also pass if nothing were ever dropped; these tallies show that
        // dropping really happens.
        none += halves == engine::kNoHalf;
        one += halves == engine::kFirstHalf || halves == engine::kSecondHalf;
        ExpectKeepsEveryLitHalf(q, halves);
    }
    // Small quads are common enough here that a test keeping every half would show.
    EXPECT_GT(none, 200);
    EXPECT_GT(one, 200);
}

// A camera at the origin looking along +z, as the renderer's perspective has it, on 640 x 360.
struct Camera {
    // The view matrix is kept apart from the product because the billboard axes are read from its
    // rows.
    glm::mat4 view, viewProj;
    Vec3 right, up;
    int width = 640, height = 360;

    explicit Camera(float rollDegrees, float mirror = 1) {
        const glm::mat4 roll = glm::rotate(glm::mat4(1), glm::radians(rollDegrees), Vec3(0, 0, 1));
        // The mirror is applied after the roll is undone, so it flips the picture left to right in
        // view space whatever the roll.
        view = glm::scale(glm::mat4(1), Vec3(mirror, 1, 1)) * glm::inverse(roll);
        viewProj =
            glm::perspectiveLH_NO(glm::radians(60.0f), float(width) / float(height), 0.3f, 1000.0f) * view;
        // glm indexes by column first, so these are rows 0 and 1 of the view: the world directions
        // that end up as screen right and up. With mirror -1 the row changes sign too, so right
        // still points to the right on screen.
        right = {view[0][0], view[1][0], view[2][0]};
        up = {view[0][1], view[1][1], view[2][1]};
    }
    // The window position of a world point as the vertex program and viewport put it.
    Vec2 Window(Vec3 world) const {
        // Dividing by w needs a point in front of the camera; callers here use depths of 5 to 60.
        // The middle of the view, 0 after the division, lands at (320, 180).
        const Vec4 clip = viewProj * Vec4(world, 1);
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(float(width), float(height));
    }
};

TEST(QuadCoverage, ABillboardKeepsEveryHalfThatLightsAPixelWhateverTheCamera) {
    struct Case {
        const char* what;
        float roll, mirror;
    };
    const Case cases[] = {{"plain", 0, 1}, {"rolled", 25, 1}, {"mirrored", 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Camera camera(c.roll, c.mirror);
        const BillboardCoverage coverage(camera.viewProj, camera.right, camera.up, camera.width,
                                         camera.height);
        // Seeded anew for each camera, so all three are given the same billboards.
        std::mt19937 random(3);
        // A world unit at depth d spans about 312 / d pixels, so these billboards run from about
        // 0.03 to 5 pixels across, around the sizes where a half can miss each centre.
        std::uniform_real_distribution<float> across(-4, 4), depth(5, 60), size(0.005f, 0.08f);
        int none = 0;
        for (int n = 0; n < 1500; ++n) {
            const Vec3 at{across(random), across(random), depth(random)};
            const float s = size(random);
            const Vec3 r = camera.right * (s * 0.5f), u = camera.up * (s * 0.5f);
            // The same corner order as Box, built from the axes given to the coverage object, so
            // its first and second half mean the same triangles as the oracle's.
            const Quad onScreen{camera.Window(at - r + u), camera.Window(at + r + u),
                                camera.Window(at + r - u), camera.Window(at - r - u)};
            SCOPED_TRACE("drop " + std::to_string(n));
            const QuadHalves halves = coverage.Cover(at, s).halves;
            none += halves == engine::kNoHalf;
            ExpectKeepsEveryLitHalf(onScreen, halves);
        }
        EXPECT_GT(none, 100);
    }
}

// The driver clips what reaches past the view's sides or its near and far planes; a billboard
// at or behind the camera is left wholly to it.
TEST(QuadCoverage, ABillboardIsClippedWhenItReachesPastTheViewsEdge) {
    struct Case {
        const char* what;
        float roll;
        Vec3 at;
        float size;
        // When bothHalves is false the halves are not checked at all; it does not mean that one
        // must be dropped.
        bool clipped, bothHalves;
    };
    // At 10 units the view's edges lie 10.26 left and right of the middle and 5.77 above and below.
    const Case cases[] = {
        {"in the middle", 0, {0, 0, 10}, 0.05f, false, false},
        {"just inside the left edge", 0, {-10.2f, 0, 10}, 0.05f, false, false},
        {"across the left edge", 0, {-10.26f, 0, 10}, 0.05f, true, false},
        {"across the right edge", 0, {10.26f, 1, 10}, 0.05f, true, false},
        {"across the top", 0, {1, 5.77f, 10}, 0.05f, true, false},
        {"across the bottom", 0, {1, -5.77f, 10}, 0.05f, true, false},
        {"across the bottom, rolled camera", 25, {0, -5.77f, 10}, 1.5f, true, true},
        {"in the middle, rolled camera", 25, {0.3f, 0.2f, 10}, 0.05f, false, false},
        {"nearer than the near plane", 0, {0, 0, 0.2f}, 0.01f, true, true},
        {"beyond the far plane", 0, {0, 0, 1200}, 0.5f, true, false},
        {"at the camera", 0, {0, 0, 0}, 0.01f, true, true},
        {"behind the camera", 0, {0, 0, -2}, 0.01f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a 25 degree roll, a point 5.77 below the middle sits only about 5.23 down in the
        // view. The rolled edge case is therefore 1.5 in size: its lower side reaches 5.98, past
        // the edge at 5.77.
        const Camera camera(c.roll);
        const BillboardCoverage coverage(camera.viewProj, camera.right, camera.up, camera.width,
                                         camera.height);
        const engine::BillboardCover cover = coverage.Cover(c.at, c.size);
        EXPECT_EQ(cover.clipped, c.clipped);
        if (c.bothHalves) {
            EXPECT_EQ(int(cover.halves), int(engine::kBothHalves));
        }
    }
}

}  // namespace
