// What a camera contributes to a frame: where it is, where it looks, its lens and its clear
// colour. The frame is left-handed: x right, y up, z forward; the camera looks down its local +z.
#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct CameraParams {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    // When set, used as the world-to-camera matrix instead of position and rotation (same
    // convention: camera space x right, y up, +z forward).
    std::optional<Mat4> viewMatrixOverride;
    Color clearColor{0, 0, 0, 1};  // a frame with no camera (the first, before a scene starts) is black

    Mat4 ViewMatrix() const;
    // Perspective projection to OpenGL clip space for a width / height aspect.
    Mat4 ProjectionMatrix(float aspect) const;
    // Viewport position of a world point: x and y in 0..1 from the bottom-left, z the distance
    // in front of the camera (negative behind it).
    Vec3 WorldToViewportPoint(Vec3 world, float aspect) const;
};

}  // namespace engine
