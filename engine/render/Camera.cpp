#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Every camera alive in the process, whatever its scene: a ride asks for the main camera several
// times a frame, and a walk of the whole scene each time cost more than the rest of its frame.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// The camera would be met by a walk of the loaded scenes of the current engine.
bool InLoadedScene(const Camera& c, Engine& engine) {
    if (!c.isActiveAndEnabled()) return false;
    const GameObject* o = &c.gameObject();
    for (; o->parent(); o = o->parent())
        if (!o->activeSelf()) return false;
    if (!o->activeSelf() || o->isDestroyRequested()) return false;
    const Scene* scene = o->scene();
    bool loaded = false;
    engine.ForEachLoadedScene([&](Scene& s) { loaded = loaded || (&s == scene && s.isLoaded()); });
    if (!loaded) return false;
    const auto& roots = scene->roots();
    return std::any_of(roots.begin(), roots.end(), [&](const auto& root) { return root.get() == o; });
}

// The walk itself: the first camera of the highest depth in scene order.
Camera* WalkForMain() {
    Camera* best = nullptr;
    ForEachObjectOfType<Camera>([&](Camera* c) {
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    });
    return best;
}
}  // namespace

Camera::Camera() { LiveCameras().push_back(this); }

Camera::~Camera() {
    auto& cameras = LiveCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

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
    Engine& engine = Engine::Current();
    Camera* best = nullptr;
    bool tied = false;
    for (Camera* c : LiveCameras()) {
        if (!InLoadedScene(*c, engine)) continue;
        if (!best || c->depth > best->depth) {
            best = c;
            tied = false;
        } else if (c->depth == best->depth) {
            tied = true;
        }
    }
    // Cameras of one depth go by their place in the scenes, which only a walk knows.
    return tied ? WalkForMain() : best;
}

}  // namespace engine
