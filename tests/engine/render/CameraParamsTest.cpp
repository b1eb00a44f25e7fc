/*
 * Projects world points through a camera and checks where they land in the viewport: x and y are
 * 0.5 at the centre and grow to the right and upwards, and z is the distance ahead of the camera.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CameraParams.h"

namespace {

using engine::CameraParams;
using engine::Vec3;

constexpr float kAspect = 16.0f / 9.0f;

TEST(CameraParams, LeftHandedViewPutsRightUpAndForwardWhereTheyBelong) {
    CameraParams cam;
    // Ten units behind the origin at height 1, so {0, 1, 0} lies straight ahead at depth 10.
    cam.position = {0, 1, -10};
    struct Case {
        const char* name;
        Vec3 world;
        bool right, up;  // expected side of the screen centre
    };
    const Vec3 centre = cam.WorldToViewportPoint({0, 1, 0}, kAspect);
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    const Case cases[] = {{"+x", {2, 1, 0}, true, false}, {"+y", {0, 3, 0}, false, true}};
    for (const Case& c : cases) {
        const Vec3 p = cam.WorldToViewportPoint(c.world, kAspect);
        EXPECT_EQ(p.x > 0.5f + 1e-4f, c.right) << c.name;
        EXPECT_EQ(p.y > 0.5f + 1e-4f, c.up) << c.name;
    }
    // This point is 10 units behind the camera, which the sign of z reveals.
    EXPECT_LT(cam.WorldToViewportPoint({0, 1, -20}, kAspect).z, 0);
}

TEST(CameraParams, RotationAndOverrideMoveTheView) {
    CameraParams cam;
    cam.rotation = engine::EulerToQuat({0, 90, 0});  // turn right: forward becomes +x
    const Vec3 p = cam.WorldToViewportPoint({5, 0, 0}, kAspect);
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.z, 5, 1e-4f);

    // The rotation set above is still in place; the depth of 3 comes from this translation.
    cam.viewMatrixOverride = glm::translate(engine::Mat4(1), Vec3(0, 0, 3));  // world moved 3 ahead
    EXPECT_NEAR(cam.WorldToViewportPoint({0, 0, 0}, kAspect).z, 3, 1e-4f);
}

}  // namespace
