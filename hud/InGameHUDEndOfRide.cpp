// The end of a ride: the single entry the ride calls, the decision between putting the bike
// back, offering a continue and the results, and the continue offer itself.
#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/Mission.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/SaveManager.h"
#include "core/UtilityProgression.h"
#include "core/UtilityScenes.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hud/EndOfRideRules.h"
#include "hud/InGameHUDManager.h"
#include "ride/GameManager.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/MenuMessageManager.h"

namespace {
void SetInside(const engine::Handle<MenuItemMover>& mover, bool inside) {
    if (mover) mover->isInside = inside;
}
void EnableButton(const engine::Handle<engine::Button>& button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}
}  // namespace

// Yields whether the bike goes back on the road and how long to wait first. Career with 5 s left
// gives the bike back after 3 s; with 0.05 s left it goes on to the offer or the results without a
// wait. Relax never ends this way, and Endless always does, after 2 s.
EndOfRideStep DecideEndOfRide(GameMode mode, float timeLeft) {
    switch (mode) {
        case GameMode::Relax:
            return {true, 3};
        case GameMode::Career:
        case GameMode::TimeTrial:
            return timeLeft > 0.1f ? EndOfRideStep{true, 3} : EndOfRideStep{false, 0};
        case GameMode::Endless:
            break;
    }
    return {false, 2};
}

// Career ignores the throttle timer and asks for an unfinished mission and a life. The other modes
// need a life and a throttle timer still below kNoThrottleTimeOut. Relax does not get this far,
// because DecideEndOfRide always puts its bike back.
bool ShouldOfferContinue(GameMode mode, bool missionCompleted, int lifeCount, float endlessNonThrottleTime) {
    if (mode == GameMode::Career) return !missionCompleted && lifeCount > 0;
    return lifeCount >= 1 && endlessNonThrottleTime < kNoThrottleTimeOut;
}

// Seconds that ContinueGame adds to what is left on the clock: a Career overtaking mission stopped
// at 0.05 s resumes with 17.05 s. Endless gets 0.
float ContinueTimeAdded(GameMode mode, MissionType missionType) {
    if (mode == GameMode::Career) return missionType == MissionType::Y_MaxCombo_in_X_Secs ? 22.0f : 17.0f;
    if (mode == GameMode::TimeTrial) return 22;
    return 0;
}

void InGameHUDManager::HandleGameOver() {
    if (!isGameOverAvailable) return;
    GameStateManager.gameState = GameState::Finished;
    if (handleGameOverCount > 0) return;
    // Raised before the sequence starts, so a second call is turned away even if the sequence has
    // not yet shut isGameOverAvailable.
    handleGameOverCount += 1;
    if (!isHandlingGameOver) StartSequence(GameOverSequence());
}

// Slides out more than BringRideReadoutsBack slides in: the opposing-lane, high-speed and combo
// movers are not restored there, and the feature buttons are left to ActivateButtons.
void InGameHUDManager::HideRideReadouts() {
    for (auto* mover : {&scoreGroupMover, &timeLeftMover, &opposingLaneMover, &highSpeedMover, &comboMover,
                        &speedGroupMover, &distanceGroupMover, &btnPauseMover, &missionGroupMover})
        SetInside(*mover, false);
    for (auto* mover :
         {&btnWheelieLeftMover, &btnWheelieRightMover, &btnGearUpLeftMover, &btnGearDownLeftMover,
          &btnGearUpRightMover, &btnGearDownRightMover, &btnHornLeftMover, &btnHornRightMover,
          &btnLookLeftLeftMover, &btnLookLeftRightMover, &btnLookRightLeftMover, &btnLookRightRightMover})
        SetInside(*mover, false);
    HideBottomControllers();
}

// Shared by the free reset and the bought continue. Both need it because OnCountdownGo slides the
// readouts in only on the ride's first countdown.
void InGameHUDManager::BringRideReadoutsBack() {
    const GameMode mode = GameStateManager.gameMode;
    if (mode != GameMode::Relax) SetInside(scoreGroupMover, true);
    SetInside(speedGroupMover, true);
    SetInside(distanceGroupMover, true);
    SetInside(btnPauseMover, true);
    ShowBottomControllers();
    ActivateButtons();
    if (mode == GameMode::TimeTrial) SetInside(timeLeftMover, true);
    if (mode == GameMode::Career) {
        SetInside(missionGroupMover, true);
        SetInside(timeLeftMover, true);
    }
}

engine::Sequence InGameHUDManager::GameOverSequence() {
    isGameOverAvailable = false;
    isHandlingGameOver = true;
    GameManager* rules = GameManager::Instance();
    // Decided before the wait, from the time left when the ride ended; a clock that changes during
    // the wait cannot alter the choice.
    const EndOfRideStep step = DecideEndOfRide(rules->rulesMode, rules->timeLeft);
    HideRideReadouts();
    if (step.waitSeconds > 0) co_await engine::WaitSeconds(step.waitSeconds);

    if (step.putBikeBack) {
        BringRideReadoutsBack();
        rideLink->ResetMotor(false);
        GameStateManager.gameState = GameState::Running;
        isHandlingGameOver = false;
        handleGameOverCount -= 1;
        // With the count back at 0 the gate opens, and the next crash is handled like the first.
        if (handleGameOverCount <= 0) isGameOverAvailable = true;
        co_return;
    }

    SetModalBackground1Enabled(true);
    if (ShouldOfferContinue(rules->rulesMode, rules->isMissionCompleted, GameStateManager.lifeCount,
                            rules->endlessNonThrottleTime))
        ShowContinuePopup();
    else
        ShowGameOverScreen();
    // isGameOverAvailable stays false on this path, so no further ride end is accepted while the
    // offer or the results are up; ContinueGame opens it again.
    isHandlingGameOver = false;
    handleGameOverCount -= 1;
}

void InGameHUDManager::ShowContinuePopup() {
    if (auto* audio = AudioManager::Find()) audio->StopAll(true, false);
    GameManager* rules = GameManager::Instance();
    // Career and Time Trial come here only when the clock has run down to 0.1 s or less, so their
    // reason is the time. Endless reads as a crash while its throttle timer is below the limit.
    const bool timeUp =
        rules->rulesMode != GameMode::Endless || rules->endlessNonThrottleTime >= kNoThrottleTimeOut;
    if (lblContinueReason)
        lblContinueReason->text =
            timeUp ? LanguageHelper::GetTimeIsUpText() : LanguageHelper::GetCrashedText();
    if (lblContinuePrice) lblContinuePrice->text = std::to_string(Utility::GetContinuePrice());
    isContinueActive = true;
    if (panelContinueTweener) panelContinueTweener->MoveIn(0, true, true);
    isPanelContinueActive = true;
    continueTimer = maxContinueTime;
    if (sldContinue) sldContinue->SetValue(1);
    EnableButton(btnContinueYes, true);
    EnableButton(btnContinueNo, true);
}

// Called every physics step and idle unless an offer is up. An open message box holds the timer
// where it is. With the default 4 s, the slider stands at 0.75 after one second; at zero the offer
// closes as if it had been declined.
void InGameHUDManager::HandleContinue() {
    if (!isContinueActive) return;
    if (auto* box = engine::FindObjectOfType<MenuMessageManager>(); box && box->IsActive()) return;
    continueTimer -= engine::Time::fixedDeltaTime;
    if (sldContinue) sldContinue->SetValue(continueTimer / maxContinueTime);
    if (continueTimer > 0) return;
    // Both flags drop before the results come in: one stops this countdown, the other makes the
    // Yes and No handlers ignore a late tap.
    isPanelContinueActive = false;
    isContinueActive = false;
    if (panelContinueTweener) panelContinueTweener->MoveOut(0, false);
    ShowGameOverScreen();
}

void InGameHUDManager::OnContinueYesClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    // Only while the offer is up: a second tap during the slide-out must not buy again.
    if (!isPanelContinueActive) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    continueTimer = maxContinueTime;
    const int price = Utility::GetContinuePrice();
    // Gold equal to the price is enough and leaves 0. With less, the tap counts as a No; the offer
    // flag is still set at this point, so OnContinueNoClicked accepts it.
    if (PlayerStats.totalGold < price) {
        OnContinueNoClicked();
        return;
    }
    engine::Log::Write("\uFFFD\uFFFD\uFFFD\uFFFD");
    ContinueGame(price);
}

void InGameHUDManager::OnContinueNoClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    // Only while the offer is up: a ride just continued is not settled by a late tap.
    if (!isPanelContinueActive) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    engine::Time::timeScale = 1;
    isPanelContinueActive = false;
    isContinueActive = false;
    if (panelContinueTweener) panelContinueTweener->MoveOut(0, false);
    ShowGameOverScreen();
}

// Checks neither gold nor lives: OnContinueYesClicked has compared the price, and
// ShouldOfferContinue has asked for at least one life.
void InGameHUDManager::ContinueGame(int continuePrice) {
    PlayerStats.totalGold -= continuePrice;
    AddSaturating(PlayerStats.lifetimeContinued, 1);
    GameStateManager.lifeCount -= 1;
    AddSaturating(GameStateManager.usedLifeCount, 1);
    // Saved as soon as the gold is spent, before the ride is put back together.
    SaveManager::SavePlayerStats();

    SetModalBackground1Enabled(false);
    if (panelContinueTweener) panelContinueTweener->MoveOut(0, false);
    isPanelContinueActive = false;
    isContinueActive = false;
    for (auto& overlay : bloodSplatters)
        if (overlay) overlay->gameObject().SetActive(false);
    for (auto& overlay : glassBreakers)
        if (overlay) overlay->gameObject().SetActive(false);

    GameManager* rules = GameManager::Instance();
    const MissionType type = currentMission ? currentMission->missionType : MissionType::Finish_in_Time;
    rules->timeLeft += ContinueTimeAdded(rules->rulesMode, type);

    BringRideReadoutsBack();
    // Endless runs on at once. The other modes go through a countdown, and OnCountdownGo sets them
    // Running; the blink flag is set first so that this "Go" finds it.
    if (rules->rulesMode == GameMode::Endless) {
        rideLink->ResetMotor(false);
        GameStateManager.gameState = GameState::Running;
    } else {
        rideLink->ResetMotor(true);
        blinkMotorAfterCountdown = true;
        StartCountdownAndRun();
    }
    // From here the ride can end again, which may lead to another offer if a life remains.
    isGameOverAvailable = true;
}
