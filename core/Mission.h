// One career mission: its goal, clock, place and rewards, and the player's progress on it (state
// and best score). The mission table owns every Mission for the whole process; the ride and the
// HUD change the selected one in place.
#pragma once
#include "core/Enums.h"

class Mission {
  public:
    Mission() = default;
    // A difficulty below 0 is computed from the goal instead.
    Mission(MissionType goal, int distanceInKm, int checkpointCount, int checkpointTimeIncrement,
            int durationSeconds, int target, Location where, DifficultyMode roadKind, TimeOfDay when,
            int gold, int cash, int starSeconds, float difficulty);

    MissionType missionType = MissionType::Finish_in_Time;
    MissionState missionState = MissionState::LockedHard;
    int highestScore = 0;             // best ride score on this mission
    float totalDistanceInMeters = 0;  // totalDistanceInKm x 1000
    int totalDistanceInKm = 0;        // finish line (Finish_in_Time) or distance to cover
    int cpCount = 0;                  // checkpoints of a Finish_in_Time ride
    int cpTimeIncrement = 0;          // seconds added at each checkpoint
    int duration = 0;                 // seconds on the clock at the start
    int targetCount = -1;             // overtakes or combo to reach; unused by the other goals
    int goldReward = 0;               // paid on the first completion with the star
    int cashReward = 0;               // cash of a first completion
    int timeForGold = 0;              // seconds left on the clock that earn the star
    Location location = Location::Highway;
    DifficultyMode difficultyMode = DifficultyMode::OneWay;
    TimeOfDay timeOfDay = TimeOfDay::Noon;
    float missionDifficulty = 0;  // compared with the bike power by the grading

    bool IsCompleted() const;  // Completed or CompletedWithStar
    bool IsLocked() const;     // LockedEasy, LockedNormal or LockedHard
    bool IsReady() const;      // ReadyEasy, ReadyNormal or ReadyHard
    bool IsEasy() const;       // LockedEasy or ReadyEasy; a completed mission has no grade
    bool IsNormal() const;
    bool IsHard() const;

    // Cash for completing the mission now: the full reward the first time, a twentieth of it
    // (at least 50, at most 1000) on a replay; doubled by the permanent double cash.
    int GetCashReward() const;
    int GetGoldReward() const;

  private:
    void CalculateDifficulty();
};
