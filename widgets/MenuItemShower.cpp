/*
 * Show and Close each run a scale tween and an alpha tween together. Switching off takes two
 * stages: the end of Close's fade starts a sequence, and that sequence deactivates the object
 * after a short wait. Each new call cancels a waiting sequence before it starts its tweens.
 */
#include "widgets/MenuItemShower.h"

#include "core/MainManager.h"
#include "core/MenuGlobals.h"
#include "engine/core/GameObject.h"
#include "widgets/WidgetTweenOptions.h"

void MenuItemShower::Start() { Initialise(); }

void MenuItemShower::Initialise() {
    if (initialised_) return;
    initialised_ = true;
    if (startDeactive) gameObject().SetActive(false);
}

void MenuItemShower::Show(float delay, bool activateFirst, bool blockButtons) {
    // Must come before the activation below, since on a first call startDeactive switches the
    // object off here.
    Initialise();
    // A Close whose fade has ended may still be waiting to switch the object off; the bubble
    // shown again must stay on.
    StopAllSequences();
    if (activateFirst) gameObject().SetActive(true);
    if (blockButtons) MenuGlobals.BlockButtons();
    // Each Show grows from outScale, even when the bubble is already up; alpha instead continues
    // from its current value.
    transform().localScale = outScale;
    engine::Tween::Scale(gameObject(), inScale, WidgetTweenOptions(delay, engine::Ease::InOutQuad));
    engine::Tween::Alpha(gameObject(), inAlpha, WidgetTweenOptions(delay, engine::Ease::InOutQuad));
}

void MenuItemShower::Close(float delay, bool deactivateLater) {
    Initialise();
    StopAllSequences();  // the last call wins
    deactivateLater_ = deactivateLater;
    auto faded = [self = engine::Handle<MenuItemShower>(this)] {
        if (self && self->deactivateLater_) self->StartSequence(self->DeactivateSoon());
    };
    engine::Tween::Scale(gameObject(), outScale, WidgetTweenOptions(delay, engine::Ease::InOutQuad));
    // Only the alpha tween carries the callback, so one Close starts at most one switch-off wait.
    engine::Tween::Alpha(gameObject(), outAlpha, WidgetTweenOptions(delay, engine::Ease::InOutQuad, faded));
}

void MenuItemShower::SetPosition(const engine::Vec3& world) {
    Initialise();
    transform().SetPosition(world);
}

engine::Sequence MenuItemShower::DeactivateSoon() {
    co_await engine::WaitSummedSeconds(kDeactivateAfter, &MainManager::SmartRealTime);
    gameObject().SetActive(false);
}
