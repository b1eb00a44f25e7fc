/*
 * Runs the menu scene from its first frame: Awake clears shared flags and registers the host's
 * messages, Start selects the home view and queues the ad, and the first FixedUpdate brings in
 * either the start screen or the main bars. From then on MenuGlobals is the shared state: the back
 * key and the career shortcuts change its mode and flags, and FixedUpdate derives from them which
 * movers are in, whether the camera orbits and whether Play is enabled. Update handles the dimmer
 * fades, the pulsing start label and the escape key. A ride hands over through the willOpen flags,
 * which FixedUpdate consumes after its first-run block.
 */
#include "menu/MenuManager.h"

#include <cmath>
#include <string>

#include "core/ADManager.h"
#include "core/AudioManager.h"
#include "core/LanguageHelper.h"
#include "core/MainManager.h"
#include "core/MenuGlobals.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/PopupAddManager.h"
#include "core/SaveManager.h"
#include "core/UtilityFormats.h"
#include "core/UtilityProgression.h"
#include "core/UtilityScenes.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "menu/MenuCareerManager.h"
#include "menu/MenuSettingsManager.h"
#include "menu/MenuTutorialManager.h"
#include "menu/MenuWidgets.h"
#include "widgets/MenuItemAlpha.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/MenuMessageManager.h"

using namespace menu_widgets;

void MenuManager::Awake() {
    SetText(lblAvatarName, "");
    SaveManager::LoadSelections();
    // MenuGlobals keeps its values between visits to the menu, as hasShownStartScreen relies on. A
    // level flag left set by an earlier visit would fade its dimmer in and hold back the camera
    // orbit.
    MenuGlobals.isModalBackgroundLevel1Active = false;
    MenuGlobals.isModalBackgroundLevel2Active = false;
    MenuGlobals.isModalBackgroundLevel3Active = false;
    oldBtnPlayIsEnabled = true;
    // An object already wired in the scene is kept; a missing one is taken from its button or
    // label.
    if (btnPlay && !btnPlayObj) btnPlayObj = &btnPlay->gameObject();
    if (lblTouchToStart && !lblTouchToStartObj) lblTouchToStartObj = &lblTouchToStart->gameObject();
    UpdateLevelUI();
    // These start out of view. FixedUpdate brings the Play panel in, and ApplyScreenMovers the
    // other three, once the screen calls for them.
    for (auto mover : {panelDifficultyModeMover, panelDifficultyModeHighScoreMover, panelTimeOfDayMover,
                       panelPlayButtonMover})
        Command(mover, false);
    SetPlayCaptionNext(true);
    MenuGlobals.BlockButtons();
    SetText(lblSocialButton, LanguageHelper::GetTextFromKey("GooglePlay"));
    RegisterHostCallbacks();
}

void MenuManager::RegisterHostCallbacks() {
    // The strings are matched by name with what the host sends, so their uneven spelling must
    // stay: Night has no "AD" where Noon and Evening do.
    const std::pair<const char*, VideoOffer> callbacks[] = {
        // clang-format off
        {"YesADOneWayClicked", VideoOffer::OneWay},     {"YesADTwoWayClicked", VideoOffer::TwoWay},
        {"YesADlockNoonClicked", VideoOffer::Noon},     {"YesADlockEveningClicked", VideoOffer::Evening},
        {"YeslockNightClicked", VideoOffer::Night},     {"GiftCash", VideoOffer::Cash},
        {"GiftGold", VideoOffer::Gold},
        // clang-format on
    };
    // Each handler holds its own copy of the offer, so it outlives this local table. The message
    // text is ignored because the method name already tells which video was watched.
    for (auto [method, offer] : callbacks)
        RegisterMessage(method, [this, offer](const std::string&) { OnVideoWatched(offer); });
    RegisterMessage("OnGPGSAuthSuccess", [this](const std::string&) { OnGPGSAuthSuccess(); });
    RegisterMessage("OnGPGSAuthFail", [this](const std::string& reason) { OnGPGSAuthFail(reason); });
}

namespace {
// The pop-up ad's turn when the menu opens; the pacing decides whether one is due.
engine::Sequence MenuAdSequence() {
    // The two waits add up to 2 s before the ad's turn; the next interstitial is cached 4 s after
    // that, about 6 s into the menu.
    co_await engine::WaitSeconds(0.3f);
    co_await engine::WaitSeconds(1.7f);
    PopupAddManager::ShowPopupAd(PopupAddType::MenuAd);
    co_await engine::WaitSeconds(4);
    PopupAddManager::CacheAdmobInterstitial();
}
}  // namespace

void MenuManager::Start() {
    SaveOfferTimers();
    // Garage mode with isGarageActive false is the home view. It is set even when a ride has asked
    // for the career map or the garage; FixedUpdate switches over afterwards.
    MenuGlobals.menuMode = MenuMode::Garage;
    MenuGlobals.isGarageActive = false;
    Command(panelAvatarMover, false);
    HandleGameModeSelection();
    HandleLocationSelection();
    if (AudioManager* audio = AudioManager::Find()) {
        audio->StopAll(true, false);
        audio->FadeIn();
        audio->PlayMenuMusic();
    }
    StartSequence(MenuAdSequence());
    hooks.checkForInternet();
    // A ride left from its pause panel arrives paused: the menu always runs at full speed.
    Utility::ResumeGame();
}

void MenuManager::SaveOfferTimers() {
    SaveManager::SaveStarterKitTime();
    SaveManager::SaveCashPromTime();
    SaveManager::SaveGoldPromTime();
    SaveManager::SaveBikePromTime();
}

void MenuManager::FixedUpdate() {
    // Runs once per scene. The start screen appears only while hasShownStartScreen is still false;
    // a later visit goes straight to the top bars and Play.
    if (firstUpdate) {
        SetActive(lblPleaseWaitObj, false);
        if (!MenuGlobals.hasShownStartScreen) {
            for (auto panel :
                 {panelStartScreenLeftTweener, panelStartScreenBottomTweener, panelStartScreenRightTweener})
                MoveIn(panel, 0, true);
            SetActive(panelShareScreenButtons, false);
            MenuGlobals.hasShownStartScreen = true;
            MenuGlobals.isOnStartingScreen = true;
        } else {
            MenuGlobals.isOnStartingScreen = false;
            for (auto panel : {panelTopTopTweener, panelTopLeftTweener, panelTopRightTweener})
                MoveIn(panel, 0, true);
            Command(panelPlayButtonMover, true);
            // The bottom buttons belong to the home view, so they stay out when a hand-over below
            // is about to replace it.
            if (!MenuGlobals.willOpenCareerMenu && !MenuGlobals.willOpenGarageMenu)
                MoveIn(panelMainBottomButtonsTweener, 0, true);
            SetActive(btnTouchToStartObj, false);
            SetActive(lblTouchToStartObj, false);
        }
        firstUpdate = false;
    }
    // The hand-over from a ride.
    if (MenuGlobals.willOpenCareerMenu) {
        // The map is initialised before OnCareerPanelActivated is called. Background and info
        // frame appear at once, while the career panel itself slides in. Clearing the flag at the
        // end keeps this from running again on the next step.
        if (auto* career = MenuCareerManager::Find()) career->InitializeCareerMenu();
        if (panelDashedBackgroundAlpha) panelDashedBackgroundAlpha->ShowImmediately();
        for (auto panel : rightInfoFrame)
            if (panel) panel->MoveInImmediately(true);
        ShowRightInfoBike();
        MenuGlobals.menuMode = MenuMode::Career;
        if (auto* career = MenuCareerManager::Find()) career->OnCareerPanelActivated();
        if (panelCareerTweener) panelCareerTweener->MoveIn(0.1f, true, true);
        MenuGlobals.willOpenCareerMenu = false;
    } else if (MenuGlobals.willOpenGarageMenu) {
        // The ride leaves a motor id, but checkAndLoadMotor is given a position in the selection
        // order, so the id is converted first.
        const int index = MotorManager::GetSelectionIndexByMotorId(MenuGlobals.bikeIdToBeShown);
        if (forceOpenGarageAvailable) {
            OpenGarage();
            hooks.checkAndLoadMotor(index);
            MenuGlobals.willOpenGarageMenu = false;
        } else {
            // The first pass only arms the flag and leaves willOpenGarageMenu set, so the garage
            // opens one FixedUpdate later.
            forceOpenGarageAvailable = true;
        }
    }
    // Polling the balances each step means code that changes cash or gold needs no call of its own
    // to refresh the labels.
    UpdateBalances();
    ApplyScreenMovers();
    const bool orbit =
        MenuGlobals.menuMode == MenuMode::Garage && !MenuGlobals.isModalBackgroundLevel1Active &&
        !MenuGlobals.isModalBackgroundLevel2Active && !MenuGlobals.isModalBackgroundLevel3Active;
    // The hook is called only on a change. The old value starts as true, so a menu that opens with
    // the orbit wanted makes no call, while one that opens on the career map switches it off.
    if (orbit != oldIsCameraRotatorActive) {
        hooks.setOrbitCameraEnabled(orbit);
        oldIsCameraRotatorActive = orbit;
    }
    ApplyPlayEnabled();
}

// Works out each mover's place afresh from the current mode, so whoever changes the mode need not
// move these panels. Commands are repeated every step even when nothing has changed.
void MenuManager::ApplyScreenMovers() {
    const MenuMode mode = MenuGlobals.menuMode;
    const bool backShown = MenuGlobals.isGarageActive || mode != MenuMode::Garage;
    Command(btnBackMover, backShown);
    Command(panelAvatarMover, backShown);
    // On the game-mode screen, Career hides both road-kind panels, Relax shows the choice without
    // its high score, and the other modes show the high score too if the road kind is available.
    const bool roadKindIn = mode == MenuMode::GameMode && GameStateManager.gameMode != GameMode::Career;
    Command(panelDifficultyModeMover, roadKindIn);
    Command(panelDifficultyModeHighScoreMover, roadKindIn && MenuGlobals.isDifficultyModeAvailable &&
                                                   GameStateManager.gameMode != GameMode::Relax);
    Command(panelTimeOfDayMover, mode == MenuMode::Location);
}

// Gathers the inputs for IsPlayEnabled, which holds the actual rule. No selected bike counts as
// not owned, and without a MissionManager the mission indices keep their PlaySelection defaults.
bool MenuManager::IsPlayAllowed() const {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    PlaySelection s;
    s.screen = MenuGlobals.menuMode;
    s.bikeOwned = bike && bike->isOwned;
    s.difficultyModeAvailable = MenuGlobals.isDifficultyModeAvailable;
    s.timeOfDayAvailable = MenuGlobals.isTimeOfDayAvailable;
    if (auto* missions = MissionManager::Find()) {
        s.selectedWorld = missions->selectedWorldIndex;
        s.selectedMission = missions->selectedMissionIndex;
        s.activeWorld = missions->activeWorldIndex;
        s.activeMission = missions->activeMissionIndex;
    }
    return IsPlayEnabled(s);
}

void MenuManager::ApplyPlayEnabled() {
    if (!btnPlay) return;
    const bool enabled = IsPlayAllowed();
    btnPlay->SetIsEnabled(enabled);
    // The border is repainted only when the state flips. On enabling it takes the button's current
    // default colour, which UpdatePlayButtonColor may have set to orange or red.
    if (enabled != oldBtnPlayIsEnabled) {
        oldBtnPlayIsEnabled = enabled;
        if (infoBackgroundBorder)
            infoBackgroundBorder->color =
                enabled ? btnPlay->defaultColor() : engine::Color{0.5f, 0.5f, 0.5f, 1};
    }
}

void MenuManager::Update() {
    UpdateDimmers(MainManager::SmartRealTime());
    if (MenuGlobals.isOnStartingScreen && lblTouchToStart) {
        // The alpha follows sin(2t): it first peaks after about 0.79 s and repeats every 3.14 s or
        // so.
        touchToStartLabelTimer += engine::Time::deltaTime;
        lblTouchToStart->color = {1, 1, 1, std::sin(2 * touchToStartLabelTimer)};
    }
    if (engine::Input::GetKeyDown("escape")) HandleBackKey();
}

// Fades each level towards its flag at 2 alpha units per second, stopping at 0.95 or 0. With dt =
// 0.1 a dimmer goes 0, 0.2, 0.4, 0.6, 0.8, 0.95, so a full fade takes just under half a second.
void MenuManager::UpdateDimmers(float dt) {
    const bool flags[3] = {MenuGlobals.isModalBackgroundLevel1Active,
                           MenuGlobals.isModalBackgroundLevel2Active,
                           MenuGlobals.isModalBackgroundLevel3Active};
    for (int level = 0; level < 3; ++level) {
        engine::Sprite* sprite = modalBackgroundScript[level].Get();
        engine::GameObject* object = modalBackground[level].Get();
        if (!sprite || !object) continue;
        float a = sprite->color.a;
        a = flags[level] ? std::min(0.95f, a + 2 * dt) : std::max(0.0f, a - 2 * dt);
        // The object is switched on as soon as the alpha is visible and off only once it has faded
        // out, so clearing a flag still shows the whole fade.
        if (a > 0.001f && !object->activeSelf()) object->SetActive(true);
        if (a <= 0.001f && object->activeSelf()) object->SetActive(false);
        sprite->color.a = a;
    }
}

void MenuManager::HandleBackKey() {
    MenuMessageManager* box = MenuMessageManager::Find();
    using T = BackKeyTarget;
    // One key press closes one thing: BackKeyTargetFor picks a single target from the flags and
    // the state of the message box.
    const T target = BackKeyTargetFor(MenuGlobals, box && box->IsActive());
    switch (target) {
        case T::MessageBox:
            // box is not tested here, so the target may be MessageBox only when the box was found
            // and active. A box that cannot be closed still uses up the key press.
            if (box->CanBeClosed()) box->OnCloseButtonClicked();
            break;
        case T::ExitPanelNo:
            OnExitPanelNoClicked();
            break;
        case T::RateMe:
            hooks.closeRateMe();
            break;
        case T::DailyBonus:
            hooks.closeDailyBonus();
            break;
        case T::TutorialPowerUpgradeOnMission:
        case T::TutorialImpossibleMission:
        case T::TutorialCareer:
        case T::TutorialStarterKit:
        case T::TutorialCashProm:
        case T::TutorialGoldProm:
        case T::TutorialBikeProm:
        case T::TutorialProfile:
        case T::TutorialCloud:
            // The nine tutorial targets share this branch because the tutorial manager itself
            // reports which one is open; if none is, nothing happens.
            if (auto* tutorials = engine::FindObjectOfType<MenuTutorialManager>())
                if (auto open = tutorials->OpenTutorialNow()) tutorials->CloseTutorial(*open);
            break;
        case T::Calibration:
            if (auto* settings = engine::FindObjectOfType<MenuSettingsManager>())
                settings->OnCalibrationPanelCloseButtonClicked();
            break;
        case T::Controls:
            if (auto* settings = engine::FindObjectOfType<MenuSettingsManager>())
                settings->OnControlsPanelCloseButtonClicked();
            break;
        case T::Advanced:
            if (auto* settings = engine::FindObjectOfType<MenuSettingsManager>())
                settings->OnAdvancedPanelCloseButtonClicked();
            break;
        case T::Settings:
            OnSettingsCloseButtonClicked();
            break;
        case T::Profile:
            OnProfileCloseClicked();
            break;
        case T::CareerHelp:
            if (auto* career = MenuCareerManager::Find()) career->OnCareerHelpCloseClicked();
            break;
        case T::Social:
            OnSocialCloseButtonClicked();
            break;
        case T::ShareScreen:
            OnShareScreenCloseButtonClicked();
            break;
        case T::TrafficDensity:
            OnTrafficDensityCloseClicked();
            break;
        case T::FreeCashPanel:
            hooks.closeFreeCashPanel();
            break;
        case T::Store:
            OnStoreCloseButtonClicked();
            break;
        case T::PaintPreview:
            hooks.exitPaintPreview();
            hooks.closeLaterPanel(target);
            break;
        case T::UpgradeTab:
            // For the four garage tabs, clearing the flag is all that is done here.
            MenuGlobals.isUpgradeActive = false;
            break;
        case T::PaintTab:
            MenuGlobals.isPaintActive = false;
            break;
        case T::GlovesTab:
            MenuGlobals.isGlovesActive = false;
            break;
        case T::DecalsTab:
            MenuGlobals.isDecalsActive = false;
            break;
        case T::Back:
            OnBackButtonClicked();
            break;
        case T::ExitPanel:
            StartExitPanel();
            break;
        default:
            // Targets without a case of their own go to the hook, which receives the target to
            // tell them apart.
            hooks.closeLaterPanel(target);
            break;
    }
}

void MenuManager::UpdateLevelUI() {
    SetText(lblAvatarLevel, std::to_string(PlayerStats.level));
    if (sldAvatarLevel) {
        const int needed = Utility::CalculateExpToNextLevel(PlayerStats.level);
        // The bar shows the share of the level earned: 150 of 600 points gives 0.25. The casts
        // avoid integer division, and a requirement of 0 or less gives an empty bar instead of a
        // division by zero.
        sldAvatarLevel->SetValue(
            needed > 0 ? static_cast<float>(PlayerStats.experience) / static_cast<float>(needed) : 0.0f);
    }
}

void MenuManager::UpdateBalances() {
    SetText(lblTotalCash, Utility::IntToStr(PlayerStats.totalCash));
    SetText(lblTotalGold, Utility::IntToStr(PlayerStats.totalGold));
}

void MenuManager::ProbeFields(ProbeFieldSink& sink) const {
    sink("menuMode", MenuGlobals.menuMode);
    sink("isGarageActive", MenuGlobals.isGarageActive);
    sink("isOnStartingScreen", MenuGlobals.isOnStartingScreen);
    // Reports the button's state as last applied by ApplyPlayEnabled, not a fresh IsPlayAllowed,
    // and false when there is no button.
    sink("isPlayEnabled", btnPlay ? btnPlay->isEnabled() : false);
    sink("hasComeToGarageFromCareer", hasComeToGarageFromCareer);
    sink("isDifficultyModeAvailable", MenuGlobals.isDifficultyModeAvailable);
    sink("isTimeOfDayAvailable", MenuGlobals.isTimeOfDayAvailable);
}
