// The ride's rules: scoring, the ride statistics and timers, the combo chain and the mode's end
// rule. One per ride scene. The HUD reads the public fields below for its readouts and the
// settlement; the bike, traffic and HUD call CloseCall and read isOnFirstCountdown.
#pragma once
#include <vector>

#include "core/Enums.h"
#include "core/Mission.h"
#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"

class MotorMover;

class GameManager : public SceneSingleton<GameManager>, public ProbedComponent {
public:
    // True from the scene load until the HUD's first "Go"; no end rule or pedal acts meanwhile.
    bool isOnFirstCountdown = true;
    float score = 0;
    float distanceInMeters = 0;    // the bike's z
    int combo = 0;                 // close overtakes in the current chain
    float comboTimer = 3.5f;       // seconds left in the chain
    int overtakeCount = 0;         // close overtakes this ride
    float maxSpeedAchieved = 0;    // km/h
    ScoreBoostState scoreBoostState = ScoreBoostState::None;
    float curHighSpeedTimer = 0;
    float totalHighSpeedTimer = 0;
    float curOpposingLaneTimer = 0;
    float totalOpposingLaneTimer = 0;
    float totalWheelieTimer = 0;
    float gamePlayTime = 0;
    // Seconds left on the clock (Career: the mission's duration; other modes 100); -1 once a
    // mission is completed.
    float timeLeft = 100;
    bool isMissionCompleted = false;
    bool isMissionCompletedWithStar = false;
    bool isMissionAlreadyCompletedBefore = false;
    float endlessNonThrottleTime = 0;
    engine::Handle<MotorMover> motorMover;  // the spawned bike
    Mission* currentMission = nullptr;      // the selected career mission (the table owns it)
    std::vector<float> checkPointZList;
    std::vector<bool> checkPointPassedList;

    float GetScore() const { return score; }

    PROBE_FIELDS(isOnFirstCountdown, score, distanceInMeters, combo, comboTimer, overtakeCount, maxSpeedAchieved,
                 scoreBoostState, curHighSpeedTimer, curOpposingLaneTimer, gamePlayTime, timeLeft,
                 isMissionCompleted, endlessNonThrottleTime)
};
