// What counts as outside a camera's view: boxes placed by a world matrix (turned, mirrored,
// round the camera) and spheres, each a little inside and a little outside an edge, so a test
// that leaves out something the player would see fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/CameraParams.h"
#include "engine/render/ViewFrustum.h"

namespace {

using engine::Bounds;
using engine::Mat4;
using engine::Vec3;

constexpr float kAspect = 16.0f / 9;

// A camera at the origin looking down +z, 60 degrees high, seeing from 0.3 to 100.
engine::ViewFrustum CameraView() {
    engine::CameraParams camera;
    camera.fieldOfView = 60;
    camera.nearClip = 0.3f;
    camera.farClip = 100;
    return engine::ViewFrustum(camera.ProjectionMatrix(kAspect) * camera.ViewMatrix());
}

// How far the view reaches to the right and up at a distance ahead.
float HalfWidthAt(float z) { return z * std::tan(glm::radians(30.0f)) * kAspect; }
float HalfHeightAt(float z) { return z * std::tan(glm::radians(30.0f)); }

Mat4 At(Vec3 p) { return glm::translate(Mat4(1), p); }

TEST(ViewFrustum, ABoxIsOutsideOnlyWhenNoPartOfItCanBeSeen) {
    const engine::ViewFrustum view = CameraView();
    const Bounds unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    const float edge = HalfWidthAt(20), top = HalfHeightAt(20);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Bounds box;
        Mat4 world;
        bool outside;
    };
    const Case cases[] = {
        {"straight ahead", unit, At({0, 0, 20}), false},
        {"behind the camera", unit, At({0, 0, -5}), true},
        {"beyond the far plane", unit, At({0, 0, 101}), true},
        {"its far face past the far plane", unit, At({0, 0, 100.3f}), false},
        {"just inside the near plane", unit, At({0, 0, -0.1f}), false},
        // The edges lean out with distance: the box's far face decides.
        {"overlapping the right edge", unit, At({edge + 0.4f, 0, 20}), false},
        {"just past the right edge", unit, At({edge + 1.2f, 0, 20}), true},
        {"overlapping the left edge", unit, At({-edge - 0.4f, 0, 20}), false},
        {"just past the left edge", unit, At({-edge - 1.2f, 0, 20}), true},
        {"overlapping the top", unit, At({0, top + 0.4f, 20}), false},
        {"just above the top", unit, At({0, top + 0.9f, 20}), true},
        {"just below the bottom", unit, At({0, -top - 0.9f, 20}), true},
        {"the camera inside it (the road part it rides on)", Bounds{{-10, -1, -50}, {10, 1, 50}}, Mat4(1),
         false},
        {"a box off the centre of its mesh", Bounds{{-1, -1, 29}, {1, 1, 31}}, At({0, 0, -10}), false},
        {"that box moved behind the camera", Bounds{{-1, -1, 29}, {1, 1, 31}}, At({0, 0, -40}), true},
        // A long rail whose centre is far to the right, turned to cross in front of the camera.
        {"a turned rail crossing the view", Bounds{{-0.1f, -0.1f, -40}, {0.1f, 0.1f, 40}},
         At({45, 0, 20}) * glm::rotate(Mat4(1), glm::radians(-45.0f), Vec3(0, 1, 0)), false},
        {"the rail along the right side", Bounds{{-0.1f, -0.1f, -40}, {0.1f, 0.1f, 40}}, At({80, 0, 30}),
         true},
        {"mirrored ahead", unit, At({0, 0, 20}) * glm::scale(Mat4(1), Vec3(-2, 1, 1)), false},
        {"mirrored past the right edge", unit, At({edge + 1.8f, 0, 20}) * glm::scale(Mat4(1), Vec3(-2, 1, 1)),
         true},
        {"a broken matrix is drawn", unit, Mat4(nan), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(view.BoxOutside(c.box, c.world), c.outside);
    }
}

TEST(ViewFrustum, ASphereIsOutsideOnlyWhenAllOfItIsBeyondOneEdge) {
    const engine::ViewFrustum view = CameraView();
    // The right edge's plane at 20 ahead, measured square to it.
    const float edge = HalfWidthAt(20);
    const float lean = std::cos(std::atan(edge / 20));
    struct Case {
        const char* what;
        Vec3 centre;
        float radius;
        bool outside;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 20}, 0.05f, false},
        {"behind the camera", {0, 0, -1}, 0.05f, true},
        {"behind, but reaching past the near plane", {0, 0, -1}, 1.5f, false},
        {"its centre past the right edge, the rest in view", {edge + 0.1f, 0, 20}, 0.2f, false},
        {"wholly past the right edge", {edge + 0.3f / lean, 0, 20}, 0.2f, true},
        {"its centre past the top, the rest in view", {0, HalfHeightAt(20) + 0.1f, 20}, 0.2f, false},
        {"beyond the far plane", {0, 0, 100.5f}, 0.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(view.SphereOutside(c.centre, c.radius), c.outside);
    }
}

}  // namespace
