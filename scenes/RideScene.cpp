/*
 * Assembles the ride scene by handing it to one builder after another. The camera comes first
 * because AddRideBike searches the scene for it and moves it to the rider's eye.
 */
#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "scenes/RideHudKit.h"
#include "scenes/RideSceneBike.h"
#include "scenes/RideSceneRules.h"
#include "scenes/RideSceneWeather.h"
#include "scenes/RideSceneWorld.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneKit.h"

void BuildRideScene(engine::Scene& scene) {
    scenekit::AddCamera(scene, {0.45f, 0.6f, 0.8f, 1});
    engine::GameObject* ui = scenekit::AddUiRoot(scene);
    BuildRideHud(*ui);
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
    AddRideRules(scene);
    AddRideWorld(scene);
    AddRideWeather(scene);
    AddRideBike(scene);
}
