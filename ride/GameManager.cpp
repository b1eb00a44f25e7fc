// The ride's set-up when the scene loads and the weather draw when it starts.
#include "ride/GameManager.h"

#include "core/AudioManager.h"
#include "core/GameStateManager.h"
#include "core/Globals.h"
#include "core/MissionManager.h"
#include "core/PlayerStats.h"
#include "core/PopupAddManager.h"
#include "core/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sequence/Sequence.h"
#include "ride/RideHud.h"
#include "ride/traffic/TrafficManager.h"
#include "ride/weather/WeatherManager.h"

namespace {
// Sideways distance from the road's middle to the start position; Awake negates it for driving on
// the left.
constexpr float kStartLaneX = 1.48092f;

// A sequence, so the wait does not hold up the scene load; the caching happens four seconds after
// Awake starts it.
engine::Sequence CacheInterstitialLater() {
    co_await engine::WaitSeconds(4);
    PopupAddManager::CacheAdmobInterstitial();
}
}  // namespace

RideHud& GameManager::Hud() { return hud ? *hud : SceneRideHud(); }

// The order matters: the bike comes first, then the ride state is reset, then the mission is
// looked up and the rules mode settled, and only then are the mission and lane layout set up from
// them.
void GameManager::Awake() {
    isOnFirstCountdown = true;
    score = distanceInMeters = maxSpeedAchieved = 0;
    worldShiftZ = 0;
    combo = overtakeCount = 0;
    curHighSpeedTimer = totalHighSpeedTimer = curOpposingLaneTimer = totalOpposingLaneTimer = 0;
    totalWheelieTimer = gamePlayTime = endlessNonThrottleTime = 0;
    scoreBoostState = ScoreBoostState::None;
    isMissionCompleted = isMissionCompletedWithStar = false;

    const engine::Vec3 start{Globals.driveOnLeft ? -kStartLaneX : kStartLaneX, 0, 0};
    // A ride scene built with its bike (its camera rig set up with the scene) keeps it; otherwise
    // the selected bike is made from its template here.
    motorMover = FindRideBike();
    // The start position is used only for a spawned bike; one found in the scene stays where it
    // is.
    if (!motorMover) motorMover = SpawnRideBike(start);

    GameStateManager.Reset();
    if (auto* audio = AudioManager::Find()) audio->FadeIn();
    MissionManager* missions = MissionManager::Find();
    currentMission = missions ? missions->GetSelectedMission() : nullptr;
    rulesMode = GameStateManager.gameMode;
    // Settled before SetUpMission, which dereferences currentMission whenever the rules mode is
    // Career. The career rules in the physics step rely on the same guarantee.
    if (rulesMode == GameMode::Career && !currentMission) {
        engine::Log::Write("GameManager: no career mission is selected; the ride follows the Endless rules");
        rulesMode = GameMode::Endless;
    }
    SetUpMission();
    SetUpLaneLayout();

    Globals.gamesPlayed += 1;
    PlayerStats.gamesPlayedAfterLastAd += 1;
    SaveManager::SaveAdStats();
    StartSequence(CacheInterstitialLater());
}

// Sets the clock and, for a Finish_in_Time mission, places the checkpoints and the finish line.
// Other mission types get only the duration and the flag for an earlier completion.
void GameManager::SetUpMission() {
    checkPointZList.clear();
    checkPointPassedList.clear();
    if (rulesMode != GameMode::Career) {
        timeLeft = 100;
        return;
    }
    const Mission& mission = *currentMission;
    timeLeft = static_cast<float>(mission.duration);
    isMissionAlreadyCompletedBefore = mission.IsCompleted();
    if (mission.missionType != MissionType::Finish_in_Time) return;
    // A negative count becomes 0, which also keeps the divisor below at 1 or more.
    const int count = mission.cpCount > 0 ? mission.cpCount : 0;
    // The finish takes the last interval: 3 checkpoints over 2000 m give a spacing of 500, with
    // checkpoints at 500, 1000 and 1500.
    const float spacing = mission.totalDistanceInMeters / static_cast<float>(count + 1);
    checkPointZList.reserve(static_cast<size_t>(count));
    checkPointPassedList.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const float z = spacing * static_cast<float>(i);
        engine::Instantiate(checkPointTemplate, {0, 0.01f, z}, engine::Quat(1, 0, 0, 0));
        // The two lists run in parallel by index and in rising z; IsCareerGoalReached depends on
        // both.
        checkPointZList.push_back(z);
        checkPointPassedList.push_back(false);
    }
    engine::Instantiate(finishLineTemplate, {0, 0.2f, mission.totalDistanceInMeters},
                        engine::Quat(1, 0, 0, 0));
}

// Picks the traffic layout by name, such as City_TwoWay or Generic_OneWay, and derives the road
// borders from its lanes.
void GameManager::SetUpLaneLayout() {
    const bool city = GameStateManager.location == Location::City;
    const bool twoWay = GameStateManager.difficultyMode == DifficultyMode::TwoWay;
    std::string name = city ? "City_" : "Generic_";
    name += twoWay ? "TwoWay" : "OneWay";
    TrafficManager* traffic = TrafficManager::Find();
    if (!traffic) return;  // no traffic in this ride: the borders stay
    traffic->SetTrafficSegment(name);
    const TrafficSegment& s = traffic->GetTrafficSegment();
    if (s.lanes.empty()) return;  // no usable layout: the borders stay (logged by the traffic)
    // Half a lane plus 0.2 beyond the centre of the last lane: a last lane at 4.5 with width 3
    // puts the border at 6.2. The lists must therefore end with their outermost lanes.
    GameStateManager.terrainRightBorder = s.lanes.back() + s.laneWidth * 0.5f + 0.2f;
    // With oncoming lanes the left border lies beyond the last of them; otherwise it lies left of
    // the first lane.
    if (s.hasOppositeLanes && !s.oppositeLanes.empty())
        GameStateManager.terrainLeftBorder = s.oppositeLanes.back() - s.laneWidth * 0.5f - 0.2f;
    else
        GameStateManager.terrainLeftBorder = s.lanes.front() - s.laneWidth * 0.5f - 0.2f;
}

void GameManager::Start() {
    if (auto* weather = WeatherManager::Find()) weather->SetRandomWeather();
}

void GameManager::FixedUpdate() {
    // Without a bike there is no ride to judge (a scene that shows only the HUD).
    const MotorMover* ridden = motorMover.Get();
    if (!ridden) return;
    // Refreshed before Step, because the rules read this copy and not the bike. A CloseCall
    // between steps sees the same copy.
    bike = ReadBike(ridden);
    Step(engine::Time::fixedDeltaTime);
}
