// Next/Play and Back over the four screens, the home and garage views, the start and share
// screens.
#include "core/ADManager.h"
#include "core/AudioManager.h"
#include "core/LanguageHelper.h"
#include "core/MotorManager.h"
#include "core/SaveManager.h"
#include "engine/core/Find.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "menu/MenuCareerManager.h"
#include "menu/MenuManager.h"
#include "menu/MenuRightInfoPanelManager.h"
#include "menu/MenuTutorialManager.h"
#include "menu/MenuWidgets.h"
#include "widgets/MenuMessageManager.h"

using namespace menu_widgets;

namespace {
// Walks the menu through its screens by sliding panels and setting MenuGlobals.menuMode, which the
// next press of Next or Back switches on. Next leads from Garage to GameMode, then to Location or
// Career, and from there towards the ride; Back retraces those steps. Garage mode covers two
// views, home and garage, told apart by isGarageActive, so code that leaves or re-enters it must
// pick the matching panels. hasComeToGarageFromCareer adds a detour that returns straight to the
// mission. Changes of view also clear the sub-mode flags, leave the paint preview and save, after
// putting back a selectable bike where one is needed.
void SubModesOff() {
    MenuGlobals.isPaintActive = false;
    MenuGlobals.isUpgradeActive = false;
    MenuGlobals.isGlovesActive = false;
    MenuGlobals.isDecalsActive = false;
}

// No selected bike counts as not owned, which keeps OnStartButtonClicked from leaving the screen.
bool SelectedBikeOwned() {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    return bike && bike->isOwned;
}

// Stores the bike index along with the stats, so the selection must be settled before the call;
// the Back handler reloads a selectable bike first for this reason.
void SaveBikeAndProfile() {
    SaveManager::SaveSelectedMotorIndex();
    SaveManager::SaveMotorStats();
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
}
}  // namespace

// The caption is not derived from menuMode: each handler that changes the mode has to set it as
// well.
void MenuManager::SetPlayCaptionNext(bool next) {
    SetText(lblPlay, next ? LanguageHelper::GetNextText() : LanguageHelper::GetPlayText());
}

// The delay counts only on the way in. On the way out it is ignored, which is why callers pass 0.
void MenuManager::MoveGaragePanels(bool in, float delay) {
    for (auto panel : garagePanels) in ? MoveIn(panel, delay, true) : MoveOut(panel);
}

void MenuManager::MoveRightInfoFrame(bool in, float delay) {
    for (auto panel : rightInfoFrame) in ? MoveIn(panel, delay, false) : MoveOut(panel);
}

void MenuManager::ShowRightInfoBike() {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    auto* info = MenuRightInfoPanelManager::Find();
    // With no bike or no panel, the image and name shown before stay as they are.
    if (!bike || !info) return;
    info->SetBikeImage(bike->thumbnailName);
    info->SetBikeName(bike->nickName);
}

void MenuManager::OnStartButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    // The enabled state is refreshed on physics steps; a press between two of them is tested
    // again here, so a choice that just became locked cannot start.
    if (!IsPlayAllowed()) return;
    ADManager::ShowYS();
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    SaveOfferTimers();
    // A previewed colour that is not applied yet stops the press with a question. The return comes
    // before SubModesOff and exitPaintPreview, so the preview and the paint tab are still there
    // while the box is open, and the mode does not change.
    if (MenuGlobals.isPaintActive && MenuGlobals.isPaintPreviewActive) {
        if (auto* box = MenuMessageManager::Find())
            box->Show(MessageBoxType::ApplyPaint, LanguageHelper::GetMessageApplyColorText(),
                      LanguageHelper::GetYesText(), true, true, MessageBoxImage::None, "");
        return;
    }
    SubModesOff();
    hooks.exitPaintPreview();
    // With a bike that is not owned no panel moves and nothing is saved; only the button's colour
    // is refreshed below.
    if (SelectedBikeOwned()) {
        const float delay = MenuGlobals.animationDelay;
        switch (MenuGlobals.menuMode) {
            case MenuMode::Garage: {
                // isGarageActive is read but not changed here, so Back from the GameMode screen
                // knows which of the two views to bring in again.
                if (MenuGlobals.isGarageActive)
                    MoveGaragePanels(false, 0);
                else
                    MoveOut(panelMainBottomButtonsTweener);
                // The player left a mission to visit the garage, so Next skips the GameMode screen
                // and goes back to Career.
                if (hasComeToGarageFromCareer) {
                    MenuGlobals.menuMode = MenuMode::Career;
                    if (auto* career = MenuCareerManager::Find()) career->OnCareerPanelActivated();
                    MoveIn(panelCareerTweener, delay, true);
                    // The flag serves one trip. Left set, a later Next from the garage would jump
                    // to Career again.
                    hasComeToGarageFromCareer = false;
                } else {
                    MoveIn(panelGameModeTweener, delay, false);
                    // The Career screen works with the same play button and warning, so both are
                    // put into this screen's state whatever was left behind.
                    SetActive(btnPlayObj, true);
                    SetActive(panelMissionWarning, false);
                    MenuGlobals.menuMode = MenuMode::GameMode;
                    HandleGameModeSelection();
                    SetPlayCaptionNext(true);
                    UpdateCareerMissionPowerLabel();
                }
                if (panelDashedBackgroundAlpha) panelDashedBackgroundAlpha->Show(delay, true);
                MoveRightInfoFrame(true, delay);
                ShowRightInfoBike();
                SaveBikeAndProfile();
                break;
            }
            case MenuMode::GameMode:
                MoveOut(panelGameModeTweener);
                // Career has no Location step: its panel follows directly, and the next press
                // there calls PrepareToStartGame.
                if (GameStateManager.gameMode == GameMode::Career) {
                    MenuGlobals.menuMode = MenuMode::Career;
                    if (auto* career = MenuCareerManager::Find()) career->OnCareerPanelActivated();
                    MoveIn(panelCareerTweener, delay, true);
                } else {
                    // Relax hides both cash bonus labels; the other modes that get here show them.
                    const bool bonus = GameStateManager.gameMode != GameMode::Relax;
                    SetActive(lblEveningCashBonusObj, bonus);
                    SetActive(lblNightCashBonusObj, bonus);
                    MoveIn(panelLocationTweener, delay, true);
                    MenuGlobals.menuMode = MenuMode::Location;
                    HandleLocationSelection();
                }
                SetPlayCaptionNext(false);
                break;
            case MenuMode::Location:
                // Relax asks for the traffic density before the ride; the other modes go straight
                // to the start.
                if (GameStateManager.gameMode == GameMode::Relax)
                    OpenTrafficDensityPanel();
                else
                    PrepareToStartGame();
                break;
            case MenuMode::Career:
                PrepareToStartGame();
                break;
        }
    }
    // Runs after the switch, so the colour is worked out for the screen just reached.
    UpdatePlayButtonColor();
}

void MenuManager::OnBackButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    const float delay = MenuGlobals.animationDelay;
    switch (MenuGlobals.menuMode) {
        case MenuMode::Garage:
            // Coming from Career, Back returns to the mission from either view. Without that flag
            // it closes the garage view, and on the home view it does nothing beyond the click.
            if (hasComeToGarageFromCareer) {
                const int last = hooks.lastSelectableMotorIndex();
                // Swaps a bike that was only being looked at for the last selectable one. With
                // bike 5 on view and 2 returned by the hook, bike 2 is loaded; with equal numbers
                // nothing is reloaded. It must happen before SaveBikeAndProfile, or index 5 would
                // be saved.
                if (last != GameStateManager.selectedMotorIndex) hooks.checkAndLoadMotor(last);
                if (MenuGlobals.isGarageActive)
                    MoveGaragePanels(false, 0);
                else
                    MoveOut(panelMainBottomButtonsTweener);
                MenuGlobals.menuMode = MenuMode::Career;
                if (auto* career = MenuCareerManager::Find()) career->OnCareerPanelActivated();
                MoveIn(panelCareerTweener, delay, false);
                if (panelDashedBackgroundAlpha) panelDashedBackgroundAlpha->Show(delay, true);
                MoveRightInfoFrame(true, delay);
                ShowRightInfoBike();
                SaveBikeAndProfile();
                hasComeToGarageFromCareer = false;
            } else if (MenuGlobals.isGarageActive) {
                CloseGarage();
            }
            break;
        case MenuMode::GameMode:
            // Brings back the view that Next left, since isGarageActive has kept its value in the
            // meantime.
            if (MenuGlobals.isGarageActive)
                MoveGaragePanels(true, delay);
            else
                MoveIn(panelMainBottomButtonsTweener, delay, true);
            MoveOut(panelGameModeTweener);
            if (panelDashedBackgroundAlpha) panelDashedBackgroundAlpha->Hide(0);
            MoveRightInfoFrame(false, 0);
            MenuGlobals.menuMode = MenuMode::Garage;
            SetPlayCaptionNext(true);
            hooks.exitPaintPreview();
            hooks.adjustGarageLock();
            break;
        case MenuMode::Location:
            MoveOut(panelLocationTweener);
            MoveIn(panelGameModeTweener, delay, true);
            MenuGlobals.menuMode = MenuMode::GameMode;
            SetPlayCaptionNext(true);
            UpdateCareerMissionPowerLabel();
            break;
        case MenuMode::Career:
            // Career is told to shut down before its panel slides out and before the saved
            // selections replace the mission's.
            if (auto* career = MenuCareerManager::Find()) career->OnCareerPanelDeactivated();
            MoveOut(panelCareerTweener);
            MoveIn(panelGameModeTweener, delay, true);
            MenuGlobals.menuMode = MenuMode::GameMode;
            // The mission's place and time were never saved: the free ride's choice comes back.
            SaveManager::LoadSelections();
            // Both refreshes must follow LoadSelections: they draw the marks from GameStateManager
            // and move a locked road kind or time of day to its fallback.
            HandleGameModeSelection();
            HandleLocationSelection();
            SetActive(btnPlayObj, true);
            SetActive(panelMissionWarning, false);
            SetPlayCaptionNext(true);
            UpdateCareerMissionPowerLabel();
            break;
    }
    UpdatePlayButtonColor();
}

// Opens the upgrade tab once the garage panels have had time to arrive. Nothing is started for a
// bike that is missing or not owned.
void MenuManager::OpenUpgradeTabLater() {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    if (!bike || !bike->isOwned) return;
    // All three upgrades must be at their maximum to skip the tab; one that is still below it is
    // enough to open it.
    if (bike->powerUpgradeCur >= bike->powerUpgradeMax &&
        bike->handlingUpgradeCur >= bike->handlingUpgradeMax &&
        bike->brakingUpgradeCur >= bike->brakingUpgradeMax)
        return;
    StartSequence([]() -> engine::Sequence {
        // The wait scales with the common delay: at an animationDelay of 0.5 it lasts 1.4 seconds.
        co_await engine::WaitSeconds(MenuGlobals.animationDelay * 2.8f);
        MenuGlobals.isUpgradeActive = true;
    }());
}

// Does not move the home view's bottom buttons away; the caller does that first, as
// OnMainGarageButtonClicked shows.
void MenuManager::OpenGarage() {
    hooks.initializeThumbnailScrollView();
    hooks.moveCameraToClose(0, false);
    MoveGaragePanels(true, MenuGlobals.animationDelay);
    Command(panelPlayButtonMover, true);
    MenuGlobals.isGarageActive = true;
    SubModesOff();
    hooks.exitPaintPreview();
    hooks.adjustGarageLock();
    OpenUpgradeTabLater();
}

// Also used by the settings and game-services buttons, so those panels open over the home view.
// The selectable bike is put back first, so one that was only viewed does not follow the player
// out of the garage.
void MenuManager::CloseGarage() {
    const int last = hooks.lastSelectableMotorIndex();
    if (last != GameStateManager.selectedMotorIndex) hooks.checkAndLoadMotor(last);
    MoveGaragePanels(false, 0);
    hooks.moveCameraToNormal(0, true);
    MoveIn(panelMainBottomButtonsTweener, MenuGlobals.animationDelay, true);
    Command(panelPlayButtonMover, true);
    MenuGlobals.isGarageActive = false;
    SubModesOff();
    hooks.exitPaintPreview();
    hooks.adjustGarageLock();
    SaveManager::SavePlayerStats();
    SaveManager::SaveMotorStats();
}

void MenuManager::OnMainGarageButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ADManager::ShowYS();
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    if (MenuGlobals.isGarageActive) {
        CloseGarage();
    } else {
        MoveOut(panelMainBottomButtonsTweener);
        OpenGarage();
    }
}

void MenuManager::OnTouchToStartButtonClicked() {
    // Both conditions are needed: isOnStartingScreen drops half a second after the first press,
    // not at once.
    if (!MenuGlobals.IsButtonsReady() || !MenuGlobals.isOnStartingScreen) return;
    for (auto panel :
         {panelStartScreenLeftTweener, panelStartScreenBottomTweener, panelStartScreenRightTweener})
        MoveOut(panel);
    for (auto panel :
         {panelTopTopTweener, panelTopLeftTweener, panelTopRightTweener, panelMainBottomButtonsTweener})
        MoveIn(panel, 0, true);
    hooks.moveCameraToNormal(0, true);
    Command(panelPlayButtonMover, true);
    SetActive(btnTouchToStartObj, false);
    // The object is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would live in the temporary lambda, which is gone by the time the wait
    // ends.
    StartSequence([](MenuManager* self) -> engine::Sequence {
        co_await engine::WaitSeconds(0.5f);
        SetActive(self->lblTouchToStartObj, false);
        MenuGlobals.isOnStartingScreen = false;
    }(this));
    if (auto* tutorials = engine::FindObjectOfType<MenuTutorialManager>()) tutorials->RunStartScreenTrigger();
}

void MenuManager::OnShareScreenButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    const int last = hooks.lastSelectableMotorIndex();
    // The share view shows a selectable bike, not one that was merely being browsed.
    if (last != GameStateManager.selectedMotorIndex) hooks.checkAndLoadMotor(last);
    SetActive(btnTouchToStartObj, false);
    SetActive(lblTouchToStartObj, false);
    SetActive(panelShareScreenButtons, true);
    MoveGaragePanels(false, 0);
    for (auto panel : {panelTopTopTweener, panelTopLeftTweener, panelTopRightTweener}) MoveOut(panel);
    Command(panelPlayButtonMover, false);
    hooks.moveCameraToFar(0, true);
    for (auto panel :
         {panelStartScreenLeftTweener, panelStartScreenBottomTweener, panelStartScreenRightTweener})
        MoveIn(panel, MenuGlobals.animationDelay, true);
    // The garage counts as closed while sharing, although closing the share screen leads back into
    // it.
    MenuGlobals.isGarageActive = false;
    MenuGlobals.isShareScreenActive = true;
    SubModesOff();
    hooks.exitPaintPreview();
    hooks.adjustGarageLock();
    SaveManager::SavePlayerStats();
    SaveManager::SaveMotorStats();
}

// Undoes the share view step by step and ends in the garage view, not the home view, so
// isGarageActive is set here without going through OpenGarage.
void MenuManager::OnShareScreenCloseButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    hooks.moveCameraToClose(0, false);
    for (auto panel :
         {panelStartScreenLeftTweener, panelStartScreenBottomTweener, panelStartScreenRightTweener})
        MoveOut(panel);
    MoveGaragePanels(true, MenuGlobals.animationDelay);
    for (auto panel : {panelTopTopTweener, panelTopLeftTweener, panelTopRightTweener})
        MoveIn(panel, MenuGlobals.animationDelay, true);
    Command(panelPlayButtonMover, true);
    MenuGlobals.isGarageActive = true;
    MenuGlobals.isShareScreenActive = false;
    SubModesOff();
    hooks.exitPaintPreview();
    hooks.adjustGarageLock();
    OpenUpgradeTabLater();
}
