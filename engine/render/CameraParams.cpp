/*
 * Builds the view and projection matrices and uses both to place world points in the viewport.
 */
#include "engine/render/CameraParams.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 CameraParams::ViewMatrix() const {
    if (viewMatrixOverride) return *viewMatrixOverride;
    const Mat4 cameraToWorld = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
    return glm::inverse(cameraToWorld);
}

Mat4 CameraParams::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 CameraParams::WorldToViewportPoint(Vec3 world, float aspect) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix(aspect) * view;
    // A point level with the camera has w 0 and cannot be divided, so it gets the viewport centre.
    if (clip.w == 0) return {0.5f, 0.5f, view.z};
    const Vec2 ndc = Vec2(clip) / clip.w;
    // Maps -1..1 to 0..1, so -1 becomes 0 and 0 becomes 0.5.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

}  // namespace engine
