// When the menu's nine tutorials are due, in which order each trigger tries them, where each is
// allowed to appear when its wait is over, and the size of the spotlight's hole for each. Pure
// rules over plain inputs, so the tables read as they are played.
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

struct PlayerStatsHolder;
struct MenuGlobalsHolder;
struct GlobalsHolder;
class MissionManager;

enum class MenuTutorial {
    PowerUpgradeOnMission,
    ImpossibleMission,
    Career,
    StarterKit,
    CashProm,
    GoldProm,
    BikeProm,
    Profile,
    Cloud,
};
inline constexpr int kMenuTutorialCount = 9;
std::string_view MenuTutorialName(MenuTutorial tutorial);
bool IsOfferTutorial(MenuTutorial tutorial);

// Everything the conditions read.
struct TutorialInputs {
    int lifetimePlayCount = 0;
    int lifetimePlayCountAboveMultistrada = 0;
    bool everOpenedProfileMenu = false;
    bool everSavedToCloud = false;
    bool everOpenedCareerHelpMenu = false;
    std::array<bool, kMenuTutorialCount> everShown{};       // by MenuTutorial
    std::array<bool, kMenuTutorialCount> offerAvailable{};  // the four offers' switches, by MenuTutorial
    bool secondMissionOfSecondWorldCompleted = false;
    // The career map's selected mission as graded on the selected bike.
    bool selectedMissionLocked = false;
    bool selectedMissionNormal = false;
    bool selectedMissionHard = false;
};
TutorialInputs ReadTutorialInputs(const PlayerStatsHolder& stats, const GlobalsHolder& globals,
                                  MissionManager* missions);

// The conditions of one tutorial, short of an offer's timer (which is read when its wait ends).
bool IsTutorialDue(MenuTutorial tutorial, const TutorialInputs& in);
// The first due tutorial of a trigger: touch-to-start tries the four offers, the profile and the
// cloud save; the career map's opening tries the career help, the impossible mission and the
// four offers. Nothing when none is due.
std::optional<MenuTutorial> StartScreenTutorial(const TutorialInputs& in);
std::optional<MenuTutorial> CareerScreenTutorial(const TutorialInputs& in);

// Where a trigger started: the tutorial may appear only while that screen is still up.
enum class TutorialScreen { Home, Career, GarageUpgrade };
struct TutorialShowState {
    bool screenUp = false;   // the trigger's screen (for the garage: an owned bike below full power)
    bool modalOpen = false;  // any of the three dimmer levels, a message box among them
    bool otherTutorialOpen = false;
};
TutorialShowState ReadTutorialShowState(TutorialScreen screen, const MenuGlobalsHolder& menu);
bool MayShowTutorial(const TutorialShowState& state);

// The hole's scale over the target (x, y).
engine::Vec2 TutorialMaskScale(MenuTutorial tutorial);

bool& TutorialShownFlag(PlayerStatsHolder& stats, MenuTutorial tutorial);
bool& TutorialOpenFlag(MenuGlobalsHolder& menu, MenuTutorial tutorial);
// Seconds left of an offer; nothing for the other tutorials.
std::optional<float> TutorialOfferTime(const PlayerStatsHolder& stats, MenuTutorial tutorial);
