// Pause and resume, the two modal covers, the back key and leaving the ride.
#include <algorithm>

#include "core/ADManager.h"
#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/MenuGlobals.h"
#include "core/UtilityScenes.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/InGameHUDManager.h"
#include "ride/GameManager.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/MenuMessageManager.h"

namespace {
// At this rate a cover needs about 0.53 seconds to rise from 0 to 0.95, and about 0.56 to reach
// the full 1 used behind the results.
constexpr float kCoverFadePerSecond = 1.8f;
constexpr float kCoverAlpha = 0.95f;
constexpr float kResultsCoverAlpha = 1;

void EnableCover(const engine::Handle<engine::Sprite>& cover, bool enabled) {
    // The cover catches the presses meant for what lies beneath while it is up.
    if (cover) cover->catchesTouches = enabled;
}

// One cover's fade towards its target; it is switched off once it has faded away.
void FadeCover(const engine::Handle<engine::GameObject>& object, const engine::Handle<engine::Sprite>& sprite,
               bool raised, float maxAlpha, float dt) {
    if (!object || !sprite) return;
    const float current = sprite->alpha();
    // Both ends are clamped, whatever the step: from 0.02, a lowering step of 0.02 seconds gives
    // 0.02 - 0.036, held at 0. If the maximum falls from 1 to 0.95 while the cover is up, the
    // alpha drops there in one step.
    const float alpha = raised ? std::min(maxAlpha, current + kCoverFadePerSecond * dt)
                               : std::max(0.0f, current - kCoverFadePerSecond * dt);
    // An alpha of 0.001 or less counts as gone. A raised cover gains alpha from dt alone, so with
    // dt at zero a fully faded one would never be switched on.
    if (alpha > 0.001f) {
        if (!object->activeSelf()) object->SetActive(true);
        sprite->SetAlpha(alpha);
    } else if (object->activeSelf()) {
        object->SetActive(false);
        sprite->SetAlpha(alpha);
    }
}

void ClickSound() {
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
}
}  // namespace

// Only the target and the touch blocking change here; the visible fade follows in
// HandleModalBackgrounds. A lowered cover therefore stops catching presses at once, while it is
// still fading.
void InGameHUDManager::SetModalBackground1Enabled(bool enabled) {
    isModalBackgroundLevel1Active = enabled;
    EnableCover(modalBackgroundLevel1Script, enabled);
}

void InGameHUDManager::SetModalBackground2Enabled(bool enabled) {
    isModalBackgroundLevel2Active = enabled;
    EnableCover(modalBackgroundLevel2Script, enabled);
}

void InGameHUDManager::HandleModalBackgrounds(float dt) {
    FadeCover(modalBackgroundLevel1, modalBackgroundLevel1Script, isModalBackgroundLevel1Active,
              isPanelGameOverActive ? kResultsCoverAlpha : kCoverAlpha, dt);
    FadeCover(modalBackgroundLevel2, modalBackgroundLevel2Script, isModalBackgroundLevel2Active, kCoverAlpha,
              dt);
}

void InGameHUDManager::OnPauseButtonClicked() {
    ADManager::ShowYS();
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->SetClockTickVolume(0);
    ClickSound();
    if (GameStateManager.gameState == GameState::Finished || Utility::IsGamePaused() ||
        GameManager::Instance()->isOnFirstCountdown)
        return;
    PauseRide();
}

// Makes no checks of its own: both callers first rule out a ride that should not be paused. The
// flag set last is what lets OnContinueButtonClicked resume and what sends the back key there.
void InGameHUDManager::PauseRide() {
    Utility::PauseGame(true);
    SetModalBackground1Enabled(true);
    if (panelPauseTweener) panelPauseTweener->MoveIn(0, true, true);
    isPanelPauseActive = true;
}

// Unlike the pause button this ignores the input gate: the player is gone whatever they tapped
// last. A resume countdown is called off, or the ride would start again while they are away.
void InGameHUDManager::OnApplicationPause(bool paused) {
    if (!paused || GameStateManager.gameState != GameState::Running || isPanelPauseActive) return;
    if (GameManager::Instance()->isOnFirstCountdown) return;
    // The countdown is tested before the pause state, so it is called off even if the game still
    // counts as paused while it runs.
    if (isCountdownRunning_) {
        ++countdownGeneration_;
        isCountdownRunning_ = false;
        if (lblCountdown) lblCountdown->color.a = 0;
    } else if (Utility::IsGamePaused()) {
        return;  // another panel already holds the ride
    }
    if (auto* audio = AudioManager::Find()) audio->SetClockTickVolume(0);
    PauseRide();
}

void InGameHUDManager::OnContinueButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    // Only the pause panel's own press resumes: a second tap while it slides out would start a
    // second countdown.
    if (!isPanelPauseActive) return;
    ClickSound();
    StartCountdownAndRun();
    SetModalBackground1Enabled(false);
    if (panelPauseTweener) panelPauseTweener->MoveOut(0, false);
    // Clearing the flag closes the guard above against the next press, whether it comes from the
    // button or the back key.
    isPanelPauseActive = false;
}

void InGameHUDManager::OnHomeButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ADManager::ShowYS();
    // The click is started after StopAll, which could otherwise cut it short.
    if (auto* audio = AudioManager::Find()) audio->StopAll(true, true);
    ClickSound();
    PrepareToChangeScene(true);
}

void InGameHUDManager::OnRestartButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ADManager::ShowYS();
    ClickSound();
    PrepareToChangeScene(false);
}

void InGameHUDManager::OnNextMissionButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->StopAll(true, true);
    ClickSound();
    MenuGlobals.willOpenCareerMenu = true;
    PrepareToChangeScene(true);
}

void InGameHUDManager::OnLeaderboardsButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
}

void InGameHUDManager::PrepareToChangeScene(bool isMenu) { StartSequence(ChangeSceneSequence(isMenu)); }

// Presses are blocked first, so a second one cannot start another scene change. The screen is then
// covered before the short wait and the load.
engine::Sequence InGameHUDManager::ChangeSceneSequence(bool isMenu) {
    MenuGlobals.BlockButtons();
    // The results may be leaving while their coins still count.
    if (auto* audio = AudioManager::Find()) audio->StopCoinCounter();
    SetModalBackground2Enabled(true);
    // Black is set directly because the fade would be too slow for this wait: at 1.8 per second,
    // 0.01 seconds adds only 0.018 alpha.
    if (modalBackgroundLevel2Script) modalBackgroundLevel2Script->color = engine::Color{0, 0, 0, 1};
    if (modalBackgroundLevel2) modalBackgroundLevel2->SetActive(true);
    if (lblPleaseWaitObj) lblPleaseWaitObj->SetActive(true);
    Utility::ResumeGame();
    co_await engine::WaitSeconds(GameStateManager.gameState == GameState::Finished ? 0.1f : 0.01f);
    if (isMenu)
        Utility::LoadScene("menuScene");
    else
        Utility::StartGame();
}

void InGameHUDManager::HandleBackKey() {
    // An open message box takes the key even when it may not be closed, so nothing beneath it
    // reacts.
    if (auto* box = engine::FindObjectOfType<MenuMessageManager>(); box && box->IsActive()) {
        if (box->CanBeClosed()) box->OnCloseButtonClicked();
        return;
    }
    if (isPanelTutorialHighSpeedActive) return OnTutorialHighSpeedOkClicked();
    if (isPanelTutorialOvertakeActive) return OnTutorialOvertakeOkClicked();
    // The order decides which panel answers when several flags are set: with settings and pause
    // both active, the key closes the settings and leaves the pause panel for a later press.
    if (isPanelSettingsActive) return OnSettingsCloseButtonClicked();
    if (isPanelFeatureUnlockActive) return OnFeatureUnlockOkClicked();
    if (isPanelMissionRewardActive) return OnMissionRewardOkClicked();
    if (isPanelLevelRewardActive) return OnPanelRewardOkClicked();
    if (isPanelPauseActive) return OnContinueButtonClicked();
    if (isPanelContinueActive) return OnContinueNoClicked();
    if (isPanelGameOverActive) return OnHomeButtonClicked();
    // With no panel flagged, the key acts as the pause button, but only in a running, unpaused
    // ride; otherwise it does nothing.
    if (GameStateManager.gameState == GameState::Running && !Utility::IsGamePaused()) OnPauseButtonClicked();
}
