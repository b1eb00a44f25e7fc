// The career missions: the table of both worlds, the world and mission the player has reached
// (active) and chosen on the career map (selected), the grading of every mission against the
// selected bike's power, the goal texts and the step from one mission to the next. Builds the
// table and loads its saved states when "mainScene" loads, and lives on an object of that scene
// that survives every scene load.
#pragma once
#include <string>
#include <vector>

#include "core/Mission.h"
#include "core/SceneSingleton.h"

class MissionManager : public SceneSingleton<MissionManager> {
  public:
    // index 0 = world 0, index 1 = world 1
    std::vector<std::vector<Mission>> missionList;
    int activeWorldIndex = 0;      // 1 once the last mission of world 0 is completed
    int selectedWorldIndex = 0;    // chosen on the career map
    int activeMissionIndex = 0;    // first ready mission of the active world
    int selectedMissionIndex = 0;  // chosen on the career map, within the selected world

    // The mission at the indexes; nullptr when there is no such row.
    Mission* GetMission(int worldIndex, int missionIndex);
    // The row at the selected indexes; nullptr when they name no row.
    Mission* GetSelectedMission();
    // The row after the selected one (the first of the next world after a world's last);
    // nullptr after the last mission of the last world or for a selection that names no row.
    Mission* GetNextMission();
    // The selected world is the last one and the selected index at or past its last mission.
    bool IsSelectedMissionLastMission() const;
    // World 0, mission 4: the first overtake mission.
    bool IsSelectedMissionFirstOvertakeMission() const;
    // The last mission of the last world is completed.
    bool AreAllMissionsCompleted() const;
    // The first mission of the world that is not completed, else its last; -1 for no such world.
    int GetLastAvailableMissionForWorld(int worldIndex) const;
    // Sets the active world and mission from the states.
    void CalculateActiveIndex();
    // Grades every mission, world 0 first, against the selected bike's power.
    void CalculateDifficulties();
    // Completed missions keep their state; others become Easy, Normal or Hard by the power and
    // stay locked or ready.
    void CalculateDifficultyForMission(float selectedBikeStr, Mission& mission);

    // powerBase + powerUpgradeCur x perUpgradeIncrement of the selected bike; 0 with no roster.
    static float GetSelectedBikePower();
    // Power from which a mission of this difficulty counts as easy.
    static int GetRecommendedPowerFromDifficulty(float difficulty);
    // Power below which a mission of this difficulty counts as hard.
    static int GetNeededPowerFromDifficulty(float difficulty);
    static bool IsDifficultyEasy(float bikeStr, float difficulty);
    static bool IsDifficultyImpossible(float bikeStr, float difficulty);
    // The goal text; empty for a goal the game does not know.
    static std::string GetMissionDescription(const Mission& mission);
    // The star condition's text.
    static std::string GetMissionBonusDescription(const Mission& mission);

    // The table of a new career: every mission locked hard with no best score but world 0's first,
    // which is ready.
    static std::vector<std::vector<Mission>> BuildStartingTable();

    // Builds the starting table and loads the saved states over it.
    void Awake() override;

  private:
    int LastWorldIndex() const { return static_cast<int>(missionList.size()) - 1; }
};
