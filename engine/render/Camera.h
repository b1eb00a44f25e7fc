// A camera of the scene: lens, clip planes, clear colour and an optional view-matrix override.
// The enabled camera with the highest depth draws the frame.
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraParams.h"

namespace engine {

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int depth = 0;
    std::optional<Mat4> worldToCameraMatrix;  // overrides the transform when set

    CameraParams Params() const;
    // The enabled camera with the highest depth in the loaded scenes, or nullptr.
    static Camera* main();
};

}  // namespace engine
