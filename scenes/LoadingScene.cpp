#include "core/LanguageHelper.h"
#include "core/SceneLoader.h"
#include "core/TakeScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "scenes/SceneBuilders.h"

void BuildLoadingScene(engine::Scene& scene) {
    auto* ui = scene.CreateObject("UI Root");
    auto* loading = ui->AddChild("LoadingLabel")->AddComponent<engine::Label>();
    loading->text = LanguageHelper::GetTextFromKey("Loading");
    loading->fontSize = 36;
    loading->transform().localPosition = {0, -180, 0};
    auto* dots = ui->AddChild("LoadingDots")->AddComponent<engine::Label>();
    dots->fontSize = 36;
    dots->pivot = {0, 0.5f};
    auto* bar = ui->AddChild("Progress")->AddComponent<engine::ProgressBar>();
    bar->size = {800, 24};
    bar->transform().localPosition = {0, -240, 0};
    auto* driveSafely = ui->AddChild("DriveSafely");
    auto* driveLabel = driveSafely->AddComponent<engine::Label>();
    driveLabel->text = LanguageHelper::GetTextFromKey("DriveSafely");
    driveLabel->fontSize = 28;
    driveSafely->transform().localPosition = {0, 120, 0};

    auto* loader = scene.CreateObject("SceneLoader")->AddComponent<SceneLoader>();
    loader->lblLoading = loading;
    loader->lblPoint = dots;
    loader->sldProgress = bar;
    loader->lblDrifeSafelyObj = driveSafely;
    scene.CreateObject("Screenshot")->AddComponent<TakeScreenshot>();
}
