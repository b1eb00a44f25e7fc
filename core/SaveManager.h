// Load and save of each group of the saved profile.
#pragma once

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
};
