/*
 * Builds the loading screen: a camera, the loading text with its dots, a progress bar and a
 * drive-safely line. The widgets are made first and then handed to the SceneLoader, which gets
 * pointers to the ones it drives.
 */
#include "core/LanguageHelper.h"
#include "core/SceneLoader.h"
#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ProgressBar.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneKit.h"

void BuildLoadingScene(engine::Scene& scene) {
    scenekit::AddCamera(scene, {0.06f, 0.07f, 0.09f, 1});
    auto* ui = scenekit::AddUiRoot(scene);
    auto* loading =
        scenekit::AddLabel(*ui, "LoadingLabel", LanguageHelper::GetTextFromKey("Loading"), 36, {0, -180});
    // The widget is narrowed to the printed text, whose width depends on the language; the height
    // stays.
    loading->size = {loading->printedSize().x, loading->size.y};
    // Starts empty, with left alignment and a fixed width of 80, so added dots grow to the right
    // without shifting those already there.
    auto* dots = scenekit::AddLabel(*ui, "LoadingDots", "", 36, {0, -180}, engine::TextAlignment::Left);
    dots->size = {80, dots->size.y};

    auto* barObject = ui->AddChild("Progress");
    auto* bar = barObject->AddComponent<engine::ProgressBar>();
    bar->size = {800, 16};
    bar->backgroundSprite = "bar_fill";  // the same pill as the fill, in a dim grey
    bar->foregroundSprite = "bar_fill";
    bar->color = {0.3f, 0.32f, 0.36f, 1};
    bar->foregroundColor = {0.95f, 0.55f, 0.15f, 1};
    barObject->transform().localPosition = {0, -240, 0};

    auto* driveLabel =
        scenekit::AddLabel(*ui, "DriveSafely", LanguageHelper::GetTextFromKey("DriveSafely"), 32, {0, 120});

    auto* loader = scene.CreateObject("SceneLoader")->AddComponent<SceneLoader>();
    loader->lblLoading = loading;
    loader->lblPoint = dots;
    loader->sldProgress = bar;
    loader->lblDrifeSafelyObj = &driveLabel->gameObject();
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
}
