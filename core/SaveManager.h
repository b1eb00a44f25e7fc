// Load and save of each group of the saved profile (keys in SaveConstants, values through
// SaveHelper). A load fills the group's holder fields from the store, each missing or damaged
// value taking its load default; a save writes the group's fields to the store in memory. No group
// flushes: the code that changed a field saves its group and, when the change must reach the disk
// at once, calls SaveAllGameData.
#pragma once
#include <cstdint>

class MotorProperties;
class Mission;

class SaveManager {
  public:
    // The localisation table's language; a first start picks "Chinese" and saves it at once.
    static void LoadLanguage();
    static void SaveLanguage();

    // Mode, road kind, location and time of day of GameStateManager.
    static void LoadSelections();
    static void SaveSelections();

    static void LoadControllerStates();
    static void SaveControllerStates();

    // Sound mutes and volumes, drive side, weather and blood effects, Relax density, speed unit and
    // graphics quality (by default from the screen height), then Globals.AdjustGraphicsQuality.
    static void LoadSettings();
    static void SaveSettings();

    static void LoadAdStats();
    static void SaveAdStats();

    // The 22 numbers of the profile, then the first-launch date: stamped with now (and saved) on
    // every start until a ride has been counted. The save leaves the first-launch date alone.
    static void LoadPlayerStats();
    static void SavePlayerStats();

    static void LoadPlayerTerms();
    static void SavePlayerTerms();

    static void LoadPlayerActions();
    static void SavePlayerActions();

    static void LoadTutorials();
    static void SaveTutorials();

    // Bike stats: every bike of the roster is loaded; a save writes the selected bike only.
    static void LoadMotorStats();
    static void SaveMotorStats();
    // One bike's nine saved values under its id: owned flag, the three bought steps, paint position
    // and the four decals. The bike's current values are the load defaults of the first four, its
    // factory paint position that of the paint, 0 that of the decals.
    static void LoadMotorProperties(MotorProperties& bike);
    static void SaveMotorProperties(const MotorProperties& bike);

    // Every bike of the roster under its id, as SaveMotorStats writes the selected one.
    static void SaveAllMotorStats();

    // The selected bike's roster index from its saved id (default the starting bike; index 0 when
    // no bike has the id). The save writes the id only while the selected bike is owned.
    static void LoadSelectedMotorIndex();
    static void SaveSelectedMotorIndex();

    // Missions: the state and best score of every mission of the table. A world whose missions
    // were never saved keeps the table's own states.
    static void LoadMissions();
    static void SaveMissions();
    // One mission's state (LockedHard when missing or unknown) and best score (0).
    static void LoadMission(Mission& mission, int worldIndex, int missionIndex);
    static void SaveMission(const Mission& mission, int worldIndex, int missionIndex);
    // The world's "ever saved" flag; the save sets it.
    static bool LoadMissionsEverSaved(int worldIndex);
    static void SaveMissionsEverSaved(int worldIndex);

    // The selected glove and each glove's owned flag (Globals.gloveCount of them).
    static void LoadGloves();
    static void SaveGloves();

    // The seventeen owned flags of the unlock table.
    static void LoadLockInfo();
    static void SaveLockInfo();

    static void LoadNotificationIds();
    static void SaveNotificationIds();

    // The four offer countdowns, one group each.
    static void LoadStarterKitTime();
    static void SaveStarterKitTime();
    static void LoadCashPromTime();
    static void SaveCashPromTime();
    static void LoadGoldPromTime();
    static void SaveGoldPromTime();
    static void LoadBikePromTime();
    static void SaveBikePromTime();

    // The latest time the game's clock has shown, in microseconds since 1970 UTC (0 when none is
    // saved): the earliest time the next run's clock may start at, so setting the machine's clock
    // back cannot turn time back for the daily bonus and the free rewards. The save records now,
    // or keeps the saved time when that is later.
    static int64_t LoadLatestClockTime();
    static void SaveLatestClockTime();

    // When the start-up load repaired a value (SaveHelper::NoteRepair), saves every group the
    // start-up loaded, so the repairs reach the file even if no group is saved this run, and
    // flushes. Run once the main scene's loads are done.
    static void SaveRepairsOfStartupLoad();

    // Records the clock's time and writes the store to disk; the only flush.
    static void SaveAllGameData();
    // Empties the store.
    static void ResetGameData();
};
