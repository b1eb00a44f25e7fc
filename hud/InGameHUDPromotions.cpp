// The skip-mission offer on the results of a failed career ride: the mission is marked
// completed for gold, as if the player had finished it.
#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/Mission.h"
#include "core/MissionManager.h"
#include "core/PlayerStats.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/InGameHUDManager.h"
#include "ride/GameManager.h"
#include "widgets/MenuItemScaler.h"
#include "widgets/MenuItemTweener.h"

namespace {
constexpr int kRidesBeforeOffers = 15;
}

void InGameHUDManager::StartPromotions() { StartSequence(PromotionsSequence()); }

// A failed check ends the sequence without an offer, so the code past the checks can rely on a
// career mission that is not completed and has another after it. All but the ride count are read
// after the half-second wait.
engine::Sequence InGameHUDManager::PromotionsSequence() {
    if (PlayerStats.lifetimePlayCount < kRidesBeforeOffers) co_return;
    co_await engine::WaitSeconds(0.5f);
    promotionType = Globals.gamesPlayed % 7;
    // Remainders 0, 1, 3 and 5 go on towards the offer, while 2, 4 and 6 show nothing: 17 games
    // played give 3 and go on, 16 give 2 and stop.
    if (promotionType == 2 || promotionType == 4 || promotionType == 6) co_return;
    GameManager* rules = GameManager::Instance();
    if (GameStateManager.gameMode != GameMode::Career || !currentMission) co_return;
    if (rules->isMissionCompleted || rules->isMissionAlreadyCompletedBefore) co_return;
    if (const MissionManager* missions = MissionManager::Find();
        !missions || missions->IsSelectedMissionLastMission())
        co_return;

    skipMissionPromotionActivated = true;
    // The price is fixed here, so the amount in the message is the one charged later: a reward of
    // 500 gold makes it 1000.
    skipMissionPrice = 2 * currentMission->goldReward;
    if (lblPromotionMessage)
        lblPromotionMessage->text =
            LanguageHelper::GetMessageSkipMissionText(std::to_string(skipMissionPrice));
    if (lblPromotionBtn) lblPromotionBtn->text = LanguageHelper::GetSkipMissionText();
    if (panelPromotionTweener) panelPromotionTweener->MoveIn(0, true, true);
}

// The panel leaves on any accepted press; the skip itself runs only while the offer flag is set.
void InGameHUDManager::OnPromotionClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
    if (panelPromotionTweener) panelPromotionTweener->MoveOut(0, true);
    if (skipMissionPromotionActivated) OnSkipMissionClicked();
}

void InGameHUDManager::OnSkipMissionClicked() {
    // The offer closes before anything is paid, so a second press cannot buy it twice.
    if (!skipMissionPromotionActivated) return;
    skipMissionPromotionActivated = false;
    // With too little gold nothing is paid or completed, but the offer is already closed. A price
    // of 1000 needs a total of at least 1000, which leaves 0.
    if (!currentMission || PlayerStats.totalGold < skipMissionPrice) return;

    if (auto* audio = AudioManager::Find()) audio->PlayBuy();
    PlayerStats.totalGold -= skipMissionPrice;
    currentMission->highestScore = static_cast<int>(GameManager::Instance()->GetScore());
    currentMission->missionState = MissionState::Completed;
    MissionManager* missions = MissionManager::Find();
    // Skipping opens the next mission as well, while one already completed keeps its state instead
    // of dropping back to ReadyNormal.
    if (missions && !missions->IsSelectedMissionLastMission())
        if (Mission* next = missions->GetNextMission(); next && !next->IsCompleted())
            next->missionState = MissionState::ReadyNormal;
    // The saves come after the gold and both missions have been updated, so the payment is stored
    // along with what it bought.
    SaveManager::SavePlayerStats();
    SaveManager::SaveMissions();
    SaveManager::SaveAllGameData();

    // The career buttons follow the mission, now completed; while a level-up's reward panels are
    // still to come, the last OK sets them.
    if (!isRewardChainPending) HandleCareerButtons();
    if (lblGameOverPositiveResult) {
        lblGameOverPositiveResult->text = LanguageHelper::GetMissionCompletedText();
        lblGameOverPositiveResult->gameObject().SetActive(true);
    }
    // The two verdicts swap: the negative one fades out as the positive one, given its text and
    // switched on just above, fades in.
    if (lblGameOverNegativeResultScaler)
        lblGameOverNegativeResultScaler->ScaleToSmall(0, false, true, AlphaTweenType::ToZero);
    if (lblGameOverPositiveResultScaler)
        lblGameOverPositiveResultScaler->ScaleToSmall(0, false, false, AlphaTweenType::ToOne);
    ShakePanel(MenuGlobals.animationDuration, SparkleLocation::HighScore);
}
