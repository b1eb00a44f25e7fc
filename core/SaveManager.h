// Load and save of each group of the saved profile (keys in SaveConstants, values through
// SaveHelper). A load fills the group's holder fields from the store, each missing or damaged
// value taking its load default; a save writes the group's fields to the store in memory. No group
// flushes: the code that changed a field saves its group and, when the change must reach the disk
// at once, calls SaveAllGameData.
#pragma once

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

    static void LoadSelectedMotorIndex();

    // The selected glove and each glove's owned flag (Globals.gloveCount of them).
    static void LoadGloves();
    static void SaveGloves();

    static void LoadLockInfo();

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

    // Writes the store to disk; the only flush.
    static void SaveAllGameData();
    // Empties the store.
    static void ResetGameData();
};
