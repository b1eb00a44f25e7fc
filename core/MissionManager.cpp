/*
 * Holds the career as a table of worlds, each a list of missions, and answers questions about
 * position, progress and difficulty in it. Awake builds the starting table and then lets
 * SaveManager load over it. Grading compares the selected bike's power with two thresholds derived
 * from a mission's difficulty and stores the result in the mission's state. That state also
 * carries locked, ready and completed, so grading has to preserve those.
 */
#include "core/MissionManager.h"

#include <algorithm>
#include <cmath>

#include "core/CareerMissions.h"
#include "core/LanguageHelper.h"
#include "core/MotorManager.h"
#include "core/SaveManager.h"

namespace {

// Truncation toward zero that stays defined for any float a caller may pass.
int TruncateToInt(float value) {
    // NaN passes through clamp unchanged, and casting it to int is undefined; the 1e9 bounds fit
    // in a 32-bit int.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -1e9f, 1e9f));
}

// Up to the next multiple of 5; the remainder keeps the sign of the value.
int RaiseToMultipleOfFive(int value) {
    const int remainder = value % 5;
    return remainder != 0 ? value + (5 - remainder) : value;
}

// Five percent of the difficulty, but at least 5, so the minimum applies up to a difficulty of
// 100.
float PowerMargin(float difficulty) { return std::max(5.0f, difficulty * 0.05f); }

// The higher threshold is tested first. With recommended 70 and needed 55, power 70 is easy, 55 to
// just under 70 is normal, and less is hard.
MissionState Graded(bool ready, float power, int recommended, int needed) {
    if (power >= static_cast<float>(recommended))
        return ready ? MissionState::ReadyEasy : MissionState::LockedEasy;
    if (power >= static_cast<float>(needed))
        return ready ? MissionState::ReadyNormal : MissionState::LockedNormal;
    return ready ? MissionState::ReadyHard : MissionState::LockedHard;
}

}  // namespace

// The pointer refers into missionList, so it is valid only until the table is replaced or resized.
Mission* MissionManager::GetMission(int worldIndex, int missionIndex) {
    if (worldIndex < 0 || worldIndex >= static_cast<int>(missionList.size())) return nullptr;
    auto& world = missionList[static_cast<size_t>(worldIndex)];
    if (missionIndex < 0 || missionIndex >= static_cast<int>(world.size())) return nullptr;
    return &world[static_cast<size_t>(missionIndex)];
}

Mission* MissionManager::GetSelectedMission() { return GetMission(selectedWorldIndex, selectedMissionIndex); }

Mission* MissionManager::GetNextMission() {
    // Also proves that selectedWorldIndex is in range before it indexes the table below.
    if (!GetSelectedMission()) return nullptr;
    const int lastOfWorld = static_cast<int>(missionList[static_cast<size_t>(selectedWorldIndex)].size()) - 1;
    if (selectedWorldIndex != LastWorldIndex() && selectedMissionIndex == lastOfWorld) {
        return GetMission(selectedWorldIndex + 1, 0);
    }
    // After the last mission of the last world this index is out of range, so the result is null.
    return GetMission(selectedWorldIndex, selectedMissionIndex + 1);
}

bool MissionManager::IsSelectedMissionLastMission() const {
    if (missionList.empty() || selectedWorldIndex != LastWorldIndex()) return false;
    return selectedMissionIndex >= static_cast<int>(missionList.back().size()) - 1;
}

// Tests the position only, not the goal, so it depends on the order of the career table.
bool MissionManager::IsSelectedMissionFirstOvertakeMission() const {
    return selectedWorldIndex == 0 && selectedMissionIndex == 4;
}

bool MissionManager::AreAllMissionsCompleted() const {
    // Completion of the final mission stands for the whole career; earlier missions are not looked
    // at.
    return !missionList.empty() && !missionList.back().empty() && missionList.back().back().IsCompleted();
}

// Index of the first mission not yet completed, locked or not; the last index when all are
// completed, and -1 for an unknown or empty world.
int MissionManager::GetLastAvailableMissionForWorld(int worldIndex) const {
    if (worldIndex < 0 || worldIndex >= static_cast<int>(missionList.size())) return -1;
    const auto& world = missionList[static_cast<size_t>(worldIndex)];
    for (size_t i = 0; i < world.size(); ++i) {
        if (!world[i].IsCompleted()) return static_cast<int>(i);
    }
    return static_cast<int>(world.size()) - 1;
}

void MissionManager::CalculateActiveIndex() {
    const bool firstWorldDone =
        !missionList.empty() && !missionList[0].empty() && missionList[0].back().IsCompleted();
    // World 1 becomes active once the last mission of world 0 is completed.
    activeWorldIndex = firstWorldDone && missionList.size() > 1 ? 1 : 0;
    activeMissionIndex = 0;
    if (missionList.empty()) return;
    const auto& world = missionList[static_cast<size_t>(activeWorldIndex)];
    const int last = std::max(static_cast<int>(world.size()) - 1, 0);
    // The last mission is the fallback, so the loop need not test it: with ten missions and none
    // ready, the result is 9.
    activeMissionIndex = last;
    for (int i = 0; i < last; ++i) {
        if (world[static_cast<size_t>(i)].IsReady()) {
            activeMissionIndex = i;
            break;
        }
    }
}

void MissionManager::CalculateDifficulties() {
    const float power = GetSelectedBikePower();
    for (auto& world : missionList)
        for (Mission& mission : world) CalculateDifficultyForMission(power, mission);
}

void MissionManager::CalculateDifficultyForMission(float selectedBikeStr, Mission& mission) {
    // A completed state has no grade, and grading it would erase the completion and its star.
    if (mission.IsCompleted()) return;
    // Passing on IsReady keeps a locked mission locked, so a stronger bike changes the grade but
    // never unlocks anything.
    mission.missionState = Graded(mission.IsReady(), selectedBikeStr,
                                  GetRecommendedPowerFromDifficulty(mission.missionDifficulty),
                                  GetNeededPowerFromDifficulty(mission.missionDifficulty));
}

float MissionManager::GetSelectedBikePower() {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    // With no selected bike the missions are graded against a power of 0.
    if (!bike) return 0;
    return bike->powerBase + static_cast<float>(bike->powerUpgradeCur * MotorProperties::perUpgradeIncrement);
}

// Difficulty 63 has a margin of 5, giving 68, raised to 70.
int MissionManager::GetRecommendedPowerFromDifficulty(float difficulty) {
    return RaiseToMultipleOfFive(TruncateToInt(difficulty + PowerMargin(difficulty)));
}

// Two margins below the difficulty: 63 gives 53, raised to 55.
int MissionManager::GetNeededPowerFromDifficulty(float difficulty) {
    return RaiseToMultipleOfFive(TruncateToInt(difficulty - 2 * PowerMargin(difficulty)));
}

bool MissionManager::IsDifficultyEasy(float bikeStr, float difficulty) {
    return bikeStr >= static_cast<float>(GetRecommendedPowerFromDifficulty(difficulty));
}

// Uses the same threshold as the hard grade, so a bike exactly at the needed power is not
// impossible.
bool MissionManager::IsDifficultyImpossible(float bikeStr, float difficulty) {
    return bikeStr < static_cast<float>(GetNeededPowerFromDifficulty(difficulty));
}

std::string MissionManager::GetMissionDescription(const Mission& mission) {
    switch (mission.missionType) {
        case MissionType::Finish_in_Time:
            return LanguageHelper::GetMissionFinishInTimeText();
        case MissionType::Y_Overtakes_in_X_Secs:
            return LanguageHelper::GetMissionOvertakeText(mission.duration, mission.targetCount);
        case MissionType::Y_MaxCombo_in_X_Secs:
            return LanguageHelper::GetMissionMaxComboText(mission.duration, mission.targetCount);
        case MissionType::Y_Distance_in_X_Secs:
            // This goal takes its figure from the distance, as targetCount is unused for it.
            return LanguageHelper::GetMissionDistanceText(mission.duration, mission.totalDistanceInKm);
    }
    return {};
}

std::string MissionManager::GetMissionBonusDescription(const Mission& mission) {
    return LanguageHelper::GetMissionCompleteEarlyText(mission.timeForGold);
}

std::vector<std::vector<Mission>> MissionManager::BuildStartingTable() {
    auto table = BuildCareerMissions();
    // Missions are LockedHard by default and grading never unlocks one, so the first must be
    // opened here for a new career to be playable.
    table[0][0].missionState = MissionState::ReadyEasy;
    return table;
}

void MissionManager::Awake() {
    activeWorldIndex = selectedWorldIndex = activeMissionIndex = selectedMissionIndex = 0;
    // The table must be built before LoadMissions, or this assignment would discard what was
    // loaded into it.
    missionList = BuildStartingTable();
    SaveManager::LoadMissions();
}
