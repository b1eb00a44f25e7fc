#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneBuilders.h"

void BuildRideScene(engine::Scene& scene) {
    scene.CreateObject("UI Root");
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
}
