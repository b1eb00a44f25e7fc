// The HUD's life in the ride: what it sets up when the scene loads and starts, and the order of
// its work in each physics step and each frame.
#include "hud/InGameHUDManager.h"

#include "core/AudioManager.h"
#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/MainManager.h"
#include "core/MissionManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/ControllerGUIManager.h"
#include "ride/GameManager.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemMoverOptimized.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SlideOut(const engine::Handle<MenuItemMover>& mover) {
    if (mover) mover->isInside = false;
}
}  // namespace

void InGameHUDManager::Awake() {
    isPanelGameOverActive = false;
    blinkMotorAfterCountdown = false;
    SetModalBackground1Enabled(false);
    SetModalBackground2Enabled(false);

    NameGamepadButtons();
    LoadSettingsWidgets();
    controllerGUIManager = ControllerGUIManager::Instance();
    // Matches the initial oldWheelieState, which is Charging.
    for (auto* bar : {wheelieProgressLeft.Get(), wheelieProgressRight.Get()})
        if (bar) bar->color = wheelieChargingColor;

    if (btnFeatureUnlockViewMover) btnFeatureUnlockViewMover->isInside = false;
    if (lblTimeValue) lblTimeValueTrans = &lblTimeValue->gameObject();
    if (lblTimeSeconds) lblTimeSecondsTrans = &lblTimeSeconds->gameObject();

    const bool mph = Globals.speedUnit == SpeedUnit::Mph;
    if (lblSpeedUnit) lblSpeedUnit->text = mph ? "MPH" : "KMH";
    if (lblDistanceUnit) lblDistanceUnit->text = mph ? "MI." : "KM";

    if (missionMotorSprite) {
        missionSpriteDayColor = missionMotorSprite->color;
        // White, but with the alpha of the sprite's own colour, so a translucent icon stays
        // translucent. Both colours are kept because the sprite's colour is overwritten below at
        // any time of day but Noon.
        missionSpriteNightColor = engine::Color{1, 1, 1, missionSpriteDayColor.a};
        if (GameStateManager.timeOfDay != TimeOfDay::Noon) {
            missionMotorSprite->color = missionSpriteNightColor;
            if (missionTrackSprite) missionTrackSprite->color = missionSpriteNightColor;
        }
    }

    if (imgWhiteThunder) {
        // Fully transparent as well as inactive, so switching the object on does not flash it by
        // itself.
        imgWhiteThunder->color = engine::Color{1, 1, 1, 0};
        imgWhiteThunder->gameObject().SetActive(false);
    }
}

// The bike is found and the mission chosen before the countdown starts, since "Go" leads to the
// mission panel, which reads currentMission.
void InGameHUDManager::Start() {
    FindBike();

    if (controllerGUIManager) controllerGUIManager->AdjustControllerGUI();
    ActivateButtons();
    // Kept for comparison, because UpdateControlsWrtSteering may change both settings after the
    // buttons were laid out from the old values.
    const bool wasDetached = ControllerStates.detachBrakes, wasInverted = ControllerStates.invertControls;
    UpdateControlsWrtSteering();
    // A setting the steering forces off is off for the ride too, and the buttons follow it.
    if (ControllerStates.detachBrakes != wasDetached || ControllerStates.invertControls != wasInverted) {
        if (controllerGUIManager) controllerGUIManager->AdjustControllerGUI();
        ActivateButtons();
    }

    // Starts the readouts off screen; OnCountdownGo slides in those the mode uses.
    for (auto* mover :
         {&timeLeftMover, &scoreGroupMover, &distanceGroupMover, &speedGroupMover, &btnPauseMover})
        SlideOut(*mover);
    isContinueActive = false;
    continueTimer = maxContinueTime;

    if (auto* audio = AudioManager::Find()) audio->PlayInGameMusic();
    MissionManager* missions = MissionManager::Find();
    // Stays null without a MissionManager, and the mission panel then keeps to its general label
    // text.
    currentMission = missions ? missions->GetSelectedMission() : nullptr;
    SlideOut(missionGroupMover);

    ResetOverlays();
    if (sparkleCam) sparkleCam->SetActive(false);  // the settlement switches the sparkles' layer on

    BindButtons();
    BindControls();
    BindSettings();

    // A HUD made on demand where no ride scene built one has no countdown to show, and must not
    // set a ride running by itself.
    if (lblCountdown) StartCountdownAndRun();
}

// Runs after the ride rules and the bike, through kExecutionOrder, so the readouts are not a step
// behind. Readouts, wheelie bars, score boost and mission progress stand still unless the ride is
// Running; the rest goes on in every state.
void InGameHUDManager::FixedUpdate() {
    if (!firstFixedStepDone_) {
        firstFixedStepDone_ = true;
        SetActive(scoreOneBoost, false);
        SetActive(scoreTwoBoost, false);
        SetActive(scoreWheelieBoost, false);
        // Set only now, so the change events raised while the settings widgets were being filled
        // in have no effect.
        settingsInitialized = true;
        SetActive(lblPleaseWaitObj, false);
    }

    if (GameStateManager.gameState == GameState::Running) {
        UpdateReadouts();
        UpdateWheelieBars();
        if (GameStateManager.gameMode != GameMode::Career) UpdateScoreBoost();
        // The ready flag holds progress back until MissionPanelSequence has finished with the
        // description.
        if (GameStateManager.gameMode == GameMode::Career && isMissionValueLabelReady)
            UpdateMissionProgress();
    }

    // Has to stay outside the Running block: the offer is up while the ride is Finished, and its
    // timer would never move inside.
    HandleContinue();
    HandleCrashEffects();

    if (GameStateManager.gameMode == GameMode::Career || GameStateManager.gameMode == GameMode::TimeTrial)
        UpdateCriticalTime();
    // Only Noon needs this; at other times Awake has already given the mission sprites their night
    // colour.
    if (GameStateManager.timeOfDay == TimeOfDay::Noon) UpdateTunnelColours();
}

// Work that follows frames rather than physics steps: gamepad input, pop-ups, the results'
// counting and levelling, the covers and the back key.
void InGameHUDManager::Update() {
    PollGamepadButtons();
    if (!isCrashEffectsInitialized) InitializeCrashEffects();
    UpdateCloseCallRises();

    if (isHandlingCoinCounting) HandleCoinCounting();
    // The two stages exclude each other within a frame. If HandleLeveling finishes and asks for
    // the next stage, that stage starts on the following frame.
    if (isHandlingLeveling)
        HandleLeveling();
    else if (isHandlingAfterLeveling)
        HandleAfterLeveling();

    // Takes its time from the same source as the countdown.
    HandleModalBackgrounds(MainManager::SmartRealTime());

    if (engine::Input::GetKeyDown("escape")) HandleBackKey();
}

void InGameHUDManager::SetComboText(const std::string& text) {
    if (lblComboValue) lblComboValue->text = text;
}

// Ties each panel button to its handler; several buttons may share one, as the two home buttons
// and the four restart buttons do.
void InGameHUDManager::BindButtons() {
    using H = InGameHUDManager;
    // The click handlers hold this handle instead of a bare pointer, so a click that arrives after
    // the HUD is gone does nothing.
    engine::Handle<InGameHUDManager> self(this);
    auto bind = [&](const engine::Handle<engine::Button>& button, void (H::*handler)()) {
        // Unwired buttons are skipped. The inner lambda copies self and handler because it
        // outlives this function, whereas bind itself may capture by reference.
        if (button)
            button->onClick.Add([self, handler](engine::GameObject&) {
                if (self) (self.Get()->*handler)();
            });
    };
    bind(btnPause, &H::OnPauseButtonClicked);
    bind(btnPauseHome, &H::OnHomeButtonClicked);
    bind(btnGameOverHome, &H::OnHomeButtonClicked);
    for (auto* b :
         {&btnPauseRestart, &btnGameOverRestart, &btnGameOverMissionRestart, &btnGameOverMissionRestartGreen})
        bind(*b, &H::OnRestartButtonClicked);
    bind(btnGameOverMissionNext, &H::OnNextMissionButtonClicked);
    bind(btnGameOverLeaderboard, &H::OnLeaderboardsButtonClicked);
    // Resumes from the pause panel; buying a continue at the end of a ride belongs to
    // btnContinueYes below.
    bind(btnPauseContinue, &H::OnContinueButtonClicked);
    bind(btnPauseSettings, &H::OnSettingsButtonClicked);
    bind(btnSettingsClose, &H::OnSettingsCloseButtonClicked);
    bind(btnContinueYes, &H::OnContinueYesClicked);
    bind(btnContinueNo, &H::OnContinueNoClicked);
    bind(btnLevelRewardOk, &H::OnPanelRewardOkClicked);
    bind(btnMissionRewardOk, &H::OnMissionRewardOkClicked);
    bind(btnFeatureUnlockOk, &H::OnFeatureUnlockOkClicked);
    bind(btnFeatureUnlockView, &H::OnFeatureUnlockViewClicked);
    bind(btnPromotionOk, &H::OnPromotionClicked);
    bind(btnTutorialHighSpeedOK, &H::OnTutorialHighSpeedOkClicked);
    bind(btnTutorialOvertakeOK, &H::OnTutorialOvertakeOkClicked);
}
