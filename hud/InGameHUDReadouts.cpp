// What the HUD shows every physics step while the ride runs: score, distance, speed, the
// fast, oncoming and combo groups, the score boost, the mission progress, the critical-time
// blink and the mission panel's tunnel colours. State-driven changes are made only when their
// state changes.
#include <cmath>
#include <string>

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/Mission.h"
#include "core/UtilityFormats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/CriticalTimeLook.h"
#include "hud/InGameHUDManager.h"
#include "ride/GameManager.h"
#include "ride/road/TerrainManager.h"
#include "widgets/MenuItemMover.h"

namespace {
// Compared with BikeSpeedKmh() directly, so it stays in km/h even when the rider reads mph.
constexpr float kOppositeLaneMinKmh = 30;
// A full combo bar is the 3.5 s a chain lasts.
constexpr float kComboBarPerSecond = 0.28571f;
// A charge of 1 fills three quarters of the bar, a charge of 0.5 fills 0.375 of it.
constexpr float kWheelieBarScale = 0.75f;

bool IsInside(const engine::Handle<MenuItemMover>& mover) { return mover && mover->isInside; }
void SetInside(const engine::Handle<MenuItemMover>& mover, bool inside) {
    if (mover) mover->isInside = inside;
}
// Runs every step, so it assigns only when the text differs; a distance that still formats the
// same leaves the label untouched.
void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// Call it only while a GameManager exists, since rules is read without a check. The mover flags
// are set first and read afterwards, so a group that comes in gets its value in the same step, and
// one that goes out keeps its last text.
void InGameHUDManager::UpdateReadouts() {
    const GameManager* rules = GameManager::Instance();
    // v stays in km/h for the thresholds below; mph is applied only to the text.
    const float v = BikeSpeedKmh();
    const bool mph = Globals.speedUnit == SpeedUnit::Mph;
    const bool relax = GameStateManager.gameMode == GameMode::Relax;

    SetText(lblScoreValue, Utility::IntToStr(static_cast<int>(rules->GetScore())));
    const float km = rules->distanceInMeters * 0.001f;
    SetText(lblDistanceValue, Utility::FixedToStr(mph ? Utility::KmToMiles(km) : km, 2));
    SetText(lblSpeedValue, std::to_string(static_cast<int>(mph ? Utility::KmhToMph(v) : v)));

    HandleEventTutorials();

    // A combo of 1 is not a chain yet, so the group comes in from 2. Relax mode keeps this group
    // and the next two out.
    SetInside(comboMover, !relax && rules->combo > 1);
    SetInside(highSpeedMover, v >= GameStateManager.minOvertakeSpeed && !relax);
    SetInside(opposingLaneMover, !relax && v >= kOppositeLaneMinKmh && BikeOnOppositeLane());

    if (IsInside(highSpeedMover))
        SetText(lblHighSpeedValue, Utility::FixedToStr(rules->curHighSpeedTimer, 1));
    if (IsInside(opposingLaneMover))
        SetText(lblOpposingLaneValue, Utility::FixedToStr(rules->curOpposingLaneTimer, 1));
    if (IsInside(timeLeftMover)) SetText(lblTimeValue, Utility::FixedToStr(rules->timeLeft, 1));
    // With 1.75 s left on the combo timer the fill is 1.75 * 0.28571, about half the bar.
    if (IsInside(comboMover) && sldComboProgress)
        sldComboProgress->fillAmount = rules->comboTimer * kComboBarPerSecond;
}

// The colour is written only when the state changes, the fill on every call because the charge
// moves continuously.
void InGameHUDManager::UpdateWheelieBars() {
    const WheelieState state = BikeWheelieState();
    if (state != oldWheelieState) {
        const engine::Color c = state == WheelieState::Charging ? wheelieChargingColor : wheelieNormalColor;
        for (auto* bar : {wheelieProgressLeft.Get(), wheelieProgressRight.Get()})
            if (bar) bar->color = c;
        oldWheelieState = state;
    }
    const float fill = BikeWheelieCharge() * kWheelieBarScale;
    for (auto* bar : {wheelieProgressLeft.Get(), wheelieProgressRight.Get()})
        if (bar) bar->fillAmount = fill;
}

void InGameHUDManager::UpdateScoreBoost() {
    const ScoreBoostState state = GameManager::Instance()->scoreBoostState;
    // Everything below runs once per change; the new state is stored at the end, even if a label
    // or badge handle is empty.
    if (state == oldScoreBoostState) return;
    Show(scoreOneBoost, state == ScoreBoostState::One);
    Show(scoreTwoBoost, state == ScoreBoostState::Two);
    Show(scoreWheelieBoost, state == ScoreBoostState::Wheelie);
    if (lblScoreValue) {
        switch (state) {
            case ScoreBoostState::None:
                lblScoreValue->color = textOrangeColor;
                break;
            case ScoreBoostState::One:
            case ScoreBoostState::Two:
                lblScoreValue->color = textGreenColor;
                break;
            case ScoreBoostState::Wheelie:
                lblScoreValue->color = textWheelieColor;
                break;
        }
    }
    oldScoreBoostState = state;
}

void InGameHUDManager::UpdateMissionProgress() {
    if (!currentMission) return;
    const GameManager* rules = GameManager::Instance();
    const float total = currentMission->totalDistanceInMeters;
    switch (currentMission->missionType) {
        // Maps the bike's distance onto the track: with a track from -100 to 100 and a total of
        // 2000 m, 500 m gives 200 * 500 / 2000 - 100 = -50.
        case MissionType::Finish_in_Time:
            // A mission with no distance has no progress to show.
            if (missionMotor && total > 0)
                missionMotor->transform().localPosition.x =
                    (missionTrackEndX - missionTrackStartX) * BikePosZ() / total + missionTrackStartX;
            break;
        case MissionType::Y_Overtakes_in_X_Secs:
            SetText(missionValueLabel, std::to_string(currentMission->targetCount - rules->overtakeCount));
            break;
        // Counts from the current combo, so with a target of 10 and a combo of 4 it shows 6, and
        // the number rises again if the combo falls.
        case MissionType::Y_MaxCombo_in_X_Secs:
            SetText(missionValueLabel, std::to_string(currentMission->targetCount - rules->combo));
            break;
        // Shows what is left, not what is done: 5000 m in total with 1800 m ridden gives 3.2 km,
        // converted last for mph.
        case MissionType::Y_Distance_in_X_Secs: {
            const float km = (total - BikePosZ()) * 0.001f;
            SetText(
                missionValueLabel,
                Utility::FixedToStr(Globals.speedUnit == SpeedUnit::Mph ? Utility::KmToMiles(km) : km, 2));
            break;
        }
    }
}

CriticalTimeLook CriticalTimeLookAt(float t) {
    CriticalTimeLook look;
    // Silent at 10 s, then louder as time runs out: 8 s gives 0.4, 5 s gives 1, and the cap holds
    // it at 1 below that.
    look.tickVolume = std::min(1.0f, (1 - 0.1f * t) * 2);
    // The blend is a triangle wave, 1 on odd seconds and 0 on even ones. 9.25 gives 1 - 0.25 =
    // 0.75 and 8.75 also gives 0.75, so there is no jump where the whole second changes.
    const float n = std::trunc(t);
    const float f = t - n;
    const bool even = std::fmod(std::fabs(n), 2.0f) == 0;
    look.blend = even ? f : 1 - f;
    return look;
}

void InGameHUDManager::UpdateCriticalTime() {
    const GameManager* rules = GameManager::Find();
    if (!rules) return;
    const float t = rules->timeLeft;
    // Leaving the Running state also ends the critical phase, so the branch below restores the
    // normal look and stops the tick even with under 10 s left.
    isTimerAtCriticValue = t < 10 && GameStateManager.gameState == GameState::Running;
    AudioManager* audio = AudioManager::Find();

    // Start and stop of the tick happen only on a change; the reset must be done here because the
    // per-step code below is skipped once the value is no longer critical.
    if (isTimerAtCriticValue != oldIsTimerAtCriticValue) {
        if (isTimerAtCriticValue) {
            if (audio) audio->PlayClockTick();
        } else {
            if (lblTimeValue) lblTimeValue->color = textOrangeColor;
            if (lblTimeSeconds) lblTimeSeconds->color = textOrangeColor;
            if (bckTimeImg) bckTimeImg->color = textGrayColor;
            if (lblTimeValueTrans) lblTimeValueTrans->transform().localScale = {1, 1, 1};
            if (lblTimeSecondsTrans) lblTimeSecondsTrans->transform().localScale = {1, 1, 1};
            if (audio) audio->StopClockTick();
        }
        oldIsTimerAtCriticValue = isTimerAtCriticValue;
    }
    if (!isTimerAtCriticValue) return;

    const CriticalTimeLook look = CriticalTimeLookAt(t);
    // Set anew each step, so the tick falls silent while the pause panel is up and regains its
    // volume afterwards.
    if (audio) audio->SetClockTickVolume(isPanelPauseActive ? 0 : look.tickVolume);
    const engine::Color text = engine::Lerp(textOrangeColor, textRedColor, look.blend);
    if (lblTimeValue) lblTimeValue->color = text;
    if (lblTimeSeconds) lblTimeSeconds->color = text;
    if (bckTimeImg) bckTimeImg->color = engine::Lerp(textGrayColor, textRedColor, look.blend);
    // Grows from 1 towards textScaleVec: a component of 1.2 at blend 0.5 gives 1.1.
    const engine::Vec3 scale = engine::Vec3{1, 1, 1} + (textScaleVec - engine::Vec3{1, 1, 1}) * look.blend;
    if (lblTimeValueTrans) lblTimeValueTrans->transform().localScale = scale;
    if (lblTimeSecondsTrans) lblTimeSecondsTrans->transform().localScale = scale;
}

// Repaints the motor and track sprites only on entering or leaving a tunnel, so isMotorInTunnel
// must match the colours they already have.
void InGameHUDManager::UpdateTunnelColours() {
    const bool inTunnel = TerrainManager::InTunnel();
    if (inTunnel == isMotorInTunnel) return;
    const engine::Color c = inTunnel ? missionSpriteNightColor : missionSpriteDayColor;
    if (missionMotorSprite) missionMotorSprite->color = c;
    if (missionTrackSprite) missionTrackSprite->color = c;
    isMotorInTunnel = inTunnel;
}
