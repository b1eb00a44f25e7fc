// The ride tutorials, each shown once per profile: four timed bubbles (throttle, brake, time
// left, wheelie), at most one a ride, shortly after the first "Go"; and two that stop the ride
// the first time the bike reaches overtaking speed (high speed, and the overtake mission's),
// until OK brings the ride back through a countdown.
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LockInfo.h"
#include "core/MainManager.h"
#include "core/MissionManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "core/UtilityScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hud/InGameHUDManager.h"
#include "widgets/MenuItemShower.h"

namespace {

constexpr float kTutorialDelay = 1;  // game seconds after "Go"
constexpr float kTutorialShown = 5;  // game seconds a timed bubble stays
constexpr float kOkFollowUp = 0.3f;  // real seconds from OK to the countdown

void ShowBubble(const engine::Handle<MenuItemShower>& bubble, const TransformRef& target) {
    if (!bubble) return;
    if (target) bubble->SetPosition(target->transform().position());
    bubble->Show(0, true, true);
}

void MarkShown(bool& shownFlag) {
    shownFlag = true;
    SaveManager::SaveTutorials();
}

}  // namespace

void InGameHUDManager::HandleTutorials() { StartSequence(TutorialsSequence()); }

engine::Sequence InGameHUDManager::TutorialsSequence() {
    co_await engine::WaitSeconds(kTutorialDelay);

    // The first tutorial not yet shown; a later one waits until it has been.
    const GameMode mode = GameStateManager.gameMode;
    engine::Handle<MenuItemShower> bubble;
    TransformRef target;
    bool* shown = nullptr;
    if (!PlayerStats.everShownTutorialThrottle) {
        bubble = panelTutorialThrottle, target = tutorialThrottleTarget,
        shown = &PlayerStats.everShownTutorialThrottle;
    } else if (!PlayerStats.everShownTutorialBrake) {
        if (Globals.needToShowTutorialBrake)
            bubble = panelTutorialBrake, target = tutorialBrakeTarget,
            shown = &PlayerStats.everShownTutorialBrake;
    } else if (!PlayerStats.everShownTutorialTimeLeft) {
        if (Globals.needToShowTutorialTimeLeft && (mode == GameMode::Career || mode == GameMode::TimeTrial))
            bubble = panelTutorialTimeLeft, target = tutorialTimeLeftTarget,
            shown = &PlayerStats.everShownTutorialTimeLeft;
    } else if (!PlayerStats.everShownTutorialWheelie) {
        if (PlayerStats.level >= LockInfo.wheelieLevelRequirement)
            bubble = panelTutorialWheelie, target = tutorialWheelieTarget,
            shown = &PlayerStats.everShownTutorialWheelie;
    }
    if (!shown) co_return;

    // The bubbles point at the default controls; other controls would make them wrong.
    if (!ControllerStates.IsDefaultState()) {
        MarkShown(*shown);
        co_return;
    }
    ShowBubble(bubble, target);
    co_await engine::WaitSeconds(kTutorialShown);
    if (bubble) bubble->Close(0, true);
    MarkShown(*shown);
}

void InGameHUDManager::HandleEventTutorials() {
    const float v = BikeSpeedKmh();
    if (v < GameStateManager.minOvertakeSpeed) return;
    const MissionManager* missions = MissionManager::Find();
    if (!PlayerStats.everShownTutorialHighSpeed) {
        FireEventTutorial(panelTutorialHighSpeed, tutorialHighSpeedTarget, isPanelTutorialHighSpeedActive,
                          PlayerStats.everShownTutorialHighSpeed);
    } else if (!PlayerStats.everShownTutorialOvertake && GameStateManager.gameMode == GameMode::Career &&
               missions && missions->IsSelectedMissionFirstOvertakeMission()) {
        FireEventTutorial(panelTutorialOvertake, tutorialOvertakeTarget, isPanelTutorialOvertakeActive,
                          PlayerStats.everShownTutorialOvertake);
    }
}

void InGameHUDManager::FireEventTutorial(const engine::Handle<MenuItemShower>& bubble,
                                         const TransformRef& target, bool& panelFlag, bool& shownFlag) {
    Utility::PauseGame(false);
    ShowBubble(bubble, target);
    panelFlag = true;
    MarkShown(shownFlag);
}

void InGameHUDManager::OnTutorialHighSpeedOkClicked() {
    isPanelTutorialHighSpeedActive = false;
    CloseOkTutorial(panelTutorialHighSpeed);
}

void InGameHUDManager::OnTutorialOvertakeOkClicked() {
    isPanelTutorialOvertakeActive = false;
    CloseOkTutorial(panelTutorialOvertake);
}

void InGameHUDManager::CloseOkTutorial(const engine::Handle<MenuItemShower>& bubble) {
    if (bubble) bubble->Close(0, true);
    StartSequence(TutorialOkFollowUp());
}

// Real time: the ride is paused under the bubble, and the countdown's "Go" resumes it.
engine::Sequence InGameHUDManager::TutorialOkFollowUp() {
    co_await engine::WaitSummedSeconds(kOkFollowUp, &MainManager::SmartRealTime);
    StartCountdownAndRun();
}
