#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "menu/MenuManager.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneKit.h"

void BuildMenuScene(engine::Scene& scene) {
    scenekit::AddCamera(scene, {0.1f, 0.12f, 0.16f, 1});
    scenekit::AddUiRoot(scene);
    scene.CreateObject("MenuManager")->AddComponent<MenuManager>();
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
}
