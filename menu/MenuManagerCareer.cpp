// The career map's ways to the garage and back, and the career hints of the game-mode screen
// (the active mission's power line and the Play button's colour).
#include "core/AudioManager.h"
#include "core/LanguageHelper.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menu/MenuCareerManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuTutorialManager.h"
#include "menu/MenuWidgets.h"

using namespace menu_widgets;

namespace {
// The active mission graded on the selected bike; nullptr without a mission table.
Mission* GradedActiveMission() {
    MissionManager* missions = MissionManager::Find();
    if (!missions) return nullptr;
    // The active index is recalculated before it is used, so a mission finished since the last
    // call is not graded again by mistake.
    missions->CalculateActiveIndex();
    Mission* mission = missions->GetMission(missions->activeWorldIndex, missions->activeMissionIndex);
    // The grade depends on the selected bike's power and is written into the mission itself.
    // IsEasy and IsNormal are therefore only meaningful for the current bike after this call.
    if (mission) missions->CalculateDifficultyForMission(MissionManager::GetSelectedBikePower(), *mission);
    return mission;
}
}  // namespace

void MenuManager::GoToGarageFromCareerMenu() {
    hasComeToGarageFromCareer = true;
    if (auto* career = MenuCareerManager::Find()) career->OnCareerPanelDeactivated();
    MoveOut(panelCareerTweener);
    // If the garage was already open behind the map, its panels only need to slide back in;
    // otherwise it is opened in full.
    if (MenuGlobals.isGarageActive) {
        MoveGaragePanels(true, MenuGlobals.animationDelay);
        Command(panelPlayButtonMover, true);
    } else {
        OpenGarage();
    }
    if (panelDashedBackgroundAlpha) panelDashedBackgroundAlpha->Hide(0);
    MoveRightInfoFrame(false, 0);
    SetActive(btnPlayObj, true);
    SetActive(panelMissionWarning, false);
    // The next FixedUpdate reads this mode and moves the screen panels and camera orbit to match.
    MenuGlobals.menuMode = MenuMode::Garage;
    SaveManager::LoadSelections();
    // Exactly one of the four tab flags is left on, so the garage shows the upgrade tab whichever
    // was open before.
    MenuGlobals.isUpgradeActive = true;
    MenuGlobals.isPaintActive = false;
    MenuGlobals.isGlovesActive = false;
    MenuGlobals.isDecalsActive = false;
    hooks.exitPaintPreview();
    hooks.adjustGarageLock();
}

void MenuManager::GoToGarageFromCareerMenuForUpgrade() {
    // Clicks are dropped, without a sound, while the buttons are blocked.
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    GoToGarageFromCareerMenu();
    // The trigger runs last, once the garage and its upgrade tab are set up.
    if (auto* tutorials = engine::FindObjectOfType<MenuTutorialManager>())
        tutorials->RunPowerUpgradeTrigger();
}

void MenuManager::GoToGarageFromCareerMenuForNewBike() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    // The mission is fetched before leaving the map, while the search below starts from the bike
    // index as it stands after the saved selections are reloaded.
    MissionManager* missions = MissionManager::Find();
    const Mission* mission = missions ? missions->GetSelectedMission() : nullptr;
    GoToGarageFromCareerMenu();
    const int count = MotorManager::GetMotorCount();
    if (count <= 0) return;
    const int recommended =
        mission ? MissionManager::GetRecommendedPowerFromDifficulty(mission->missionDifficulty) : 0;
    // Looks past the selected bike for the first with enough base power, falling back to the last
    // one. With bike 2 selected, 50 recommended and powers of 40 and 55 at 3 and 4, it shows 4. If
    // 4 is an isIAP bike it shows 5, or stays at 4 when that is the last. Without a mission the
    // requirement is 0.
    int shown = count - 1;
    for (int i = GameStateManager.selectedMotorIndex + 1; i < count; ++i) {
        const MotorProperties* bike = MotorManager::GetMotorBySelectionIndex(i);
        if (bike && bike->powerBase >= static_cast<float>(recommended)) {
            shown = bike->isIAP ? std::min(i + 1, count - 1) : i;
            break;
        }
    }
    hooks.checkAndLoadMotor(shown);
}

void MenuManager::UpdateCareerMissionPowerLabel() {
    const Mission* mission = GradedActiveMission();
    if (!lblCareerPower) return;
    // A completed or easy mission needs no hint. A normal one shows the recommended power, and
    // anything harder the needed power in the hard colour.
    const bool shown = mission && !mission->IsCompleted() && !mission->IsEasy();
    lblCareerPower->gameObject().SetActive(shown);
    if (!shown) return;
    auto* career = MenuCareerManager::Find();
    if (mission->IsNormal()) {
        lblCareerPower->text = LanguageHelper::GetPowerRecommendedText(
            MissionManager::GetRecommendedPowerFromDifficulty(mission->missionDifficulty));
        if (career) lblCareerPower->color = career->pinBgNormalColor;
    } else {
        lblCareerPower->text = LanguageHelper::GetPowerNeededText(
            MissionManager::GetNeededPowerFromDifficulty(mission->missionDifficulty));
        if (career) lblCareerPower->color = career->pinBgHardColor;
    }
}

void MenuManager::UpdatePlayButtonColor() {
    engine::Color normal = playButtonGreenColorDefault, pressed = playButtonGreenColorPressed;
    // Green holds everywhere except on the game-mode screen with Career chosen, where an
    // unfinished mission turns the button orange if normal and red if harder.
    if (MenuGlobals.menuMode == MenuMode::GameMode && GameStateManager.gameMode == GameMode::Career) {
        const Mission* mission = GradedActiveMission();
        if (mission && !mission->IsCompleted() && !mission->IsEasy()) {
            normal = mission->IsNormal() ? playButtonOrangeColorDefault : playButtonRedColorDefault;
            pressed = mission->IsNormal() ? playButtonOrangeColorPressed : playButtonRedColorPressed;
        }
    }
    if (btnPlay) {
        // ApplyPlayEnabled reads this default colour back when Play becomes enabled again, so the
        // border then matches the button.
        btnPlay->SetDefaultColor(normal);
        btnPlay->hoverColor = pressed;
        btnPlay->pressedColor = pressed;
    }
    if (infoBackgroundBorder) infoBackgroundBorder->color = normal;
}
