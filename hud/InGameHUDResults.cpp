// The results presentation: the money rows and the total count up with coin ticks, then the
// evening or night line and the double-cash line; the level bar fills and, on a level-up, pops
// the new level and opens the reward panels.
#include <algorithm>

#include "core/AudioManager.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/UtilityFormats.h"
#include "core/UtilityProgression.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "hud/InGameHUDManager.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemScaler.h"

namespace {
constexpr float kCoinTickSeconds = 0.05f;
// Passed as which to BonusLineSequence, where they pick the target total, the text, the label and
// its mover.
constexpr int kEvening = 0, kNight = 1, kDouble = 2;

// One frame of a count: every step adds at least 1, so a small target is reached at once.
int CountTowards(int current, int target, float step) {
    // A count never runs backwards: a value at or above its target is returned as it is.
    if (current >= target) return current;
    const float add = std::max(0.0f, step);
    // From 100 towards 1000 with a step of 16.7 the result is 100 + 16 + 1 = 117. The sum is made
    // in long long so that it cannot overflow int before the target caps it.
    const long long next = static_cast<long long>(current) + static_cast<long long>(add) + 1;
    return static_cast<int>(std::min<long long>(target, next));
}
void ShowMoney(const engine::Handle<engine::Label>& label, int value) {
    if (label) label->text = Utility::IntToStr(value);
}
// value is divided by measure, so 150 of 600 gives 0.25; a measure of 0 or less gives an empty bar
// instead of a division by zero.
void SetBar(const engine::Handle<engine::ProgressBar>& bar, float value, int measure) {
    if (bar) bar->SetValue(measure > 0 ? value / static_cast<float>(measure) : 0);
}
}  // namespace

void InGameHUDManager::StartCoinCounting() { StartSequence(CoinCountingSequence()); }

// Waits one animation length, then clears both timers and raises the flag that HandleCoinCounting
// lowers when every amount has arrived. The first tick sounds here, the later ones come from the
// handler.
engine::Sequence InGameHUDManager::CoinCountingSequence() {
    co_await engine::WaitSeconds(MenuGlobals.animationDuration);
    elapsedCoinCountingTime = 0;
    elapsedPlayCoinTime = 0;
    isHandlingCoinCounting = true;
    if (auto* audio = AudioManager::Find()) audio->PlayCoinCounter();
}

void InGameHUDManager::HandleCoinCounting() {
    const float dt = engine::Time::deltaTime;
    elapsedCoinCountingTime += dt;
    elapsedPlayCoinTime += dt;
    // The timer restarts from 0 rather than keeping the remainder, so one call plays at most one
    // tick, however long the frame was.
    if (elapsedPlayCoinTime >= kCoinTickSeconds) {
        if (auto* audio = AudioManager::Find()) audio->PlayCoinCounter();
        elapsedPlayCoinTime = 0;
    }
    // current and label are references, so counting a row writes straight into the HUD's own
    // members.
    struct Row {
        int& current;
        int target;
        float startsAfter;
        const engine::Handle<engine::Label>& label;
    };
    // The rows start 0.1 s apart; -1 lets the first one start on the very first frame. A row whose
    // target is 0 counts as done without being drawn.
    const Row rows[] = {
        {currentGameOverDistanceMoney, targetGameOverDistanceMoney, -1, lblGameOverDistanceMoney},
        {currentGameOverOvertakeMoney, targetGameOverOvertakeMoney, 0.1f, lblGameOverOvertakeMoney},
        {currentGameOverHighSpeedMoney, targetGameOverHighSpeedMoney, 0.2f, lblGameOverHighSpeedMoney},
        {currentGameOverOppositeMoney, targetGameOverOppositeMoney, 0.3f, lblGameOverOppositeMoney},
        {currentGameOverMissionMoney, targetGameOverMissionMoney, 0.4f, lblGameOverMissionMoney},
    };
    bool allDone = true;
    for (const Row& row : rows) {
        if (row.current < row.target && elapsedCoinCountingTime > row.startsAfter) {
            // The step scales with the target, so large and small sums take about a second alike:
            // 600 at 0.02 s a frame adds 12 + 1 = 13, which is 47 frames or 0.94 s.
            row.current = CountTowards(row.current, row.target, dt * static_cast<float>(row.target));
            ShowMoney(row.label, row.current);
        }
        allDone = allDone && row.current >= row.target;
    }
    // The total counts by itself rather than summing the rows; at 0.75 of its target per second it
    // needs up to about 1.3 s.
    if (currentGameOverTotalMoney < targetGameOverTotalMoney) {
        currentGameOverTotalMoney = CountTowards(currentGameOverTotalMoney, targetGameOverTotalMoney,
                                                 dt * 0.75f * static_cast<float>(targetGameOverTotalMoney));
        ShowMoney(lblGameOverTotalMoney, currentGameOverTotalMoney);
    }
    if (!allDone || currentGameOverTotalMoney < targetGameOverTotalMoney) return;

    // Lowered before a bonus line starts, because that sequence counts the same total and shares
    // the tick timer.
    isHandlingCoinCounting = false;
    if (auto* audio = AudioManager::Find()) audio->StopCoinCounter();
    // Only one line starts here, evening before night. Double cash waits its turn:
    // BonusLineSequence starts it after either of them.
    if (hasEveningBonusMoney)
        StartSequence(BonusLineSequence(kEvening));
    else if (hasNightBonusMoney)
        StartSequence(BonusLineSequence(kNight));
    else if (hasDoubleMoney)
        StartSequence(BonusLineSequence(kDouble));
}

engine::Sequence InGameHUDManager::BonusLineSequence(int which) {
    const int target = which == kEvening ? targetGameOverTotalMoneyWithEvening
                       : which == kNight ? targetGameOverTotalMoneyWithNight
                                         : targetGameOverTotalMoneyWithDouble;
    // Only the added part sets the pace: from 1000 to 1150 diff is 150, so a 0.02 s frame adds 2 +
    // 1 = 3 and the count takes 50 frames. The total must have finished its earlier count by now.
    const int diff = target - currentGameOverTotalMoney;
    elapsedPlayCoinTime = 0;
    const engine::Handle<engine::Label> line =
        which == kDouble ? lblGameOverTotalDouble : lblGameOverTotalTimeOfDay;
    const engine::Handle<MenuItemMover> mover =
        which == kDouble ? lblGameOverTotalDoubleMover : lblGameOverTotalTimeOfDayMover;
    if (line) {
        line->text = which == kEvening ? LanguageHelper::GetEveningText() + " +15%"
                     : which == kNight ? LanguageHelper::GetNightText() + " +30%"
                                       : LanguageHelper::GetDoubleCashText() + " +100%";
    }
    if (mover) mover->isInside = true;
    // Gives the line one animation length to come in before the money moves.
    co_await engine::WaitSeconds(MenuGlobals.animationDuration);

    float elapsed = 0;
    // If the total is already at the target the loop is skipped, and the wait below still keeps
    // the line up.
    while (currentGameOverTotalMoney < target) {
        const float dt = engine::Time::deltaTime;
        elapsed += dt;
        elapsedPlayCoinTime += dt;
        if (elapsedPlayCoinTime >= kCoinTickSeconds) {
            if (auto* audio = AudioManager::Find()) audio->PlayCoinCounter();
            elapsedPlayCoinTime = 0;
        }
        currentGameOverTotalMoney =
            CountTowards(currentGameOverTotalMoney, target, dt * 0.75f * static_cast<float>(diff));
        ShowMoney(lblGameOverTotalMoney, currentGameOverTotalMoney);
        co_await engine::NextFrame();
    }
    if (auto* audio = AudioManager::Find()) audio->StopCoinCounter();
    // Keeps a short count on screen for at least 0.6 s: after 0.25 s of counting it waits another
    // 0.35 s.
    if (elapsed < 0.6f) co_await engine::WaitSeconds(0.6f - elapsed);

    // The total now equals this line's target, so the double-cash line counts on from there. The
    // check on which stops that line from starting itself again.
    if (which != kDouble && hasDoubleMoney) {
        StartSequence(BonusLineSequence(kDouble));
        if (mover) mover->isInside = false;
        co_return;
    }
    co_await engine::WaitSeconds(1);
    if (mover) mover->isInside = false;
}

void InGameHUDManager::EnableResultsButtons(bool enabled) {
    for (auto* button :
         {&btnGameOverHome, &btnGameOverLeaderboard, &btnGameOverRestart, &btnGameOverMissionRestart,
          &btnGameOverMissionRestartGreen, &btnGameOverMissionNext})
        if (*button) (*button)->SetIsEnabled(enabled);
}

void InGameHUDManager::StartHandlingLevel(float delay) { StartSequence(LevelSequence(delay)); }

engine::Sequence InGameHUDManager::LevelSequence(float delay) {
    if (lblGameOverLevel) lblGameOverLevel->text = std::to_string(levelBefore);
    SetBar(sldGameOverLevelLeft, static_cast<float>(expBefore), expToNextLevel);
    SetBar(sldGameOverLevelRight, static_cast<float>(expBefore), expToNextLevel);
    // The buttons are locked before the wait, so the player cannot leave while the reward panels
    // are still to come. The pending flag is cleared when the last panel is closed.
    if (isLevelUp) {
        EnableResultsButtons(false);
        isRewardChainPending = true;
    }
    co_await engine::WaitSeconds(4 * MenuGlobals.animationDuration + delay);
    // HandleLeveling adds to expTemp, so it is seeded before the flag is raised.
    expTemp = static_cast<float>(expBefore);
    isHandlingLeveling = true;
}

void InGameHUDManager::HandleLeveling() {
    // Moves at 70% of expAnimateTo per second: from 500 to 1000 takes 500 / 700, about 0.7 s.
    expTemp += engine::Time::deltaTime * static_cast<float>(expAnimateTo) * 0.7f;
    SetBar(sldGameOverLevelLeft, expTemp, expToNextLevel);
    SetBar(sldGameOverLevelRight, expTemp, expToNextLevel);
    // At or past the target: a bar with nothing to fill ends at once.
    if (expTemp < static_cast<float>(expAnimateTo)) return;
    expTemp = static_cast<float>(expAnimateTo);
    isHandlingLeveling = false;
    if (isLevelUp) {
        // The bar starts again from empty, now measured against expToNextNextLevel, and
        // HandleAfterLeveling fills it up to expAfter.
        expTemp = 0;
        SetBar(sldGameOverLevelLeft, 0, expToNextNextLevel);
        SetBar(sldGameOverLevelRight, 0, expToNextNextLevel);
        if (lblGameOverLevel) lblGameOverLevel->gameObject().SetActive(false);
        if (lblGameOverLevelUpper) {
            lblGameOverLevelUpper->text = std::to_string(levelAfter);
            lblGameOverLevelUpper->gameObject().SetActive(true);
        }
        if (lblGameOverLevelUpperScaler)
            lblGameOverLevelUpperScaler->ScaleToSmall(MenuGlobals.animationDelay, true, false,
                                                      AlphaTweenType::ToOne);
        ShakePanel(MenuGlobals.animationDelay + MenuGlobals.animationDuration, SparkleLocation::Level);
        if (lblLevelRewardDesc)
            lblLevelRewardDesc->text = LanguageHelper::GetLevelUpRewardDescText(levelAfter);
        if (lblLevelRewardPriceCash)
            lblLevelRewardPriceCash->text = Utility::IntToStr(Utility::CalculateLevelAwardCash(levelAfter));
        if (lblLevelRewardPriceGold)
            lblLevelRewardPriceGold->text = std::to_string(Utility::CalculateLevelAwardGold(levelAfter));
        // The 0 here and the 2 below are the level and mission panel numbers of
        // OpenRewardPanelSequence and must stay in step with its constants. The sequence waits
        // before it opens, so the second fill can run meanwhile.
        StartSequence(OpenRewardPanelSequence(0));
        isHandlingAfterLeveling = true;
    } else if (missionRewardPanelToBeShown) {
        StartSequence(OpenRewardPanelSequence(2));
    }
}

// Second half of a level-up. The fill is capped at expAfter, which also guarantees that the end
// test is met; an expAfter of 0 ends on the first call.
void InGameHUDManager::HandleAfterLeveling() {
    expTemp = std::min(static_cast<float>(expAfter),
                       expTemp + engine::Time::deltaTime * static_cast<float>(expAfter) * 0.7f);
    SetBar(sldGameOverLevelLeft, expTemp, expToNextNextLevel);
    SetBar(sldGameOverLevelRight, expTemp, expToNextNextLevel);
    if (expTemp >= static_cast<float>(expAfter)) isHandlingAfterLeveling = false;
}
