#include "core/LogoManager.h"
#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneKit.h"

void BuildLogoScene(engine::Scene& scene) {
    scenekit::AddCamera(scene, engine::Color::Black());
    auto* ui = scenekit::AddUiRoot(scene);
    // The maker's logo: a ring with the name under it; the whole group fades with the sprite.
    auto* logo = scenekit::AddSprite(*ui, "Logo", "ring", {220, 220}, {0, 60}, {1, 1, 1, 0});
    scenekit::AddSprite(logo->gameObject(), "LogoMark", "play", {90, 90}, {8, 0}, {0.95f, 0.55f, 0.15f, 1});
    scenekit::AddLabel(logo->gameObject(), "LogoName", "OMBRELUX", 64, {0, -180});
    scenekit::AddLabel(logo->gameObject(), "LogoGames", "GAMES", 28, {0, -235});

    auto* manager = scene.CreateObject("LogoManager")->AddComponent<LogoManager>();
    manager->imgOmbrelux = logo;
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
}
