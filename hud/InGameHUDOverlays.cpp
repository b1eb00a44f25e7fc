// The HUD's short-lived effects: the rising pop-up texts of close overtakes, time bonuses and
// checkpoints (five label slots used in turn, each with its seconds unit), and the blood and
// cracked-glass overlays of a crash with their fade.
#include <algorithm>

#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "hud/InGameHUDManager.h"

namespace {

constexpr float kParkedY = 5000;      // local y of an idle pop-up, out of view
constexpr float kSideX = 215;         // Left and Right pop-ups
constexpr float kBottomY = -280;      // a pop-up that starts low on the screen
constexpr float kSecondsDrop = 8;     // the unit sits a little lower than the text
constexpr float kSecondsGap = 3;      // between the text's right edge and the unit
constexpr float kRiseDistance = 140;  // local units a pop-up rises
constexpr float kSlowDownBelow = 80;  // remaining distance where it starts to slow
constexpr float kRiseSpeed = 0.4f;    // world units per second
constexpr float kMinRiseSpeed = 0.1f;
constexpr float kRiseDeceleration = 0.4f;
constexpr float kAlphaPerUnit = 0.0071f;  // alpha = remaining distance x this
constexpr float kOverlayAlpha = 0.8f;     // a crash overlay's alpha when it appears

void HideOverlay(const engine::Handle<engine::Widget>& overlay) {
    if (!overlay) return;
    overlay->SetAlpha(0);
    overlay->gameObject().SetActive(false);
}

// Picks one overlay of a non-empty list, shows it at full crash alpha and returns its index.
int ShowRandomOverlay(const std::vector<engine::Handle<engine::Widget>>& overlays) {
    if (overlays.empty()) return -1;
    const int index = engine::Random::Range(0, static_cast<int>(overlays.size()));
    if (const auto& overlay = overlays[index]) {
        overlay->SetAlpha(kOverlayAlpha);
        overlay->gameObject().SetActive(true);
    }
    return index;
}

// One physics step of an overlay's fade; the timer stops once it has run its time.
void FadeOverlay(const std::vector<engine::Handle<engine::Widget>>& overlays, int index, float& timer,
                 float maxTime, float dt) {
    if (index < 0 || index >= static_cast<int>(overlays.size()) || timer >= maxTime) return;
    timer += dt;
    if (const auto& overlay = overlays[index])
        overlay->SetAlpha(kOverlayAlpha * (1 - std::min(1.0f, maxTime > 0 ? timer / maxTime : 1.0f)));
}

}  // namespace

void InGameHUDManager::ResetOverlays() {
    for (const auto* list : {&bloodSplatters, &glassBreakers})
        for (const auto& overlay : *list) HideOverlay(overlay);
    for (int i = 0; i < 5; ++i) {
        if (closeCallTexts[i]) closeCallTexts[i]->text.clear();
        if (lblSecondsTexts[i]) lblSecondsTexts[i]->text = LanguageHelper::GetFirstLetterOfSecondText();
        CloseCallFinished(closeCallTransforms[i]);
        CloseCallFinished(lblSecondsTransforms[i]);
        closeCallRises_[i].running = secondsRises_[i].running = false;
    }
}

void InGameHUDManager::InitializeCrashEffects() {
    for (const auto* list : {&bloodSplatters, &glassBreakers})
        for (const auto& overlay : *list)
            if (overlay) overlay->gameObject().SetActive(false);
    isCrashEffectsInitialized = true;
}

// --- pop-ups

void InGameHUDManager::AnimateCloseCall(engine::Color ccColor, const std::string& ccText,
                                        CloseCallLocation ccl, bool startAtBottom, bool hasSecondsText) {
    const int slot = (curCloseCallTextNo + 1) % 5;
    curCloseCallTextNo = slot;
    const auto& label = closeCallTexts[slot];
    const auto& where = closeCallTransforms[slot];
    if (!label || !where) return;

    label->text = ccText;
    label->color = engine::Color::White();
    label->gradientTop = ccColor;
    const float x = ccl == CloseCallLocation::Left ? -kSideX : ccl == CloseCallLocation::Right ? kSideX : 0;
    const float y = startAtBottom ? kBottomY : 0;
    where->transform().localPosition = {x, y, 0};
    StartRise(slot, false);

    const auto& unit = lblSecondsTexts[slot];
    const auto& unitWhere = lblSecondsTransforms[slot];
    if (!unit || !unitWhere) return;
    if (!hasSecondsText) {
        // The slot's earlier unit would rise on beside a text that is no longer there.
        secondsRises_[slot].running = false;
        CloseCallFinished(unitWhere);
        return;
    }
    unit->color = engine::Color::White();
    unit->gradientTop = ccColor;
    const float w = label->printedSize().x;
    unitWhere->transform().localPosition = {x + w / 2 + kSecondsGap, y - kSecondsDrop, 0};
    StartRise(slot, true);
}

void InGameHUDManager::StartRise(int slot, bool seconds) {
    const TransformRef& where = seconds ? lblSecondsTransforms[slot] : closeCallTransforms[slot];
    const auto& label = seconds ? lblSecondsTexts[slot] : closeCallTexts[slot];
    // One rise per widget: starting again replaces the old one, which would otherwise move it
    // twice as fast and park it early at its lower goal.
    CloseCallRise& rise = seconds ? secondsRises_[slot] : closeCallRises_[slot];
    rise = {true, kRiseSpeed, kRiseDistance, where->transform().localPosition.y + kRiseDistance};
    MoveCloseCall(where, label, rise);  // the first frame of it runs now
}

void InGameHUDManager::UpdateCloseCallRises() {
    for (int i = 0; i < 5; ++i) {
        if (closeCallRises_[i].running)
            MoveCloseCall(closeCallTransforms[i], closeCallTexts[i], closeCallRises_[i]);
        if (secondsRises_[i].running)
            MoveCloseCall(lblSecondsTransforms[i], lblSecondsTexts[i], secondsRises_[i]);
    }
}

void InGameHUDManager::MoveCloseCall(const TransformRef& ccTransform,
                                     const engine::Handle<engine::Label>& ccWowText, CloseCallRise& rise) {
    if (!ccTransform) {
        rise.running = false;
        return;
    }
    const float dt = engine::Time::deltaTime;
    if (rise.remaining < kSlowDownBelow)
        rise.speed = std::max(kMinRiseSpeed, rise.speed - kRiseDeceleration * dt);
    if (rise.remaining < 1) {
        CloseCallFinished(ccTransform);
        rise.running = false;
        return;
    }
    engine::Transform& t = ccTransform->transform();
    t.SetPosition(t.position() + t.up() * (rise.speed * dt));
    rise.remaining = std::max(0.0f, rise.goal - t.localPosition.y);
    if (ccWowText) ccWowText->color.a = rise.remaining * kAlphaPerUnit;
}

void InGameHUDManager::CloseCallFinished(const TransformRef& wowTransform) {
    if (!wowTransform) return;
    wowTransform->transform().localPosition.y = kParkedY;
}

// --- crash overlays

void InGameHUDManager::HideCrashOverlays() {
    if (activeBloodSplatterIndex >= 0 && activeBloodSplatterIndex < static_cast<int>(bloodSplatters.size()))
        HideOverlay(bloodSplatters[activeBloodSplatterIndex]);
    if (activeGlassBreakerIndex >= 0 && activeGlassBreakerIndex < static_cast<int>(glassBreakers.size()))
        HideOverlay(glassBreakers[activeGlassBreakerIndex]);
}

void InGameHUDManager::StartCrashEffect() {
    MenuGlobals.BlockButtons();
    // The last crash's pictures would otherwise stay frozen at the alpha their fade had reached.
    HideCrashOverlays();
    if (Globals.showBloodEffects) {
        activeBloodSplatterIndex = ShowRandomOverlay(bloodSplatters);
        bloodSplatterTimer = 0;
    }
    activeGlassBreakerIndex = ShowRandomOverlay(glassBreakers);
    glassBreakerTimer = 0;
}

void InGameHUDManager::HandleCrashEffects() {
    const float dt = engine::Time::fixedDeltaTime;
    if (Globals.showBloodEffects)
        FadeOverlay(bloodSplatters, activeBloodSplatterIndex, bloodSplatterTimer, maxBloodSplatterTime, dt);
    FadeOverlay(glassBreakers, activeGlassBreakerIndex, glassBreakerTimer, maxGlassBreakerTime, dt);
}
