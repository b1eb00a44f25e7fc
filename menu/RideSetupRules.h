// The rules behind the menu's ride setup, kept apart from the widgets so each reads as a table:
// when Play may be pressed, which road kinds and times of day are locked and how each lock is
// opened (a key below the level, the price from it), where the choice falls back when it rests
// on a locked value, and which close handler the back key reaches first.
#pragma once
#include <optional>
#include <string_view>

#include "core/Enums.h"

struct MenuGlobalsHolder;

// Everything the Play button's enabled state depends on.
struct PlaySelection {
    MenuMode screen = MenuMode::Garage;
    bool bikeOwned = true;
    bool difficultyModeAvailable = true;
    bool timeOfDayAvailable = true;
    int selectedWorld = 0, selectedMission = 0;
    int activeWorld = 0, activeMission = 0;
};
// The owned bike is always needed; the GameMode screen needs an open road kind, the Location
// screen an owned time of day, the Career screen a mission at or before the active one.
bool IsPlayEnabled(const PlaySelection& s);

// A road kind of a free mode: open when owned or once the level reached its requirement.
int RoadKindLevelRequirement(GameMode mode, DifficultyMode roadKind);
bool IsRoadKindAvailable(GameMode mode, DifficultyMode roadKind, int level);
// Sets the owned flag of the road kind for the mode (Relax's for Career, which has no lock).
void SetRoadKindOwned(GameMode mode, DifficultyMode roadKind);

// How one time of day at one location shows: its lock panel, and inside it the unlock group
// (key plus cash, below the level) or the buy group (cash, from the level).
struct TimeOfDayLockView {
    bool locked = false;
    bool unlockGroup = false;
    bool buyGroup = false;
    int price = 0;
    int levelRequirement = 0;
};
TimeOfDayLockView TimeOfDayLock(Location location, TimeOfDay time, int level);
// The cash price of a time of day; nothing for highway at noon, which is never sold.
std::optional<int> TimeOfDayPrice(Location location, TimeOfDay time);
std::optional<int> TimeOfDayLevelRequirement(Location location, TimeOfDay time);
bool IsTimeOfDayAvailable(Location location, TimeOfDay time);
// Sets the owned flag; false (and nothing set) for highway at noon.
bool SetTimeOfDayOwned(Location location, TimeOfDay time);

// Off a locked road kind to the other one when that one is open; both locked: unchanged.
DifficultyMode RoadKindFallback(DifficultyMode current, bool oneWayLocked, bool twoWayLocked);
// Off a locked time of day: a locked noon tries evening then night, a locked evening or night
// tries noon first; all locked: unchanged.
TimeOfDay TimeOfDayFallback(TimeOfDay current, bool noonLocked, bool eveningLocked, bool nightLocked);

// The back key's chain, first match wins (see MenuManager::HandleBackKey).
enum class BackKeyTarget {
    MessageBox,
    ExitPanelNo,
    TutorialPowerUpgradeOnMission,
    TutorialImpossibleMission,
    TutorialCareer,
    TutorialStarterKit,
    TutorialCashProm,
    TutorialGoldProm,
    TutorialBikeProm,
    TutorialProfile,
    TutorialCloud,
    RateMe,
    CloudInfo,
    Cloud,
    DailyBonus,
    Calibration,
    Controls,
    Advanced,
    Settings,
    Profile,
    CareerHelp,
    Social,
    ShareScreen,
    TrafficDensity,
    FreeCashPanel,
    Store,
    PaintPreview,
    UpgradeTab,
    PaintTab,
    GlovesTab,
    DecalsTab,
    Back,
    ExitPanel,
    SavedGamesList,  // the service's list screen, right after the message box
};
BackKeyTarget BackKeyTargetFor(const MenuGlobalsHolder& menu, bool messageBoxOpen);

// A career pin's object name: an 11-character prefix and the mission's number in its world
// (from 1). Nothing for a name that does not end in a number.
std::optional<int> ParseMissionPinNumber(std::string_view objectName);
