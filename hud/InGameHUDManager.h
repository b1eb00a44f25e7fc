// The ride's screen layer, one per ride scene: the 3-2-1 countdown, the readouts and the career
// mission panel, pause and resume with the two modal covers, the back key and leaving the ride,
// the on-screen controls and the in-ride settings panel, the pop-up texts, crash and lightning
// overlays and ride tutorials, the end of the ride with its continue offer and settlement, and
// the results. One class, one file per concern (InGameHUD*.cpp).
//
// The ride reaches it only through the RideHud seam it implements: HandleGameOver (every ride
// end, from any cause; it acts once per end and leaves the ride Finished), StartCrashEffect,
// SetComboText, AnimateCloseCall, AnimateThunder and the keyboard horn; it reads three text
// colours and whether the results are up (isPanelGameOverActive).
// Depends on the bike (MotorMover), the camera rig (CameraMover), GameManager and TerrainManager,
// all found when the scene starts; every widget handle is wired by the scene builder.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"
#include "hud/HudRideLink.h"
#include "ride/RideHud.h"
#include "widgets/SettingsWidgetLook.h"

namespace engine {
class Button;
class EventTrigger;
class GameObject;
class Label;
class PopupList;
class Slider;
class Sprite;
class Toggle;
class Widget;
}  // namespace engine
class CameraMover;
class ControllerGUIManager;
class MenuItemMover;
class MenuItemMoverOptimized;
class MenuItemScaler;
class MenuItemShower;
class MenuItemTweener;
class Mission;
class MotorMover;
class MotorProperties;
class PanelShaker;
namespace engine {
class ProgressBar;
}
struct RideNumbers;
struct RideSettlementResult;

// Where a results shake puts its sparkles.
enum class SparkleLocation : int { None = 0, HighScore = 1, Level = 2 };

// A transform is reached through its object, whose handle knows when it is gone.
using TransformRef = engine::Handle<engine::GameObject>;

class InGameHUDManager : public SceneSingleton<InGameHUDManager>, public ProbedComponent, public RideHud {
  public:
    // Runs after the ride rules and the bike in each step, so the readouts show this step's values.
    static constexpr int kExecutionOrder = 100;
    InGameHUDManager() { SetExecutionOrder(kExecutionOrder); }

    // --- settlement rates (cash per km, per overtake, per second fast, per second oncoming)
    float moneyEarnedPerMiles = 75;
    float moneyEarnedPerOvetake = 10;
    float moneyEarnedPerSpeed = 5;
    float moneyEarnedPerOpposite = 8.5f;

    // --- readout groups and the pause button, sliding in after the first "Go"
    engine::Handle<MenuItemMover> scoreGroupMover, timeLeftMover, opposingLaneMover, highSpeedMover,
        comboMover, speedGroupMover, distanceGroupMover, missionGroupMover, btnPauseMover;
    // --- feature buttons' sliders (L and R: the side of the screen)
    engine::Handle<MenuItemMover> btnWheelieLeftMover, btnWheelieRightMover, btnGearUpLeftMover,
        btnGearDownLeftMover, btnGearUpRightMover, btnGearDownRightMover, btnHornLeftMover, btnHornRightMover,
        btnLookLeftLeftMover, btnLookLeftRightMover, btnLookRightLeftMover, btnLookRightRightMover;
    engine::Handle<MenuItemMoverOptimized> btnFeatureUnlockViewMover;
    // The three bottom control panels, dimmed while the end of a ride is handled.
    engine::Handle<engine::Widget> panelBottomControlsLeftWidget, panelBottomControlsRightWidget,
        panelBottomControlsCenterWidget;
    engine::Handle<engine::Label> lblSpeedUnit, lblDistanceUnit;

    // --- panel buttons
    engine::Handle<engine::Button> btnPause, btnPauseHome, btnPauseSettings, btnPauseRestart,
        btnPauseContinue;
    engine::Handle<engine::Button> btnContinueYes, btnContinueNo;
    engine::Handle<engine::Button> btnGameOverHome, btnGameOverLeaderboard, btnGameOverRestart,
        btnGameOverMissionRestart, btnGameOverMissionRestartGreen, btnGameOverMissionNext;
    engine::Handle<engine::Button> btnLevelRewardOk, btnMissionRewardOk, btnFeatureUnlockOk,
        btnFeatureUnlockView, btnPromotionOk;
    engine::Handle<engine::GameObject> lblPleaseWaitObj;

    // --- in-ride settings panel
    engine::Handle<engine::Button> btnSettingsClose;
    engine::Handle<engine::Toggle> cbMusic, cbSound, cbDetachBrakes, cbInvertControls;
    engine::Handle<engine::PopupList> comboSteering, comboThrottle, comboGear;
    engine::Handle<engine::Label> lblComboSteering, lblComboThrottle, lblComboGear;
    engine::Handle<engine::Slider> sldSensitivity;
    // The buttons that enable or disable the three dependent settings, and what greys with them.
    engine::Handle<engine::Button> cbDetachBrakesBtn, sldSensitivityBtn, cbInvertControlsBtn;
    engine::Handle<engine::Label> lblDetachBrakes, lblSensitivity, lblInvertControls;
    engine::Handle<engine::Sprite> imgSensitivity;

    // --- pedal and steering triggers
    engine::Handle<engine::EventTrigger> btnLeftArrowLeftET, btnLeftArrowRightET, btnLeftBigBrakeET,
        btnLeftBrakeET, btnLeftBigThrottleET, btnLeftThrottleET, btnRightArrowLeftET, btnRightArrowRightET,
        btnRightBigBrakeET, btnRightBrakeET, btnRightBigThrottleET, btnRightThrottleET, btnBottomBrakeET;

    // --- readouts
    engine::Handle<engine::Sprite> sldComboProgress;
    engine::Handle<engine::Label> lblScoreValue, lblTimeValue, lblDistanceValue, lblComboValue, lblSpeedValue,
        lblHighSpeedValue, lblOpposingLaneValue;
    engine::Handle<engine::Sprite> bckTimeImg;
    TransformRef lblTimeValueTrans;  // cached at load
    engine::Handle<engine::Label> lblTimeSeconds;
    TransformRef lblTimeSecondsTrans;  // cached at load

    // --- wheelie
    engine::Handle<engine::EventTrigger> btnWheelieLeft, btnWheelieRight;
    engine::Handle<engine::Sprite> wheelieProgressLeft, wheelieProgressRight;  // filled bars
    engine::Handle<engine::GameObject> scoreOneBoost, scoreTwoBoost, scoreWheelieBoost;
    engine::Color wheelieNormalColor{1, 0.345f, 1, 1};
    engine::Color wheelieChargingColor = engine::Color::White();
    WheelieState oldWheelieState = WheelieState::Charging;

    // --- feature triggers
    engine::Handle<engine::EventTrigger> btnGearUpLeft, btnGearDownLeft, btnGearUpRight, btnGearDownRight,
        btnHornLeft, btnHornRight, btnLookLeftLeft, btnLookLeftRight, btnLookRightLeft, btnLookRightRight;

    // --- continue offer (end of ride)
    engine::Handle<MenuItemTweener> panelContinueTweener;
    engine::Handle<engine::Label> lblContinuePrice, lblContinueReason;
    engine::Handle<engine::Slider> sldContinue;
    bool isContinueActive = false;
    float maxContinueTime = 4;
    float continueTimer = 4;

    engine::Handle<MenuItemTweener> panelPauseTweener, panelSettingsTweener;

    // --- countdown
    TransformRef lblCountdownTrans;
    engine::Handle<engine::Label> lblCountdown;
    engine::Handle<MenuItemScaler> lblCountdownScaler;

    // --- modal covers: level 1 behind pause, continue offer and results; level 2 behind the
    // settings, reward panels, message box and the scene change
    engine::Handle<engine::GameObject> modalBackgroundLevel1;
    engine::Handle<engine::Sprite> modalBackgroundLevel1Script;
    bool isModalBackgroundLevel1Active = false;
    engine::Handle<engine::GameObject> modalBackgroundLevel2;
    engine::Handle<engine::Sprite> modalBackgroundLevel2Script;
    bool isModalBackgroundLevel2Active = false;

    // --- crash overlays and pop-up texts
    bool isCrashEffectsInitialized = false;
    std::vector<engine::Handle<engine::Widget>> bloodSplatters, glassBreakers;
    int activeBloodSplatterIndex = -1;
    int activeGlassBreakerIndex = -1;
    float maxBloodSplatterTime = 3;
    float bloodSplatterTimer = 0;
    float maxGlassBreakerTime = 5;
    float glassBreakerTimer = 0;
    std::array<TransformRef, 5> closeCallTransforms;
    std::array<engine::Handle<engine::Label>, 5> closeCallTexts;
    int curCloseCallTextNo = 0;
    std::array<TransformRef, 5> lblSecondsTransforms;
    std::array<engine::Handle<engine::Label>, 5> lblSecondsTexts;
    engine::Handle<engine::Sprite> imgWhiteThunder;
    engine::Handle<engine::Button> btnTutorialHighSpeedOK, btnTutorialOvertakeOK;
    // The six tutorial bubbles and what each points at.
    engine::Handle<MenuItemShower> panelTutorialThrottle, panelTutorialBrake, panelTutorialTimeLeft,
        panelTutorialHighSpeed, panelTutorialWheelie, panelTutorialOvertake;
    TransformRef tutorialThrottleTarget, tutorialBrakeTarget, tutorialTimeLeftTarget, tutorialHighSpeedTarget,
        tutorialWheelieTarget, tutorialOvertakeTarget;

    // --- level bar (computed by the settlement, shown by the results)
    bool isHandlingCoinCounting = false;
    bool isHandlingLeveling = false;
    bool isHandlingAfterLeveling = false;
    int levelBefore = 0, expBefore = 0, expAnimateTo = 0, expToNextLevel = 0, expToNextNextLevel = 0;
    bool isLevelUp = false;
    int levelAfter = 0, expAfter = 0;
    float expTemp = 0;
    bool missionRewardPanelToBeShown = false;
    bool featureUnlockPanelToBeShown = false;

    // --- scene start state
    // False until the first physics step: the settings widgets' change events do nothing before.
    bool settingsInitialized = false;
    // Set by a Career or Time Trial continue; the next "Go" blinks the bike.
    bool blinkMotorAfterCountdown = false;

    engine::Handle<MotorMover> motorMover;
    // The HUD's way to the bike, camera and ride input (see HudRideLink); never null.
    std::unique_ptr<HudRideLink> rideLink = std::make_unique<HudRideLink>();
    // Made by the ride for the scene's bike when the HUD starts; unset, the default link stays.
    static inline std::function<std::unique_ptr<HudRideLink>(InGameHUDManager&)> makeRideLink;
    engine::Handle<CameraMover> cameraMover;
    engine::Handle<ControllerGUIManager> controllerGUIManager;
    Mission* currentMission = nullptr;

    // --- career mission panel
    std::vector<TransformRef> missionCheckpoints;  // the markers; bounds those shown
    TransformRef missionFinishLine, missionTrack, missionMotor;
    engine::Handle<engine::Sprite> missionTrackSprite, missionMotorSprite;
    engine::Handle<engine::Label> missionValueLabel, missionLabel;
    float missionDistanceBetweenMotorAndTrack = 3;
    float missionTrackStartX = -200;
    float missionTrackEndX = 250;
    bool isMissionValueLabelReady = false;
    engine::Color missionSpriteNightColor = engine::Color::White();
    engine::Color missionSpriteDayColor = engine::Color::White();
    bool isMotorInTunnel = false;

    ScoreBoostState oldScoreBoostState = ScoreBoostState::None;

    // --- text colours; the ride colours its pop-ups with them
    engine::Color textOrangeColor{1, 0.702f, 0, 1};
    engine::Color textGreenColor{0.2353f, 1, 0, 1};
    engine::Color textWheelieColor{1, 0.5882f, 1, 1};
    engine::Color textRedColor{1, 0.176f, 0.176f, 1};
    engine::Color textGrayColor{0.7843f, 0.7843f, 0.7843f, 1};
    engine::Color TextOrangeColor() const override { return textOrangeColor; }
    engine::Color TextGreenColor() const override { return textGreenColor; }
    engine::Color TextWheelieColor() const override { return textWheelieColor; }
    engine::Vec3 textScaleVec{1.2f, 1.2f, 1};
    bool isTimerAtCriticValue = false;
    bool oldIsTimerAtCriticValue = false;

    // --- open-panel flags, read by the back key (each true exactly while its panel is shown)
    bool isPanelPauseActive = false;
    bool isPanelContinueActive = false;
    bool isPanelGameOverActive = false;  // the results are up; the bike, traffic and camera read it
    bool IsPanelGameOverActive() const override { return isPanelGameOverActive; }
    bool isPanelLevelRewardActive = false;
    bool isPanelMissionRewardActive = false;
    bool isPanelFeatureUnlockActive = false;
    bool isPanelSettingsActive = false;
    bool isPanelTutorialHighSpeedActive = false;
    bool isPanelTutorialOvertakeActive = false;

    // Suffix of the controller input names ("Horn" + extentionStr).
    std::string extentionStr = "_Android";

    // --- end-of-ride gate
    bool isGameOverAvailable = true;
    int handleGameOverCount = 0;
    bool isHandlingGameOver = false;

    // ===== end of ride, settlement, results and rewards (InGameHUDEndOfRide, InGameHUDSettlement,
    // InGameHUDResults, InGameHUDRewards, InGameHUDPromotions) =====
    engine::Handle<MenuItemTweener> panelGameOverSummaryTweener, panelGameOverButtonsTweener,
        panelGameOverScoreTweener, panelGameOverLevelTweener;
    engine::Handle<engine::Label> lblGameOverScoreValue, lblGameOverDistanceValue, lblGameOverOvertakeValue,
        lblGameOverHighSpeedValue, lblGameOverOppositeValue, lblGameOverMissionValue,
        lblGameOverPositiveResult, lblGameOverNegativeResult;
    engine::Handle<MenuItemScaler> lblGameOverPositiveResultScaler, lblGameOverNegativeResultScaler;
    engine::Handle<engine::Label> lblGameOverDistanceMoney, lblGameOverOvertakeMoney,
        lblGameOverHighSpeedMoney, lblGameOverOppositeMoney, lblGameOverMissionMoney, lblGameOverTotalMoney;
    engine::Handle<engine::Label> lblGameOverTotalTimeOfDay, lblGameOverTotalDouble;
    engine::Handle<MenuItemMover> lblGameOverTotalTimeOfDayMover, lblGameOverTotalDoubleMover;
    engine::Handle<engine::Label> lblGameOverLevel, lblGameOverLevelUpper;
    engine::Handle<MenuItemScaler> lblGameOverLevelUpperScaler;
    engine::Handle<engine::ProgressBar> sldGameOverLevelLeft, sldGameOverLevelRight;
    engine::Handle<engine::Sprite> imgMissionCompletedLine;
    engine::Handle<PanelShaker> panelShaker;
    engine::Handle<engine::GameObject> sparkleCam;
    engine::Handle<MenuItemTweener> panelLevelRewardTweener, panelFeatureUnlockTweener,
        panelMissionRewardTweener, panelPromotionTweener;
    engine::Handle<engine::Label> lblLevelRewardDesc, lblLevelRewardPriceCash, lblLevelRewardPriceGold,
        lblMissionRewardPriceGold, lblFeatureUnlockHeader, lblFeature, lblPromotionMessage, lblPromotionBtn;
    engine::Handle<engine::Sprite> imgFeatureBike, imgFeatureBig, imgFeatureSmall, imgFeatureSquare;

    int targetGameOverDistanceMoney = 0, targetGameOverOvertakeMoney = 0, targetGameOverHighSpeedMoney = 0,
        targetGameOverOppositeMoney = 0, targetGameOverMissionMoney = 0, targetGameOverTotalMoney = 0;
    int currentGameOverDistanceMoney = 0, currentGameOverOvertakeMoney = 0, currentGameOverHighSpeedMoney = 0,
        currentGameOverOppositeMoney = 0, currentGameOverMissionMoney = 0, currentGameOverTotalMoney = 0;
    bool hasEveningBonusMoney = false, hasNightBonusMoney = false, hasDoubleMoney = false;
    int targetGameOverTotalMoneyWithEvening = 0, targetGameOverTotalMoneyWithNight = 0,
        targetGameOverTotalMoneyWithDouble = 0, targetGameOverTotalMoneyFinal = 0;
    float elapsedCoinCountingTime = 0, elapsedPlayCoinTime = 0;
    bool btnFeatureUnlockViewToBeShown = false;
    std::vector<engine::Handle<MotorProperties>> bikeListToBeUnlocked;
    int bikeListToBeUnlockedIndex = 0;
    bool skipMissionPromotionActivated = false;
    int skipMissionPrice = 0;
    int promotionType = 0;
    // A level-up's reward panels are still to be acknowledged: the results buttons wait.
    bool isRewardChainPending = false;
    // The ride has been settled; a ride is settled at most once.
    bool isRideSettled = false;

    PROBE_FIELDS(isPanelPauseActive, isPanelSettingsActive, isPanelContinueActive, isPanelGameOverActive,
                 isModalBackgroundLevel1Active, isModalBackgroundLevel2Active, settingsInitialized,
                 blinkMotorAfterCountdown, isTimerAtCriticValue, isMissionValueLabelReady, oldScoreBoostState,
                 isGameOverAvailable, handleGameOverCount, isHandlingGameOver, isContinueActive,
                 continueTimer, isRideSettled, targetGameOverTotalMoney, targetGameOverTotalMoneyFinal,
                 currentGameOverTotalMoney, isLevelUp, levelAfter, expAfter, featureUnlockPanelToBeShown,
                 missionRewardPanelToBeShown, isPanelLevelRewardActive, isPanelFeatureUnlockActive,
                 isPanelMissionRewardActive, skipMissionPromotionActivated, skipMissionPrice)

    // --- engine steps
    void Awake() override;  // the scene loads
    void Start() override;  // the scene starts
    void FixedUpdate() override;
    void Update() override;
    // The app is paused or resumed by the system (the window lost focus or was minimised): a
    // running ride pauses, also during a resume countdown, never during the first countdown.
    void OnApplicationPause(bool paused) override;

    // --- countdown, readouts, mission panel
    // "3", "2", "1" (0.5 s of real time each), then "Go" sets the ride running. A new countdown
    // replaces one that is still counting.
    void StartCountdownAndRun();
    void ActivateMissionPanel();
    void SetComboText(const std::string& text) override;

    // --- covers, pause, back key, leaving the ride
    void SetModalBackground1Enabled(bool enabled);
    void SetModalBackground2Enabled(bool enabled);
    void HandleModalBackgrounds(float dt);
    void OnPauseButtonClicked();
    void OnContinueButtonClicked();  // resume from the pause panel
    void OnHomeButtonClicked();
    void OnRestartButtonClicked();
    void OnNextMissionButtonClicked();
    void OnLeaderboardsButtonClicked();
    void PrepareToChangeScene(bool isMenu);
    // The back key (Escape): the first open thing in a fixed order takes it.
    void HandleBackKey();

    // --- on-screen controls (no input gate: each acts at once)
    void OnLeftButtonPressed();
    void OnLeftButtonReleased();
    void OnRightButtonPressed();
    void OnRightButtonReleased();
    void OnLeftBrakePressed();
    void OnLeftBrakeReleased();
    void OnLeftThrottlePressed();
    void OnLeftThrottleReleased();
    void OnRightBrakePressed();
    void OnRightBrakeReleased();
    void OnRightThrottlePressed();
    void OnRightThrottleReleased();
    void OnBottomBrakePressed();
    void OnBottomBrakeReleased();
    void OnWheeliePressed();
    void OnWheelieReleased();
    // Also the keyboard horn key.
    void OnHornPressed() override;
    void OnHornReleased() override;
    void OnLookLeftPressed();
    void OnLookLeftReleased();
    void OnLookRightPressed();
    void OnLookRightReleased();
    void OnGearUpButtonClicked();
    void OnGearDownButtonClicked();
    // Slides the feature buttons in or out by level, gearbox and inversion.
    void ActivateButtons();
    void ShowBottomControllers();
    void HideBottomControllers();

    // --- in-ride settings panel
    void OnSettingsButtonClicked();
    void OnSettingsCloseButtonClicked();
    void OnCbMusicValueChanged(bool value);
    void OnCbSoundFXValueChanged(bool value);
    void OnSteeringValueChanged(const std::string& item);
    void OnThrottleValueChanged(const std::string& item);
    void OnGearValueChanged(const std::string& item);
    void OnCbDetachBrakesValueChanged(bool value);
    void OnCbInvertControlsValueChanged(bool value);
    void OnSldSensitivityValueChanged(float value);
    void UpdateControlsWrtSteering();
    void UpdateControlsWrtThrottle();
    settings_look::ControlLockWidgets SettingsLockWidgets() const;

    // --- overlays, pop-ups, tutorials
    void AnimateCloseCall(engine::Color ccColor, const std::string& ccText, CloseCallLocation ccl,
                          bool startAtBottom, bool hasSecondsText) override;
    void StartCrashEffect() override;
    void HandleCrashEffects();
    void AnimateThunder() override;
    void HandleTutorials();
    // The high-speed and overtake tutorials' triggers, each physics step while the ride runs.
    void HandleEventTutorials();
    void OnTutorialHighSpeedOkClicked();
    void OnTutorialOvertakeOkClicked();
    // One pop-up widget's rise-and-fade: its state, one frame of it, and where it is parked when
    // idle. Plain state stepped each frame, so a pop-up allocates nothing.
    struct CloseCallRise {
        bool running = false;
        float speed = 0, remaining = 0, goal = 0;
    };
    static void MoveCloseCall(const TransformRef& ccTransform, const engine::Handle<engine::Label>& ccWowText,
                              CloseCallRise& rise);
    static void CloseCallFinished(const TransformRef& wowTransform);
    // Every running rise, once a frame.
    void UpdateCloseCallRises();

    // --- end of ride, continue offer, settlement
    // Every ride end comes here; ignored while the end-of-ride gate is shut. The ride is
    // Finished when it returns.
    void HandleGameOver() override;
    void HandleContinue();
    void OnContinueYesClicked();
    void OnContinueNoClicked();
    void ShowContinuePopup();
    // Buys a continue for the price in gold and puts the ride back on the road.
    void ContinueGame(int continuePrice);
    // Settles the ride (once) and brings the results in.
    void ShowGameOverScreen();
    // Banks the ride's numbers as given and fills the results fields (what ShowGameOverScreen
    // does with the ride's GameManager; tests give their own numbers).
    void SettleAndShowResults(const RideNumbers& ride);
    void HandleCareerButtons();

    // --- results and rewards
    void HandleCoinCounting();
    void HandleLeveling();
    void HandleAfterLeveling();
    void OnPanelRewardOkClicked();
    void OnMissionRewardOkClicked();
    void OnFeatureUnlockOkClicked();
    void OnFeatureUnlockViewClicked();
    void OnPromotionClicked();
    void OnSkipMissionClicked();
    void AdjustFeatureUnlockPanel();
    // The roster's unowned bikes that need exactly this level, in roster order.
    static std::vector<engine::Handle<MotorProperties>> GetMotorsWithLevelRequirement(int requiredLevel);
    void ChangeBikeFeature();
    void ShakePanel(float dly, SparkleLocation sLoc);
    void StartMissionCompletion();
    void StartPromotions();
    void StartHandlingLevel(float delay);
    void StartCoinCounting();

  private:
    // End-of-ride and results parts.
    engine::Sequence GameOverSequence();
    void HideRideReadouts();
    void BringRideReadoutsBack();
    void FillResults(const RideSettlementResult& r);
    void BringResultsIn(const RideSettlementResult& r);
    void EndOfRewards();
    void EnableResultsButtons(bool enabled);
    engine::Sequence CoinCountingSequence();
    engine::Sequence BonusLineSequence(int which);
    engine::Sequence LevelSequence(float delay);
    engine::Sequence OpenRewardPanelSequence(int which);
    engine::Sequence ChangeBikeFeatureSequence();
    engine::Sequence ShakePanelSequence(float dly, SparkleLocation sLoc);
    engine::Sequence MissionCompletionSequence();
    engine::Sequence PromotionsSequence();
    engine::Sequence PopupAdSequence();
    void ShowFeatureBike();
    float bonusLineElapsed_ = 0;

    // Scene-load and scene-start steps of the slices.
    void LoadSettingsWidgets();
    void BindButtons();
    void BindControls();
    void BindSettings();
    // Physics-step parts.
    void UpdateReadouts();
    void UpdateWheelieBars();
    void UpdateScoreBoost();
    void UpdateMissionProgress();
    void UpdateCriticalTime();
    void UpdateTunnelColours();
    // Frame parts.
    void PollGamepadButtons();
    void NameGamepadButtons();
    void FindBike();
    float BikeSpeedKmh() const { return rideLink->GetSpeedKmh(); }
    float BikePosZ() const { return rideLink->GetPosZ(); }
    bool BikeOnOppositeLane() const { return rideLink->IsOnOppositeLane(); }
    WheelieState BikeWheelieState() const { return rideLink->GetWheelieState(); }
    float BikeWheelieCharge() const { return rideLink->GetWheelieCharge(); }
    void BikeBlink() { rideLink->BlinkMotor(); }

    // Overlays and tutorials: scene-start reset, first-frame hide, the timed sequences.
    void ResetOverlays();
    void InitializeCrashEffects();
    void HideCrashOverlays();
    void StartRise(int slot, bool seconds);
    engine::Sequence ThunderSequence();
    engine::Sequence TutorialsSequence();
    engine::Sequence TutorialOkFollowUp();
    void FireEventTutorial(const engine::Handle<MenuItemShower>& bubble, const TransformRef& target,
                           bool& panelFlag, bool& shownFlag);
    void CloseOkTutorial(const engine::Handle<MenuItemShower>& bubble);

    engine::Sequence CountdownSequence(int generation);
    engine::Sequence MissionPanelSequence();
    engine::Sequence ChangeSceneSequence(bool isMenu);
    void OnCountdownGo();
    void LayOutMissionTrack();

    bool firstFixedStepDone_ = false;
    std::string hornInput_, wheelieInput_, lookLeftInput_, lookRightInput_;  // gamepad button names
    int countdownGeneration_ = 0;  // a newer countdown ends the older one
    bool isCountdownRunning_ = false;
    void PauseRide();
    // Each pop-up slot's rise (text and seconds unit): a reused slot starts its one rise again.
    std::array<CloseCallRise, 5> closeCallRises_{}, secondsRises_{};
};
