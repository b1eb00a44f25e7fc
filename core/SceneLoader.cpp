/*
 * Starts the background load of the scene named in Globals and shows its progress. Start resets
 * the labels and the bar and launches the load as a sequence; from then on Update animates the
 * dots and copies the progress of the shared async operation to the bar.
 */
#include "core/SceneLoader.h"

#include "core/Globals.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {
constexpr float kDotSeconds = 0.2f;
constexpr float kDotGap = 5;
}  // namespace

void SceneLoader::Start() { StartSequence(LoadRequestedScene()); }

engine::Sequence SceneLoader::LoadRequestedScene() {
    lblLoadingTrans = lblLoading ? &lblLoading->transform() : nullptr;
    lblPointTrans = lblPoint ? &lblPoint->transform() : nullptr;
    if (auto* driveSafely = lblDrifeSafelyObj.Get()) driveSafely->SetActive(Globals.showDriveSafelyLabel);
    // Cleared only after the line above has read it, so later loading screens hide the label.
    Globals.showDriveSafelyLabel = false;
    pointCount = 0;
    if (auto* dots = lblPoint.Get()) dots->text.clear();
    if (auto* bar = sldProgress.Get()) bar->SetValue(0);
    async = engine::Engine::Current().LoadSceneAsync(Globals.sceneToBeLoaded);
    co_await engine::WaitUntil([this] { return !async || async->isDone; });
}

void SceneLoader::Update() {
    elapsedPointTime += engine::Time::deltaTime;
    if (elapsedPointTime > kDotSeconds) {
        if (lblPointTrans && lblLoadingTrans && lblLoading) {
            const engine::Vec3 at = lblLoadingTrans->localPosition;
            // Half the printed width reaches the text's right edge from its centre: at x 0 and
            // width 100 the dots sit at 55.
            lblPointTrans->localPosition = {at.x + lblLoading->printedSize().x / 2 + kDotGap, at.y, 0};
        }
        pointCount = (pointCount + 1) % 4;
        elapsedPointTime = 0;
        if (auto* dots = lblPoint.Get()) {
            // The count runs 1, 2, 3, 0, so the text grows to three dots and then empties.
            if (pointCount == 0)
                dots->text.clear();
            else
                dots->text += ".";
        }
    }
    if (async && !async->isDone)
        if (auto* bar = sldProgress.Get()) bar->SetValue(async->progress);
}
