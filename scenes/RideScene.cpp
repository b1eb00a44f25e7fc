#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "scenes/RideSceneBike.h"
#include "scenes/RideSceneWorld.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneKit.h"

void BuildRideScene(engine::Scene& scene) {
    scenekit::AddCamera(scene, {0.45f, 0.6f, 0.8f, 1});
    scenekit::AddUiRoot(scene);
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
    AddRideWorld(scene);
    AddRideBike(scene);
}
