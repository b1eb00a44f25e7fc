// Menu state: tween timings, the global input gate, the menu screen, modal dimmer levels, open
// panel and tutorial flags (read by the back key) and the ride-to-menu hand-over. Never saved.
#pragma once
#include "core/Enums.h"
#include "core/HolderFields.h"

// clang-format off
#define MENU_GLOBALS_FIELDS(FIELD)                                                  \
    /* length of every widget and panel tween; delay before a panel comes in */     \
    FIELD(float, animationDuration, 0.3f)                                           \
    FIELD(float, animationDelay, 0.1f)                                              \
    /* the global input gate; the main manager counts the timer down */             \
    FIELD(bool, isButtonsReady, true)                                               \
    FIELD(float, animationTimer, 0)                                                 \
    /* full length of a garage stat bar */                                          \
    FIELD(float, garageUiBarSize, 346)                                              \
    /* menu screen */                                                               \
    FIELD(MenuMode, menuMode, MenuMode::Garage)                                     \
    FIELD(bool, isOnStartingScreen, true)                                           \
    FIELD(bool, hasShownStartScreen, false)                                         \
    FIELD(bool, isShareScreenActive, false)                                         \
    FIELD(bool, isDifficultyModeAvailable, false)                                   \
    FIELD(bool, isTimeOfDayAvailable, false)                                        \
    /* modal cover levels */                                                        \
    FIELD(bool, isModalBackgroundLevel1Active, false)                               \
    FIELD(bool, isModalBackgroundLevel2Active, false)                               \
    FIELD(bool, isModalBackgroundLevel3Active, false)                               \
    /* open panels */                                                               \
    FIELD(bool, isGarageActive, false)                                              \
    FIELD(bool, isPaintActive, false)                                               \
    FIELD(bool, isPaintPreviewActive, false)                                        \
    FIELD(bool, isUpgradeActive, false)                                             \
    FIELD(bool, isGlovesActive, false)                                              \
    FIELD(bool, isDecalsActive, false)                                              \
    FIELD(bool, isSettingsActive, false)                                            \
    FIELD(bool, isSocialActive, false)                                              \
    FIELD(bool, isAdvancedActive, false)                                            \
    FIELD(bool, isStoreActive, false)                                               \
    FIELD(bool, isControlsActive, false)                                            \
    FIELD(bool, isCalibrationActive, false)                                         \
    FIELD(bool, isTrafficDensityActive, false)                                      \
    FIELD(bool, isFreeCashPanelActive, false)                                       \
    FIELD(bool, isProfileActive, false)                                             \
    FIELD(bool, isCareerHelpActive, false)                                          \
    FIELD(bool, isDailyBonusActive, false)                                          \
    FIELD(bool, isCloudActive, false)                                               \
    FIELD(bool, isCloudInfoActive, false)                                           \
    /* the saved-games service's list screen is up */                               \
    FIELD(bool, isSavedGamesListActive, false)                                      \
    FIELD(bool, isRateMeActive, false)                                              \
    FIELD(bool, isExitPanelActive, false)                                           \
    /* open menu tutorials */                                                       \
    FIELD(bool, isTutorialPowerUpgradeOnMissionActive, false)                       \
    FIELD(bool, isTutorialImpossibleMissionActive, false)                           \
    FIELD(bool, isTutorialCareerActive, false)                                      \
    FIELD(bool, isTutorialStarterKitActive, false)                                  \
    FIELD(bool, isTutorialCashPromActive, false)                                    \
    FIELD(bool, isTutorialGoldPromActive, false)                                    \
    FIELD(bool, isTutorialBikePromActive, false)                                    \
    FIELD(bool, isTutorialProfileActive, false)                                     \
    FIELD(bool, isTutorialCloudActive, false)                                       \
    /* once per run */                                                              \
    FIELD(bool, hasShownMissionsFinishedMessage, false)                             \
    FIELD(bool, showGooglePlayServicesPopup, false)                                 \
    /* ride-to-menu hand-over */                                                    \
    FIELD(bool, willOpenCareerMenu, false)                                          \
    FIELD(bool, willOpenGarageMenu, false)                                          \
    FIELD(int, bikeIdToBeShown, 1)
// clang-format on

struct MenuGlobalsHolder {
    HOLDER_FIELDS(MENU_GLOBALS_FIELDS)

    // Whether the input gate is open; most button handlers do nothing while it is closed.
    bool IsButtonsReady() const;
    // Closes the gate for one animation length (restarted by a second call).
    void BlockButtons();
    void UnblockButtons();
};

inline MenuGlobalsHolder MenuGlobals;
