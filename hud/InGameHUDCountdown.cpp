// The 3-2-1 countdown that starts and resumes the ride, and the career mission panel that the
// ride's first countdown brings in.
#include <algorithm>

#include "core/GameStateManager.h"
#include "core/LanguageHelper.h"
#include "core/MainManager.h"
#include "core/MenuGlobals.h"
#include "core/Mission.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/MotorProperties.h"
#include "core/UtilityScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/InGameHUDManager.h"
#include "ride/GameManager.h"
#include "widgets/MenuItemMover.h"
#include "widgets/MenuItemScaler.h"

namespace {
constexpr float kCountdownStep = 0.5f;  // real seconds each number stays
// The timer sums frame times, which need not add up to 0.5 exactly.
constexpr float kStepTolerance = 1e-4f;

// Not every scene has to wire every widget, so an unset handle is skipped here instead of being
// dereferenced.
void SetInside(const engine::Handle<MenuItemMover>& mover, bool inside) {
    if (mover) mover->isInside = inside;
}
void Show(const TransformRef& t, bool shown) {
    if (t) t->SetActive(shown);
}
}  // namespace

void InGameHUDManager::StartCountdownAndRun() {
    // A countdown still counting is replaced: two would both run "Go", the later one under
    // whatever panel came up in between.
    const int generation = ++countdownGeneration_;
    // OnCountdownGo clears this. A replaced countdown leaves without touching it, so the flag
    // stays true until the newer one reaches "Go".
    isCountdownRunning_ = true;
    StartSequence(CountdownSequence(generation));
}

// The parameter is this countdown's own copy of the counter. StartCountdownAndRun raises the
// member, and the mismatch tells an older sequence that it has been replaced.
engine::Sequence InGameHUDManager::CountdownSequence(int generation) {
    if (lblCountdown) {
        lblCountdown->color.a = 1;
        lblCountdown->text = "3";
        auto& t = lblCountdown->transform();
        t.localScale = {1, 1, 1};
        t.localPosition = {0, 0, 0};
    }
    // Each entry is the text put up when a step ends, since "3" is already showing; nullptr stands
    // for the translated "Go". Three steps of 0.5 s bring "Go" about 1.5 s after the start.
    const char* const next[] = {"2", "1", nullptr};
    for (const char* text : next) {
        float timer = 0;
        // A timer at 0.49995 ends the step, because 0.49995 + 0.0001 passes 0.5; without the
        // tolerance the number would stay one frame longer. Any overshoot is dropped, as the next
        // step counts from 0 again.
        while (timer + kStepTolerance < kCountdownStep) {
            co_await engine::NextFrame();
            // Tested right after each resumption, before the label or the ride state is touched,
            // so a stale countdown can neither overwrite the newer one's text nor reach "Go".
            if (generation != countdownGeneration_) co_return;
            timer += MainManager::SmartRealTime();
        }
        // Only the text is skipped without a label; the steps are still timed and the ride still
        // starts.
        if (!lblCountdown) continue;
        lblCountdown->text = text ? text : LanguageHelper::GetGoText();
    }
    OnCountdownGo();
}

// Ends every countdown, whether it starts the ride, resumes it or follows a bought continue. The
// part after the isOnFirstCountdown test belongs to the ride's start alone.
void InGameHUDManager::OnCountdownGo() {
    isCountdownRunning_ = false;
    if (lblCountdownScaler) lblCountdownScaler->ScaleToBig(0, true, true, AlphaTweenType::ToZero);
    GameStateManager.gameState = GameState::Running;
    Utility::ResumeGame();
    if (blinkMotorAfterCountdown) {
        BikeBlink();
        // Cleared once used, so a later resume from pause does not blink the bike again.
        blinkMotorAfterCountdown = false;
    }

    GameManager* rules = GameManager::Instance();
    if (!rules->isOnFirstCountdown) return;
    const GameMode mode = GameStateManager.gameMode;
    // Relax gets distance, speed and the pause button; Endless adds the score; Career and Time
    // Trial add the clock as well.
    if (mode == GameMode::Career || mode == GameMode::TimeTrial) SetInside(timeLeftMover, true);
    if (mode != GameMode::Relax) SetInside(scoreGroupMover, true);
    SetInside(distanceGroupMover, true);
    SetInside(speedGroupMover, true);
    SetInside(btnPauseMover, true);
    if (mode == GameMode::Career) ActivateMissionPanel();
    HandleTutorials();
    rules->isOnFirstCountdown = false;
}

void InGameHUDManager::ActivateMissionPanel() { StartSequence(MissionPanelSequence()); }

// The panel comes in twice: first with the mission's description, then, after its contents are
// swapped off screen, with the progress view. The second entry starts 7.5 s plus two
// animationDurations after the call, from 2.5, 4 and 1 s of fixed waiting.
engine::Sequence InGameHUDManager::MissionPanelSequence() {
    co_await engine::WaitSeconds(2.5f);

    Show(missionMotor, false);
    for (auto& checkpoint : missionCheckpoints) Show(checkpoint, false);
    Show(missionFinishLine, false);
    Show(missionTrack, false);
    // While this is false FixedUpdate skips UpdateMissionProgress, which leaves the description
    // alone until the panel has slid out.
    isMissionValueLabelReady = false;
    if (missionLabel) missionLabel->text = LanguageHelper::GetMissionText();
    if (missionValueLabel && currentMission)
        missionValueLabel->text = MissionManager::GetMissionDescription(*currentMission);
    MenuGlobals.BlockButtons();
    SetInside(missionGroupMover, true);
    co_await engine::WaitSeconds(MenuGlobals.animationDuration + 4);

    SetInside(missionGroupMover, false);
    co_await engine::WaitSeconds(MenuGlobals.animationDuration + 1);

    isMissionValueLabelReady = true;
    // The fallback type only gives the variable a value; both uses below also require a mission.
    const MissionType type = currentMission ? currentMission->missionType : MissionType::Finish_in_Time;
    if (currentMission && type == MissionType::Finish_in_Time) LayOutMissionTrack();
    if (missionLabel && currentMission) {
        switch (type) {
            case MissionType::Finish_in_Time:
                missionLabel->text = LanguageHelper::GetProgressText();
                break;
            case MissionType::Y_Overtakes_in_X_Secs:
                missionLabel->text = LanguageHelper::GetOvertakesLeftText();
                break;
            case MissionType::Y_MaxCombo_in_X_Secs:
                missionLabel->text = LanguageHelper::GetComboLeftText();
                break;
            case MissionType::Y_Distance_in_X_Secs:
                missionLabel->text = LanguageHelper::GetDistanceLeftText();
                break;
        }
    }
    MenuGlobals.BlockButtons();
    SetInside(missionGroupMover, true);
}

// Reads currentMission without a check, so the caller must have one; MissionPanelSequence tests it
// first.
void InGameHUDManager::LayOutMissionTrack() {
    if (missionMotor) {
        missionMotor->SetActive(true);
        const int bike = GameStateManager.selectedMotorIndex;
        const auto& roster = MotorManager::LoadedRoster();
        // A selected index outside the roster, or an empty roster entry, leaves the sprite's icon
        // as it was.
        if (missionMotorSprite && bike >= 0 && bike < static_cast<int>(roster.size()) && roster[bike])
            missionMotorSprite->spriteName = roster[bike]->iconName;
    }
    const float y = missionTrack ? missionTrack->transform().localPosition.y : 0;
    const float span = missionTrackEndX - missionTrackStartX;
    // The scene's markers bound how many checkpoints can show.
    const int shown =
        std::min(std::max(currentMission->cpCount, 0), static_cast<int>(missionCheckpoints.size()));
    // Goes over all markers, not just the shown ones, so that the surplus is switched off.
    for (int i = 0; i < static_cast<int>(missionCheckpoints.size()); ++i) {
        auto& marker = missionCheckpoints[i];
        if (!marker) continue;
        const bool isShown = i < shown;
        marker->SetActive(isShown);
        if (isShown)
            marker->transform().localPosition = {
                // Checkpoints split the track into cpCount + 1 equal parts. With the default ends
                // -200 and 250 and two checkpoints, each part is 450 / 3 = 150, giving x = -50 and
                // 100. Dividing by the mission's count rather than by shown keeps the spacing true
                // when there are too few markers.
                missionTrackStartX +
                    span / static_cast<float>(currentMission->cpCount + 1) * static_cast<float>(i + 1),
                y, 0};
    }
    if (missionFinishLine) {
        missionFinishLine->SetActive(true);
        missionFinishLine->transform().localPosition = {missionTrackEndX, y, 0};
    }
    Show(missionTrack, true);
    if (missionMotor)
        missionMotor->transform().localPosition = {missionTrackStartX,
                                                   y + missionDistanceBetweenMotorAndTrack, 0};
    // For this mission type the track takes the place of the value label; the other types keep the
    // label.
    if (missionValueLabel) missionValueLabel->gameObject().SetActive(false);
}
