// The settlement of an ended ride: it banks the ride into the profile once, saves it, and brings
// the results panels in with their headline; the career results buttons.
#include "core/ADManager.h"
#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/Mission.h"
#include "core/MissionManager.h"
#include "core/PlayerStats.h"
#include "core/PopupAddManager.h"
#include "core/SaveManager.h"
#include "core/UtilityFormats.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/EndOfRideRules.h"
#include "hud/InGameHUDManager.h"
#include "hud/RideSettlement.h"
#include "ride/GameManager.h"
#include "widgets/MenuItemScaler.h"
#include "widgets/MenuItemTweener.h"

namespace {
// The helpers here skip a widget that is not set, so the code below can address the full set of
// results widgets without testing each one.
void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) label->text = text;
}
// Switches the button's whole object off, so it vanishes; EnableButton below leaves it in view and
// only changes whether it is enabled.
void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void EnableButton(const engine::Handle<engine::Button>& button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}
void SetShown(const engine::Handle<engine::Label>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}
}  // namespace

// Takes a snapshot of the ride from the managers and passes it on, so the settlement works from
// fixed numbers and not from live counters. Needs an existing GameManager; the mission table is
// optional.
void InGameHUDManager::ShowGameOverScreen() {
    // A ride is settled once, whichever of the offer's timer, No or the back key gets here first.
    if (isRideSettled) return;
    GameManager* rules = GameManager::Instance();
    MissionManager* missions = MissionManager::Find();
    RideNumbers ride;
    ride.mode = rules->rulesMode;
    ride.road = GameStateManager.difficultyMode;
    ride.timeOfDay = GameStateManager.timeOfDay;
    ride.score = rules->GetScore();
    ride.distanceInMeters = rules->distanceInMeters;
    ride.overtakeCount = rules->overtakeCount;
    ride.totalHighSpeedTimer = rules->totalHighSpeedTimer;
    ride.totalOpposingLaneTimer = rules->totalOpposingLaneTimer;
    ride.totalWheelieTimer = rules->totalWheelieTimer;
    ride.maxSpeedAchieved = rules->maxSpeedAchieved;
    ride.gamePlayTime = rules->gamePlayTime;
    ride.isMissionCompleted = rules->isMissionCompleted;
    ride.isMissionCompletedWithStar = rules->isMissionCompletedWithStar;
    ride.isMissionAlreadyCompletedBefore = rules->isMissionAlreadyCompletedBefore;
    ride.endlessNonThrottleTime = rules->endlessNonThrottleTime;
    ride.selectedMotorIndex = GameStateManager.selectedMotorIndex;
    // A career ride has a mission table: without one the rules ride Endless.
    if (ride.mode == GameMode::Career && missions) {
        // The mission is passed by pointer, not copied: SettleRide writes its new state and best
        // score straight into it.
        ride.mission = currentMission;
        ride.worldIndex = missions->selectedWorldIndex;
        ride.missionIndex = missions->selectedMissionIndex;
        ride.isLastMission = missions->IsSelectedMissionLastMission();
        // The last mission has no successor, so the table is not asked for one and the settlement
        // unlocks nothing further.
        ride.nextMission = ride.isLastMission ? nullptr : missions->GetNextMission();
    }
    SettleAndShowResults(ride);
}

// The order matters: settle, fill the widgets, save, and only then animate. The profile is handed
// to SaveManager before the first panel moves, so leaving during the animations does not cost the
// player the ride's earnings.
void InGameHUDManager::SettleAndShowResults(const RideNumbers& ride) {
    if (isRideSettled) return;
    // Raised before any of the work, so a second call made while this one is still running returns
    // at the guard and cannot pay the ride twice.
    isRideSettled = true;
    ADManager::ShowYS();
    isPanelGameOverActive = true;
    if (auto* audio = AudioManager::Find()) audio->StopAll(true, false);
    if (sparkleCam) sparkleCam->SetActive(true);
    // Runs alongside the settlement, which does not wait for it.
    StartSequence(PopupAdSequence());

    // Changes PlayerStats and the mission as well as returning the figures. The saves below must
    // come after it, or they would store the balances from before the ride.
    const RideSettlementResult r = SettleRide(ride);
    FillResults(r);
    // Missions are written only when a state or a best score changed; the other saves run after
    // every ride.
    if (r.missionsChanged) SaveManager::SaveMissions();
    SaveManager::SaveStarterKitTime();
    SaveManager::SaveCashPromTime();
    SaveManager::SaveGoldPromTime();
    SaveManager::SaveBikePromTime();
    SaveManager::SavePlayerStats();
    SaveManager::SaveAllGameData();
    BringResultsIn(r);
}

engine::Sequence InGameHUDManager::PopupAdSequence() {
    co_await engine::WaitSeconds(1);
    PopupAddManager::ShowPopupAd(PopupAddType::InGameAd);
}

// Writes the plain rows at once and copies the money and level figures into the HUD's fields. It
// has to run before BringResultsIn, which starts the coin and level sequences.
void InGameHUDManager::FillResults(const RideSettlementResult& r) {
    const GameMode mode = GameStateManager.gameMode;
    SetText(lblGameOverScoreValue, Utility::IntToStr(r.score));
    // Converted for display only. The payout was worked out from kilometres, so the speed unit
    // never changes what a ride earns.
    const float shownDistance =
        Globals.speedUnit == SpeedUnit::Mph ? Utility::KmToMiles(r.distanceKm) : r.distanceKm;
    SetText(lblGameOverDistanceValue, Utility::FixedToStr(shownDistance, 2));
    SetText(lblGameOverOvertakeValue, std::to_string(GameManager::Instance()->overtakeCount));
    SetText(lblGameOverHighSpeedValue, Utility::FixedToStr(GameManager::Instance()->totalHighSpeedTimer, 1));
    if (GameStateManager.difficultyMode == DifficultyMode::TwoWay)
        SetText(lblGameOverOppositeValue,
                Utility::FixedToStr(GameManager::Instance()->totalOpposingLaneTimer, 1));

    // Without a current mission, even career mode gets the ordinary buttons, since the career ones
    // would have no mission to act on.
    const bool career = mode == GameMode::Career && currentMission;
    if (!career) {
        SetShown(btnGameOverMissionRestart, false);
        SetShown(btnGameOverMissionRestartGreen, false);
        SetShown(btnGameOverMissionNext, false);
    } else {
        SetText(lblGameOverMissionValue,
                GameManager::Instance()->isMissionCompleted ? LanguageHelper::GetOkShortText() : "-");
        SetShown(btnGameOverLeaderboard, false);
        SetShown(btnGameOverRestart, false);
    }

    targetGameOverDistanceMoney = r.distanceMoney;
    targetGameOverOvertakeMoney = r.overtakeMoney;
    targetGameOverHighSpeedMoney = r.highSpeedMoney;
    targetGameOverOppositeMoney = r.oppositeMoney;
    targetGameOverMissionMoney = r.missionMoney;
    targetGameOverTotalMoney = r.totalMoney;
    hasEveningBonusMoney = r.hasEveningBonusMoney;
    hasNightBonusMoney = r.hasNightBonusMoney;
    hasDoubleMoney = r.hasDoubleMoney;
    targetGameOverTotalMoneyWithEvening = r.totalWithEvening;
    targetGameOverTotalMoneyWithNight = r.totalWithNight;
    targetGameOverTotalMoneyWithDouble = r.totalWithDouble;
    targetGameOverTotalMoneyFinal = r.finalMoney;
    levelBefore = r.levelBefore;
    expBefore = r.expBefore;
    expToNextLevel = r.expToNextLevel;
    expAnimateTo = r.expAnimateTo;
    isLevelUp = r.isLevelUp;
    levelAfter = r.levelAfter;
    expAfter = r.expAfter;
    expToNextNextLevel = r.expToNextNextLevel;
    missionRewardPanelToBeShown = r.missionRewardPanelToBeShown;
    // The gold label is touched only when this ride earned a star's reward; otherwise it keeps its
    // old text and the panel flag stays false.
    if (r.missionRewardPanelToBeShown)
        SetText(lblMissionRewardPriceGold, std::to_string(r.missionRewardGold));
    if (r.isLevelUp) AdjustFeatureUnlockPanel();
    // Comes after the branch above, which hid only the ordinary buttons; this call picks which of
    // the mission buttons appear.
    if (career) HandleCareerButtons();
}

// Slides the panels in and picks one headline, in this order: new high score, completed mission,
// then crash or time up. Each choice also sets how long the level sequence waits, so that it does
// not run over the headline's own animation.
void InGameHUDManager::BringResultsIn(const RideSettlementResult& r) {
    for (auto* panel : {&panelGameOverScoreTweener, &panelGameOverSummaryTweener})
        if (*panel) (*panel)->MoveIn(0, true, true);
    // The delays are multiples of one base step, so the panels arrive in turn. With a step of 0.1
    // s the level panel starts at 0.3 s and the buttons at 0.5 s.
    if (panelGameOverLevelTweener)
        panelGameOverLevelTweener->MoveIn(MenuGlobals.animationDelay * 3, true, true);
    if (panelGameOverButtonsTweener)
        panelGameOverButtonsTweener->MoveIn(MenuGlobals.animationDelay * 5, true, true);

    GameManager* rules = GameManager::Instance();
    const GameMode mode = GameStateManager.gameMode;
    const bool missionDone = mode == GameMode::Career && currentMission && rules->isMissionCompleted;
    float levelDelay = 0;
    if (r.isNewHighScore) {
        SetText(lblGameOverPositiveResult, LanguageHelper::GetHighScoreText());
        SetShown(lblGameOverPositiveResult, true);
        if (lblGameOverPositiveResultScaler)
            lblGameOverPositiveResultScaler->ScaleToSmall(0.5f, true, false, AlphaTweenType::ToOne);
        ShakePanel(MenuGlobals.animationDuration + 0.5f, SparkleLocation::HighScore);
        SetShown(lblGameOverNegativeResult, false);
        levelDelay = 0.3f;
    } else if (missionDone) {
        if (lblGameOverNegativeResult) {
            // The label otherwise used for bad news carries the mission description here, so it is
            // given a neutral light grey.
            lblGameOverNegativeResult->color = engine::Color{0.8f, 0.8f, 0.8f, 1};
            lblGameOverNegativeResult->text = LanguageHelper::GetMissionText() + ":  " +
                                              MissionManager::GetMissionDescription(*currentMission);
        }
        SetShown(lblGameOverNegativeResult, true);
        SetText(lblGameOverPositiveResult, LanguageHelper::GetMissionCompletedText());
        // The positive line pops in once the description is struck through.
        SetShown(lblGameOverPositiveResult, false);
        StartMissionCompletion();
        // The longest of the waits, leaving room for the strike-through and the line that pops in
        // after it.
        levelDelay = 1.25f;
    } else {
        // Endless and Relax can also end because the throttle was left alone too long. An idle
        // time still below the limit therefore means a crash; at or above it, the time-up text is
        // shown. Other modes that reach this branch, such as a failed career ride, get the time-up
        // text too.
        const bool crashed = (mode == GameMode::Endless || mode == GameMode::Relax) &&
                             rules->endlessNonThrottleTime < kNoThrottleTimeOut;
        SetText(lblGameOverNegativeResult,
                crashed ? LanguageHelper::GetCrashedText() : LanguageHelper::GetTimeIsUpText());
        SetShown(lblGameOverNegativeResult, true);
        SetShown(lblGameOverPositiveResult, false);
    }
    StartHandlingLevel(levelDelay);
    StartCoinCounting();
    StartPromotions();
}

// Can be run again while the results are open: each call sets the visibility of all three mission
// buttons and enables both restarts, so nothing lingers from the previous state.
void InGameHUDManager::HandleCareerButtons() {
    SetShown(btnGameOverMissionNext, true);
    EnableButton(btnGameOverMissionRestart, true);
    EnableButton(btnGameOverMissionRestartGreen, true);
    // Judged by the mission's state, so a skip bought on the results counts as a completion.
    const bool done = currentMission && currentMission->IsCompleted();
    const MissionManager* missions = MissionManager::Find();
    // A missing mission table counts as the last mission, which keeps Next disabled when there is
    // nowhere to go.
    const bool last = !missions || missions->IsSelectedMissionLastMission();
    // Next stays visible in both cases and is merely disabled here. A failed mission, or a
    // completed last one, offers the green restart; a completed mission with a successor offers
    // Next beside the plain restart.
    if (!done || last) {
        SetShown(btnGameOverMissionRestartGreen, true);
        EnableButton(btnGameOverMissionNext, false);
        SetShown(btnGameOverMissionRestart, false);
    } else {
        SetShown(btnGameOverMissionRestartGreen, false);
        EnableButton(btnGameOverMissionNext, true);
        SetShown(btnGameOverMissionRestart, true);
    }
}
