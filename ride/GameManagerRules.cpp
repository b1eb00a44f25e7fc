// The ride's physics step: offer timers, score and statistics, the combo chain, each mode's end
// rule; and the close overtakes traffic reports.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "ride/GameManager.h"
#include "ride/RideHud.h"

namespace {
// The comparison is strict, so exactly 40 scores nothing and does not raise the maximum speed
// either.
constexpr float kMinScoringSpeed = 40;       // km/h; at or below it nothing is scored
constexpr float kMinOpposingLaneSpeed = 30;  // km/h
// Equal to the starting value of comboTimer; CloseCall refills the timer to this.
constexpr float kComboTime = 3.5f;
// Seconds without throttle before an Endless ride with manual throttle ends.
constexpr float kEndlessNoThrottleLimit = 180;

// Stops once the timer is no longer positive, so it can end up to one step below zero: 0.01 with a
// step of 0.02 stays at -0.01.
void CountDownOffer(bool available, float& timer, float dt) {
    if (available && timer > 0) timer -= dt;
}

// A wheelie wins over the speed and lane boosts. Without one, speed and the opposite lane count
// one each, so either gives One and both give Two.
ScoreBoostState BoostFor(GameMode mode, const BikeReading& bike) {
    if (mode == GameMode::Career) return ScoreBoostState::None;
    if (bike.isWheeling) return ScoreBoostState::Wheelie;
    const bool fast = bike.speedKmh >= GameStateManager.minOvertakeSpeed;
    if (fast && bike.isOnOppositeLane) return ScoreBoostState::Two;
    if (fast || bike.isOnOppositeLane) return ScoreBoostState::One;
    return ScoreBoostState::None;
}

float BoostFactor(ScoreBoostState boost, const BikeReading& bike) {
    const bool fast = bike.speedKmh >= GameStateManager.minOvertakeSpeed;
    switch (boost) {
        case ScoreBoostState::One:
            return 1.4f;
        case ScoreBoostState::Two:
            return 1.8f;
        // The Wheelie state does not tell speed or lane, so both are looked at again here: neither
        // gives 1.4, one of them 2.4, both 4.
        case ScoreBoostState::Wheelie:
            if (fast) return bike.isOnOppositeLane ? 4.0f : 2.4f;
            return bike.isOnOppositeLane ? 2.4f : 1.4f;
        case ScoreBoostState::None:
            break;
    }
    return 1;
}

// Whole points of a close overtake before the wheelie and oncoming multipliers, in tens.
int CloseCallBasePoints(float speedKmh, int combo) {
    // Kept inside int range whatever the speed reads.
    const float bySpeed = std::clamp((speedKmh - 100) * 20 + 500, -1e9f, 1e9f);
    // Multiplied as long long and capped before narrowing, since combo times 100 would overflow an
    // int for a very long chain.
    const int byCombo =
        static_cast<int>(std::min<long long>(static_cast<long long>(combo) * 100, 1000000000));
    // The smaller limit wins: at 120 km/h the speed allows 900, but a combo of 3 allows 300, so
    // 300 is given. At a combo of 10 the speed limit of 900 applies.
    const int points = std::min(static_cast<int>(bySpeed), byCombo);
    // Integer division drops the last digit, so 514 becomes 510.
    return points / 10 * 10;
}
}  // namespace

// Offer timers run in every step, even during the countdown. Statistics need the Running state,
// and the end rule waits for the countdown to finish. Statistics come first so that the end rule
// judges this step's distance and combo.
void GameManager::Step(float dt) {
    CountDownOffer(Globals.starterKitAvailable, PlayerStats.starterKitTime, dt);
    CountDownOffer(Globals.cashPromAvailable, PlayerStats.cashPromTime, dt);
    CountDownOffer(Globals.goldPromAvailable, PlayerStats.goldPromTime, dt);
    CountDownOffer(Globals.bikePromAvailable, PlayerStats.bikePromTime, dt);
    if (GameStateManager.gameState == GameState::Running) UpdateStatistics(dt);
    if (isOnFirstCountdown) return;
    ApplyEndRule(dt);
}

void GameManager::UpdateStatistics(float dt) {
    const float v = bike.speedKmh;
    const bool opp = bike.isOnOppositeLane;
    gamePlayTime += dt;
    // Kept in a field because CloseCall later chooses the popup's colour from it.
    scoreBoostState = BoostFor(rulesMode, bike);
    if (v > kMinScoringSpeed) {
        // Points grow with the cube of the speed and are added per physics step, not scaled by dt,
        // so the fixed step length is part of the scoring rate. At 100 km/h without a boost a step
        // gives 0.4 in Endless and 0.7 in the other modes.
        const float k = rulesMode == GameMode::Endless ? 0.0000004f : 0.0000007f;
        score += BoostFactor(scoreBoostState, bike) * v * v * v * k;
        maxSpeedAchieved = std::max(maxSpeedAchieved, v);
    }
    if (bike.isWheeling) totalWheelieTimer += dt;
    // Adding the shift keeps the distance continuous when the world is moved back: z 200 after a
    // shift of 5000 still reads 5200.
    distanceInMeters = bike.posZ + worldShiftZ;

    const float minOvertake = GameStateManager.minOvertakeSpeed;
    // Dropping below the overtake speed breaks the chain at once, whatever time is left on it.
    if (v < minOvertake) combo = 0;
    // The step that uses up the timer leaves the combo standing; the following step clears it,
    // unless a close overtake refilled the timer in between.
    if (comboTimer > 0)
        comboTimer -= dt;
    else if (combo > 0)
        combo = 0;

    // The current timer measures the unbroken stretch and restarts at zero, while the total keeps
    // adding up. The opposite lane timers below work the same way.
    if (v >= minOvertake) {
        curHighSpeedTimer += dt;
        totalHighSpeedTimer += dt;
    } else {
        curHighSpeedTimer = 0;
    }
    if (v >= kMinOpposingLaneSpeed && opp) {
        curOpposingLaneTimer += dt;
        totalOpposingLaneTimer += dt;
    } else {
        curOpposingLaneTimer = 0;
    }
}

void GameManager::ApplyEndRule(float dt) {
    switch (rulesMode) {
        case GameMode::TimeTrial:
            timeLeft = std::max(0.0f, timeLeft - dt);
            // The clock is clamped at zero, and the small tolerance treats a leftover fraction of
            // a step as time up.
            if (timeLeft < 0.01f) {
                Globals.needToShowTutorialTimeLeft = true;
                Hud().HandleGameOver();
            }
            break;
        case GameMode::Endless:
            // The idle limit applies to manual throttle only, and only while the ride is running,
            // so other states do not add to it.
            if (ControllerStates.throttleType != ThrottleType::Manual) break;
            if (GameStateManager.gameState != GameState::Running) break;
            if (bike.gasPressed) {
                endlessNonThrottleTime = 0;
                break;
            }
            endlessNonThrottleTime += dt;
            if (endlessNonThrottleTime > kEndlessNoThrottleLimit) {
                Hud().HandleGameOver();
                // Still above the limit of 180, so the condition holds on later steps until the
                // throttle is pressed.
                endlessNonThrottleTime = 200;
            }
            break;
        case GameMode::Relax:
            break;  // a Relax ride ends only when the player leaves it
        case GameMode::Career:
            ApplyCareerRule(dt);
            break;
    }
}

// Time is judged before the goal, so a goal reached in the very step that uses up the clock does
// not count.
void GameManager::ApplyCareerRule(float dt) {
    timeLeft = std::max(0.0f, timeLeft - dt);
    if (timeLeft < 0.01f) {
        // A step after a completed mission also lands here, because timeLeft is then -1. The flag
        // is raised only if the state is still Running.
        if (GameStateManager.gameState == GameState::Running) Globals.needToShowTutorialTimeLeft = true;
        Hud().HandleGameOver();
        return;
    }
    if (!IsCareerGoalReached()) return;
    isMissionCompleted = true;
    // Must be decided before timeLeft is overwritten below. With timeForGold 10, having 10 seconds
    // left earns the star and 9.9 does not.
    isMissionCompletedWithStar = timeLeft >= static_cast<float>(currentMission->timeForGold);
    timeLeft = -1;
    Hud().HandleGameOver();
}

// Tells whether the mission's goal is met. For Finish_in_Time it also has a side effect: it marks
// a checkpoint and adds its time, so it should run once per step.
bool GameManager::IsCareerGoalReached() {
    const Mission& mission = *currentMission;
    switch (mission.missionType) {
        case MissionType::Y_Overtakes_in_X_Secs:
            return overtakeCount >= mission.targetCount;
        case MissionType::Y_MaxCombo_in_X_Secs:
            // The combo is the live chain, not the best one so far, so the target must be standing
            // when the step is judged.
            return combo >= mission.targetCount;
        case MissionType::Y_Distance_in_X_Secs:
            return distanceInMeters >= mission.totalDistanceInMeters;
        case MissionType::Finish_in_Time:
            break;
        default:
            return false;  // a goal the game does not know ends when the time runs out
    }
    // Tested before the checkpoints, so crossing the finish completes the mission even if one is
    // still unmarked.
    if (distanceInMeters >= mission.totalDistanceInMeters) return true;
    for (size_t i = 0; i < checkPointZList.size(); ++i) {
        if (checkPointPassedList[i]) continue;
        if (distanceInMeters >= checkPointZList[i]) {
            checkPointPassedList[i] = true;
            // With 12 seconds left and an increment of 10, the clock goes to 22.
            timeLeft += static_cast<float>(mission.cpTimeIncrement);
            Hud().AnimateCloseCall(Hud().TextGreenColor(), "+" + std::to_string(mission.cpTimeIncrement),
                                   CloseCallLocation::Center, false, true);
        }
        break;  // only the first checkpoint not yet passed is tested
    }
    return false;
}

// Extends the chain, adds the points and shows one popup: seconds in a career ride, points
// otherwise. In Relax it does nothing, so neither the combo nor the overtake count grows there.
void GameManager::CloseCall(bool isLeft) {
    if (rulesMode == GameMode::Relax) return;
    const float v = bike.speedKmh;
    comboTimer = kComboTime;
    // Raised before the points are worked out, so the first overtake of a chain counts as 1 and is
    // worth up to 100.
    AddSaturating(combo, 1);
    AddSaturating(overtakeCount, 1);
    Hud().SetComboText(std::to_string(combo));

    int points = CloseCallBasePoints(v, combo);
    // The multipliers stack: at 150 km/h with a combo of 4 the base is 400, a wheelie makes it
    // 800, and doing it on the opposite lane as well makes it 2400.
    if (bike.isWheeling) points *= 2;
    if (bike.isOnOppositeLane) points *= 3;
    score += static_cast<float>(points);

    RideHud& hudNow = Hud();
    const CloseCallLocation where = isLeft ? CloseCallLocation::Left : CloseCallLocation::Right;
    // Career adds to the score as well, but its reward is time on the clock: 0.3 seconds in a
    // wheelie, otherwise 0.1.
    if (rulesMode == GameMode::Career) {
        if (bike.isWheeling) {
            timeLeft += 0.3f;
            hudNow.AnimateCloseCall(hudNow.TextWheelieColor(), "+0.3", where, true, true);
        } else {
            timeLeft += 0.1f;
            hudNow.AnimateCloseCall(hudNow.TextGreenColor(), "+0.1", where, false, true);
        }
        return;
    }
    const std::string text = "+" + std::to_string(points);
    // Uses the boost from the latest statistics update. The default covers both One and None.
    switch (scoreBoostState) {
        case ScoreBoostState::Two:
            hudNow.AnimateCloseCall(hudNow.TextGreenColor(), text, where, false, false);
            break;
        case ScoreBoostState::Wheelie:
            hudNow.AnimateCloseCall(hudNow.TextWheelieColor(), text, where, true, false);
            break;
        default:
            hudNow.AnimateCloseCall(hudNow.TextOrangeColor(), text, where, false, false);
            break;
    }
}
