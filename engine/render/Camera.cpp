#include "engine/render/Camera.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"

namespace engine {

CameraParams Camera::Params() const {
    CameraParams p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    p.fieldOfView = fieldOfView;
    p.nearClip = nearClip;
    p.farClip = farClip;
    p.viewMatrixOverride = worldToCameraMatrix;
    p.clearColor = backgroundColor;
    return p;
}

Camera* Camera::main() {
    // Walked without a list: the ride asks for the main camera while riding.
    Camera* best = nullptr;
    ForEachObjectOfType<Camera>([&](Camera* c) {
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    });
    return best;
}

}  // namespace engine
