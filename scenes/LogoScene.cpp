#include "core/LogoManager.h"
#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "scenes/SceneBuilders.h"

void BuildLogoScene(engine::Scene& scene) {
    auto* ui = scene.CreateObject("UI Root");
    auto* logo = ui->AddChild("Logo")->AddComponent<engine::Sprite>();
    logo->spriteName = "logo";
    logo->size = {512, 256};
    logo->color = {1, 1, 1, 0};

    auto* manager = scene.CreateObject("LogoManager")->AddComponent<LogoManager>();
    manager->imgOmbrelux = logo;
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
}
