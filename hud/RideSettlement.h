// The settlement of an ended ride as plain arithmetic: the ride's numbers go in as one value,
// the results rows, bonus lines and level bar come out, and the profile (PlayerStats) and the
// career mission are changed in place. The HUD's ShowGameOverScreen saves and shows the outcome;
// tests feed exact figures here.
#pragma once
#include "core/Enums.h"

class Mission;

// What the ride hands to the settlement.
struct RideNumbers {
    GameMode mode = GameMode::Endless;
    DifficultyMode road = DifficultyMode::OneWay;
    TimeOfDay timeOfDay = TimeOfDay::Noon;
    float score = 0;
    float distanceInMeters = 0;
    int overtakeCount = 0;
    float totalHighSpeedTimer = 0;
    float totalOpposingLaneTimer = 0;
    float totalWheelieTimer = 0;
    float maxSpeedAchieved = 0;  // km/h
    float gamePlayTime = 0;
    bool isMissionCompleted = false;
    bool isMissionCompletedWithStar = false;
    bool isMissionAlreadyCompletedBefore = false;
    float endlessNonThrottleTime = 0;
    int selectedMotorIndex = 0;
    // Career only: where the mission sits, and what follows it (null or the last mission: none).
    int worldIndex = 0, missionIndex = 0;
    Mission* mission = nullptr;
    Mission* nextMission = nullptr;
    bool isLastMission = false;
};

// What the settlement worked out; the results presentation counts these up.
struct RideSettlementResult {
    int score = 0;
    float distanceKm = 0;
    int distanceMoney = 0, overtakeMoney = 0, highSpeedMoney = 0, oppositeMoney = 0, missionMoney = 0;
    int totalMoney = 0;
    bool hasEveningBonusMoney = false, hasNightBonusMoney = false, hasDoubleMoney = false;
    int totalWithEvening = 0, totalWithNight = 0, totalWithDouble = 0;
    int finalMoney = 0;  // cash paid for the ride
    int levelBefore = 0, expBefore = 0, expToNextLevel = 0, expAnimateTo = 0;
    bool isLevelUp = false;
    int levelAfter = 0, expAfter = 0, expToNextNextLevel = 0;
    int levelAwardCash = 0, levelAwardGold = 0;
    bool missionRewardPanelToBeShown = false;
    int missionRewardGold = 0;
    bool missionsChanged = false;  // the mission table must be saved
    bool isNewHighScore = false;
};

// Evening and night rides pay 15 % and 30 % more, worked in whole numbers so 100 gives 115.
int EveningBonusTotal(int total);
int NightBonusTotal(int total);

// Banks the ride into PlayerStats (and the career mission) and returns the figures. Saves
// nothing: the caller writes the profile.
RideSettlementResult SettleRide(const RideNumbers& ride);
