// The ride's rules: scoring, the ride statistics and timers, the combo chain and the mode's end
// rule. One per ride scene. The HUD reads the public fields below for its readouts and the
// settlement; the bike, traffic and HUD call CloseCall and read isOnFirstCountdown.
//
// When the ride scene loads (Awake) it builds the ride: the bike, the ride state, a career
// mission's checkpoints and finish line, the lane layout and the road borders. When the scene
// starts it has the weather drawn; it starts first of the ride (then the weather, the bike, the
// traffic and the effects, by execution order). Every physics step it reads the bike once and
// scores, counts and applies the end rule. The end of a ride goes to the HUD (RideHud).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/Mission.h"
#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "ride/BikeReading.h"

class MotorMover;
class RideHud;

class GameManager : public SceneSingleton<GameManager>, public ProbedComponent {
  public:
    // Starts before the weather, the bike and the traffic.
    static constexpr int kExecutionOrder = -100;
    GameManager() { SetExecutionOrder(kExecutionOrder); }

    // --- editor data
    std::shared_ptr<const engine::ObjectTemplate> checkPointTemplate;
    std::shared_ptr<const engine::ObjectTemplate> finishLineTemplate;
    // The HUD the rules call; the scene's HUD (SceneRideHud) when not set.
    RideHud* hud = nullptr;

    // True from the scene load until the HUD's first "Go"; no end rule or pedal acts meanwhile.
    bool isOnFirstCountdown = true;
    float score = 0;
    float distanceInMeters = 0;  // the bike's z
    int combo = 0;               // close overtakes in the current chain
    float worldShiftZ = 0;       // metres the world was moved back (a long Relax ride), in the distance
    float comboTimer = 3.5f;     // seconds left in the chain
    int overtakeCount = 0;       // close overtakes this ride
    float maxSpeedAchieved = 0;  // km/h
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

    // The bike as this step's rules saw it.
    BikeReading bike;
    // The mode whose rules this ride follows: the selected one, except a career ride without a
    // mission (a damaged profile), which rides by the Endless rules.
    GameMode rulesMode = GameMode::Endless;

    PROBE_FIELDS(isOnFirstCountdown, score, distanceInMeters, combo, comboTimer, overtakeCount,
                 maxSpeedAchieved, scoreBoostState, curHighSpeedTimer, totalHighSpeedTimer,
                 curOpposingLaneTimer, totalOpposingLaneTimer, totalWheelieTimer, gamePlayTime, timeLeft,
                 isMissionCompleted, isMissionCompletedWithStar, isMissionAlreadyCompletedBefore,
                 endlessNonThrottleTime, rulesMode)

    float GetScore() const { return score; }
    // A close overtake reported by a traffic vehicle; isLeft: the vehicle was on the bike's left.
    void CloseCall(bool isLeft);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // One physics step of dt seconds with the bike as read (FixedUpdate reads it first).
    void Step(float dt);

  private:
    void SetUpMission();
    void SetUpLaneLayout();
    void UpdateStatistics(float dt);
    void ApplyEndRule(float dt);
    void ApplyCareerRule(float dt);
    bool IsCareerGoalReached();
    RideHud& Hud();
};
