// Load and save of each group of the saved profile.
#pragma once

class MotorProperties;
class Mission;

class SaveManager {
  public:
    static void LoadLanguage();
    static void LoadSettings();
    static void LoadControllerStates();
    static void LoadPlayerStats();
    static void LoadPlayerActions();
    static void LoadSelectedMotorIndex();
    static void LoadSelections();
    static void LoadLockInfo();
    static void LoadGloves();
    static void LoadAdStats();
    static void LoadTutorials();
    static void LoadStarterKitTime();
    static void LoadCashPromTime();
    static void LoadGoldPromTime();
    static void LoadBikePromTime();

    // Bike stats: every bike of the roster is loaded; a save writes the selected bike only.
    static void LoadMotorStats();
    static void SaveMotorStats();
    // One bike's saved values under its id; the bike's current values are the load defaults.
    static void LoadMotorProperties(MotorProperties& bike);
    static void SaveMotorProperties(const MotorProperties& bike);

    // Missions: the state and best score of every mission of the table. A world whose missions
    // were never saved keeps the table's own states.
    static void LoadMissions();
    static void SaveMissions();
    static void LoadMission(Mission& mission, int worldIndex, int missionIndex);
    static void SaveMission(const Mission& mission, int worldIndex, int missionIndex);
    // The world's "ever saved" flag.
    static bool LoadMissionsEverSaved(int worldIndex);
    static void SaveMissionsEverSaved(int worldIndex);
};
