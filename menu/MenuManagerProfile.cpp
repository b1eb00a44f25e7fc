// The profile panel: the player's lifetime figures, the average speed with its grade and the
// level with its bars, worked out once as it opens. Opening it marks the profile as visited, so
// the profile tutorial is not offered again; closing it saves nothing.
#include "core/AudioManager.h"
#include "core/Globals.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "menu/MenuManager.h"
#include "menu/MenuWidgets.h"
#include "menu/ProfileFigures.h"

using namespace menu_widgets;

void MenuManager::OnProfileButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    PlayerStats.everOpenedProfileMenu = true;
    SaveManager::SavePlayerActions();
    if (lblProfileName) lblProfileName->gameObject().SetActive(true);
    if (lblProfileHeaderTrans) lblProfileHeaderTrans->transform().localPosition = {0, 180, 0};

    const ProfileFigures f = ComputeProfileFigures(PlayerStats, Globals.speedUnit);
    SetText(lblProfilePlayCountValue, f.playCount);
    SetText(lblProfilePlayTimeValue, f.playTime);
    SetText(lblProfileTotalDistanceValue, f.totalDistance);
    SetText(lblProfileMaxSpeedValue, f.maxSpeed);
    SetText(lblProfileAverageSpeedValue, f.averageSpeed);
    SetText(lblProfileTotalOvertakesValue, f.totalOvertakes);
    SetText(lblProfileOpposingLaneValue, f.opposingLane);
    SetText(lblProfileWheelieValue, f.wheelie);
    SetText(lblProfileTotalCrashesValue, f.totalCrashes);
    SetText(lblProfileTotalContinueValue, f.totalContinues);
    SetText(lblProfileCashCollectedValue, f.cashCollected);
    SetText(lblProfileGoldCollectedValue, f.goldCollected);
    SetText(lblProfileGradeValue, f.grade);
    SetText(lblProfileLevelValue, f.level);
    for (auto bar : {sldProfileLevelRight, sldProfileLevelLeft})
        if (bar) bar->SetValue(f.levelProgress);

    OpenModal(panelProfileTweener, MenuGlobals.isProfileActive);
}

void MenuManager::OnProfileCloseClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    CloseModal(panelProfileTweener, MenuGlobals.isProfileActive);
}
