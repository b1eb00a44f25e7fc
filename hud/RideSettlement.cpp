/*
 * Turns the figures of one ended ride into cash, gold, experience and records, writes them into
 * PlayerStats and the ride's mission, and returns what the results screen shows. SettleRide works
 * in a fixed order: money rows, mission, total, time-of-day bonus, double cash, level, lifetime
 * figures, best score. Each money step builds on the one before, so moving one changes the payout.
 * Nothing here remembers that a ride was settled or saves to disk: the caller must call once per
 * ride and save afterwards. Whole-number totals stop at the int limit instead of wrapping.
 */
#include "hud/RideSettlement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Mission.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"
#include "core/SaturatingAdd.h"
#include "core/UtilityProgression.h"

namespace {
// Rates before the career halving and the bonuses. A ride of 4.5 km gives 337.5, paid as 337 once
// Money cuts the fraction.
constexpr float kCashPerKm = 75;
constexpr float kCashPerOvertake = 10;
constexpr float kCashPerSecondFast = 5;
constexpr float kCashPerSecondOncoming = 8.5f;

// Multiplies in 64 bits before dividing, so large totals do not overflow, then clamps to the int
// range. 115 % of 999 is 1148.85 and gives 1148; a negative total gives 0.
int Percent(int total, int percent) {
    const int64_t v = static_cast<int64_t>(total) * percent / 100;
    return static_cast<int>(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max()));
}
int Doubled(int value) { return Percent(value, 200); }

// Float rows truncated like the game's own casts; a damaged figure (NaN, negative) pays nothing.
int Money(float amount) {
    if (!(amount > 0)) return 0;
    // As a float the int limit rounds up to 2147483648, so this test catches every amount too
    // large to cast; such a cast would be undefined.
    if (amount >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(amount);
}

// Updates the mission's state and pays the star's gold. The caller must have checked that
// ride.mission is set. A failed ride changes nothing here.
void SettleMission(const RideNumbers& ride, RideSettlementResult& r) {
    Mission& mission = *ride.mission;
    if (!ride.isMissionCompleted) return;
    if (ride.isMissionCompletedWithStar) {
        // The gold is paid only on the step up to the star, so riding a starred mission again
        // earns no second reward.
        if (mission.missionState != MissionState::CompletedWithStar) {
            mission.missionState = MissionState::CompletedWithStar;
            r.missionRewardGold = mission.GetGoldReward();
            AddSaturating(PlayerStats.totalGold, r.missionRewardGold);
            AddSaturating(PlayerStats.lifetimeGold, r.missionRewardGold);
            r.missionRewardPanelToBeShown = true;
            r.missionsChanged = true;
        }
    } else if (!mission.IsCompleted()) {
        mission.missionState = MissionState::Completed;
        r.missionsChanged = true;
    }
    // Reached on repeat completions too, so a successor that is not yet completed is made ready
    // again. One already completed is left alone, or its result would be lost.
    if (!ride.isLastMission && ride.nextMission && !ride.nextMission->IsCompleted()) {
        ride.nextMission->missionState = MissionState::ReadyNormal;
        r.missionsChanged = true;
    }
}
}  // namespace

int EveningBonusTotal(int total) { return Percent(total, 115); }
int NightBonusTotal(int total) { return Percent(total, 130); }

RideSettlementResult SettleRide(const RideNumbers& ride) {
    RideSettlementResult r;
    r.score = Money(ride.score);
    r.distanceKm = ride.distanceInMeters > 0 ? ride.distanceInMeters * 0.001f : 0;
    r.distanceMoney = Money(r.distanceKm * kCashPerKm);
    r.overtakeMoney = Money(static_cast<float>(ride.overtakeCount) * kCashPerOvertake);
    r.highSpeedMoney = Money(ride.totalHighSpeedTimer * kCashPerSecondFast);
    if (ride.road == DifficultyMode::TwoWay)
        r.oppositeMoney = Money(ride.totalOpposingLaneTimer * kCashPerSecondOncoming);

    const bool career = ride.mode == GameMode::Career && ride.mission;
    if (career) {
        // Career rides earn half on the riding rows, with odd amounts rounded down: 337 becomes
        // 168. The mission's cash reward is not part of this halving.
        r.distanceMoney /= 2;
        r.overtakeMoney /= 2;
        r.highSpeedMoney /= 2;
        r.oppositeMoney /= 2;
        // The double-cash line doubles the whole total once, so the row takes the plain reward.
        if (ride.isMissionCompleted)
            r.missionMoney = ride.mission->GetCashReward() / (PlayerStats.hasPermanentDoubleCash ? 2 : 1);
        SettleMission(ride, r);
        // The mission's best score counts for failed rides as well, as no completion is required.
        if (r.score > ride.mission->highestScore) {
            ride.mission->highestScore = r.score;
            r.missionsChanged = true;
        }
    }

    const int64_t sum = static_cast<int64_t>(r.distanceMoney) + r.overtakeMoney + r.highSpeedMoney +
                        r.oppositeMoney + r.missionMoney;
    r.totalMoney = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
    r.finalMoney = r.totalMoney;
    // The time-of-day bonus applies in these two modes only, and a ride gets at most one of them.
    if (ride.mode == GameMode::Endless || ride.mode == GameMode::TimeTrial) {
        if (ride.timeOfDay == TimeOfDay::Evening) {
            r.hasEveningBonusMoney = true;
            r.totalWithEvening = r.finalMoney = EveningBonusTotal(r.totalMoney);
        } else if (ride.timeOfDay == TimeOfDay::Night) {
            r.hasNightBonusMoney = true;
            r.totalWithNight = r.finalMoney = NightBonusTotal(r.totalMoney);
        }
    }
    // Doubles the amount after the bonus: 1000 at night becomes 1300, then 2600. The bonus total
    // itself stays at 1300, so the screen can show each step.
    if (PlayerStats.hasPermanentDoubleCash) {
        r.hasDoubleMoney = true;
        r.totalWithDouble = r.finalMoney = Doubled(r.finalMoney);
    }

    // Experience: a share of the score, or a first completion's mission reward.
    r.levelBefore = PlayerStats.level;
    r.expBefore = PlayerStats.experience;
    r.expToNextLevel = Utility::CalculateExpToNextLevel(r.levelBefore);
    int gained = Money(ride.score * 0.4f);
    // The mission's experience replaces the share of the score on a first completion; the two are
    // not added.
    if (career && !ride.isMissionAlreadyCompletedBefore && ride.isMissionCompleted)
        gained = Utility::CalculateExpRewardForMission(ride.worldIndex, ride.missionIndex);
    const int64_t reached = static_cast<int64_t>(std::max(0, r.expBefore)) + gained;
    const int t = static_cast<int>(std::min<int64_t>(reached, std::numeric_limits<int>::max()));
    r.isLevelUp = t >= r.expToNextLevel;
    // The bar stops at the level's need. With 900 held, 1500 gained and a need of 1000, it fills
    // to 1000 and 1400 is carried over; if the next level needs 1500, the carry is capped at 1200.
    r.expAnimateTo = std::min(t, r.expToNextLevel);
    r.levelAfter = r.isLevelUp ? SaturatingAdd(r.levelBefore, 1) : r.levelBefore;
    if (r.isLevelUp) {
        // One level at most per ride; the carry is capped at 80 % of the next level's need.
        r.expToNextNextLevel = Utility::CalculateExpToNextLevel(r.levelAfter);
        r.expAfter = std::clamp(t - r.expToNextLevel, 0,
                                static_cast<int>(static_cast<float>(r.expToNextNextLevel) * 0.8f));
        // The level award goes to the balances here and is not part of finalMoney, which is added
        // separately below.
        r.levelAwardCash = Utility::CalculateLevelAwardCash(r.levelAfter);
        r.levelAwardGold = Utility::CalculateLevelAwardGold(r.levelAfter);
        AddSaturating(PlayerStats.totalCash, r.levelAwardCash);
        AddSaturating(PlayerStats.lifetimeCash, r.levelAwardCash);
        AddSaturating(PlayerStats.totalGold, r.levelAwardGold);
        AddSaturating(PlayerStats.lifetimeGold, r.levelAwardGold);
    } else {
        r.expAfter = t;
    }
    PlayerStats.level = r.levelAfter;
    PlayerStats.experience = r.expAfter;

    AddSaturating(PlayerStats.totalCash, r.finalMoney);
    AddSaturating(PlayerStats.lifetimeCash, r.finalMoney);

    AddSaturating(PlayerStats.lifetimePlayCount, 1);
    AddSaturating(PlayerStats.lifetimePlayTime, Money(ride.gamePlayTime));
    PlayerStats.lifetimeDistanceTraveled += r.distanceKm;
    PlayerStats.lifetimeOpposingLaneTimer += ride.totalOpposingLaneTimer;
    PlayerStats.lifetimeWheelieTimer += ride.totalWheelieTimer;
    AddSaturating(PlayerStats.lifetimeOvertakes, ride.overtakeCount);
    if (ride.maxSpeedAchieved > PlayerStats.lifetimeMaxSpeed)
        PlayerStats.lifetimeMaxSpeed = ride.maxSpeedAchieved;
    if (ride.selectedMotorIndex >= MotorManager::indexMultistrada)
        AddSaturating(PlayerStats.lifetimePlayCountAboveMultistrada, 1);

    // Stays null in modes without a local record, such as Career, so those rides never report a
    // new high score. Equalling the record does not count either.
    int* best = nullptr;
    const bool oneWay = ride.road == DifficultyMode::OneWay;
    if (ride.mode == GameMode::Endless)
        best = oneWay ? &PlayerStats.localMaxScoreEndlessOneWay : &PlayerStats.localMaxScoreEndlessTwoWay;
    else if (ride.mode == GameMode::TimeTrial)
        best = oneWay ? &PlayerStats.localMaxScoreTimeTrialOneWay : &PlayerStats.localMaxScoreTimeTrialTwoWay;
    if (best && r.score > *best) {
        *best = r.score;
        r.isNewHighScore = true;
    }
    return r;
}
