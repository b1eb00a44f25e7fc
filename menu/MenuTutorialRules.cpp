/*
 * Decides which tutorial is due and whether it may appear, working from plain snapshots of the
 * game's state. ReadTutorialInputs gathers what IsTutorialDue needs, and the two screen functions
 * walk a priority list and return the first match. When the trigger's wait is over,
 * ReadTutorialShowState takes a fresh look at the menu and MayShowTutorial gives the verdict.
 * TutorialShownFlag and TutorialOpenFlag map a tutorial to its field in the caller's holder, so
 * reads and writes share one mapping.
 */
#include "menu/MenuTutorialRules.h"

#include "core/Globals.h"
#include "core/MenuGlobals.h"
#include "core/MissionManager.h"
#include "core/MotorManager.h"
#include "core/PlayerStats.h"

namespace {
using T = MenuTutorial;

constexpr int Index(T t) { return static_cast<int>(t); }

// Name and mask scale are fetched by position, using the enum value as the index. The tutorial
// member is what the loops over the table use to reach the matching flags.
struct TutorialRow {
    T tutorial;
    std::string_view name;
    engine::Vec2 maskScale;
};
// In MenuTutorial order.
constexpr TutorialRow kRows[] = {
    {T::PowerUpgradeOnMission, "PowerUpgradeOnMission", {1.28f, 0.7f}},
    {T::ImpossibleMission, "ImpossibleMission", {1.2f, 0.6f}},
    {T::Career, "Career", {0.8f, 0.8f}},
    {T::StarterKit, "StarterKit", {0.9f, 0.7f}},
    {T::CashProm, "CashProm", {0.9f, 0.7f}},
    {T::GoldProm, "GoldProm", {0.9f, 0.7f}},
    {T::BikeProm, "BikeProm", {0.9f, 0.7f}},
    {T::Profile, "Profile", {1.25f, 0.4f}},
    {T::Cloud, "Cloud", {1.5f, 0.7f}},
};
// This checks the number of rows, not their order: two swapped rows would still compile and give
// each tutorial the other's name and hole.
static_assert(std::size(kRows) == kMenuTutorialCount);

// Position is priority. At 5 rides, with the starter kit on offer and the profile never opened,
// both are due, and StarterKit wins because it comes first. Profile then waits for a later
// trigger.
constexpr T kStartScreenOrder[] = {T::StarterKit, T::CashProm, T::GoldProm,
                                   T::BikeProm,   T::Profile,  T::Cloud};
constexpr T kCareerScreenOrder[] = {T::Career,   T::ImpossibleMission, T::StarterKit,
                                    T::CashProm, T::GoldProm,          T::BikeProm};

// Taking the array by reference keeps its length in the type, so lists of different sizes can
// share this function.
template <size_t N>
std::optional<T> FirstDue(const T (&order)[N], const TutorialInputs& in) {
    for (T t : order)
        if (IsTutorialDue(t, in)) return t;
    return std::nullopt;
}

// False with no selected bike, one not owned, or one at full power: 3 of 5 steps passes, 5 of 5
// does not.
bool SelectedBikeUpgradable() {
    const MotorProperties* bike = MotorManager::GetSelectedMotor();
    return bike && bike->isOwned && bike->powerUpgradeCur < bike->powerUpgradeMax;
}
}  // namespace

std::string_view MenuTutorialName(MenuTutorial t) { return kRows[Index(t)].name; }

bool IsOfferTutorial(MenuTutorial t) {
    return t == T::StarterKit || t == T::CashProm || t == T::GoldProm || t == T::BikeProm;
}

// Copies everything into a value, so the conditions can be run without the game's singletons. A
// null mission manager is allowed: the mission fields keep their false defaults, and the tutorials
// that depend on a mission are then not due.
TutorialInputs ReadTutorialInputs(const PlayerStatsHolder& s, const GlobalsHolder& g,
                                  MissionManager* missions) {
    TutorialInputs in;
    in.lifetimePlayCount = s.lifetimePlayCount;
    in.lifetimePlayCountAboveMultistrada = s.lifetimePlayCountAboveMultistrada;
    in.everOpenedProfileMenu = s.everOpenedProfileMenu;
    in.everSavedToCloud = s.everSavedToCloud;
    in.everOpenedCareerHelpMenu = s.everOpenedCareerHelpMenu;
    // Only read: the flag's reference names the field.
    auto& stats = const_cast<PlayerStatsHolder&>(s);
    for (const TutorialRow& row : kRows)
        in.everShown[Index(row.tutorial)] = TutorialShownFlag(stats, row.tutorial);
    // Only the four offers have a switch. The other slots stay false, which does no harm as
    // IsTutorialDue reads the switch only for offers.
    in.offerAvailable[Index(T::StarterKit)] = g.starterKitAvailable;
    in.offerAvailable[Index(T::CashProm)] = g.cashPromAvailable;
    in.offerAvailable[Index(T::GoldProm)] = g.goldPromAvailable;
    in.offerAvailable[Index(T::BikeProm)] = g.bikePromAvailable;
    if (missions) {
        const Mission* second = missions->GetMission(1, 1);
        // A mission that is not found counts as not completed, which holds the gold offer back.
        in.secondMissionOfSecondWorldCompleted = second && second->IsCompleted();
        if (const Mission* selected = missions->GetSelectedMission()) {
            in.selectedMissionLocked = selected->IsLocked();
            in.selectedMissionNormal = selected->IsNormal();
            in.selectedMissionHard = selected->IsHard();
        }
    }
    return in;
}

// A tutorial already shown is ruled out before its own condition is looked at. The ride limits are
// strict: with > 4, the fourth ride is not enough and the fifth is.
bool IsTutorialDue(MenuTutorial t, const TutorialInputs& in) {
    if (in.everShown[Index(t)]) return false;
    const bool offered = in.offerAvailable[Index(t)];
    switch (t) {
        case T::StarterKit:
            return offered && in.lifetimePlayCount > 4;
        case T::CashProm:
            return offered && in.lifetimePlayCount > 35;
        case T::GoldProm:
            return offered && in.secondMissionOfSecondWorldCompleted;
        case T::BikeProm:
            // This counts the separate AboveMultistrada figure, not all rides, so 100 rides in
            // total with 20 in that figure do not bring the offer up.
            return offered && in.lifetimePlayCountAboveMultistrada > 35;
        case T::Profile:
            return !in.everOpenedProfileMenu && in.lifetimePlayCount > 4;
        case T::Cloud:
            return !in.everSavedToCloud && in.lifetimePlayCount > 12;
        case T::Career:
            return !in.everOpenedCareerHelpMenu && in.lifetimePlayCount > 0;
        case T::ImpossibleMission:
            return in.selectedMissionHard;
        case T::PowerUpgradeOnMission:
            // Both tests are needed. With no mission selected the locked flag is false as well,
            // and it is the normal flag that keeps the tutorial from being due.
            return !in.selectedMissionLocked && in.selectedMissionNormal;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new tutorial lacks a case.
    return false;
}

std::optional<MenuTutorial> StartScreenTutorial(const TutorialInputs& in) {
    return FirstDue(kStartScreenOrder, in);
}
std::optional<MenuTutorial> CareerScreenTutorial(const TutorialInputs& in) {
    return FirstDue(kCareerScreenOrder, in);
}

// Read this when the wait ends, not at the trigger, since it describes the menu at the moment of
// the call.
TutorialShowState ReadTutorialShowState(TutorialScreen screen, const MenuGlobalsHolder& m) {
    TutorialShowState state;
    // Home and GarageUpgrade share the Garage menu mode; isGarageActive tells them apart, so at
    // most one of the two can be up.
    const bool garageScreen = m.menuMode == MenuMode::Garage;
    switch (screen) {
        case TutorialScreen::Home:
            state.screenUp =
                garageScreen && !m.isGarageActive && !m.isShareScreenActive && !m.isExitPanelActive;
            break;
        case TutorialScreen::Career:
            state.screenUp = m.menuMode == MenuMode::Career;
            break;
        case TutorialScreen::GarageUpgrade:
            state.screenUp = garageScreen && m.isGarageActive && SelectedBikeUpgradable();
            break;
    }
    state.modalOpen =
        m.isModalBackgroundLevel1Active || m.isModalBackgroundLevel2Active || m.isModalBackgroundLevel3Active;
    auto& menu = const_cast<MenuGlobalsHolder&>(m);  // only read
    // Every open flag counts, including that of the tutorial about to be shown, so one that is
    // already up is not opened a second time.
    for (const TutorialRow& row : kRows) state.otherTutorialOpen |= TutorialOpenFlag(menu, row.tutorial);
    return state;
}

bool MayShowTutorial(const TutorialShowState& s) {
    return s.screenUp && !s.modalOpen && !s.otherTutorialOpen;
}

engine::Vec2 TutorialMaskScale(MenuTutorial t) { return kRows[Index(t)].maskScale; }

// Returns the field itself, so an assignment through the result changes the holder that was passed
// in, and the reference is good only as long as that holder lives. Cloud leaves the switch for the
// final return, which gives every path a result; a new tutorial without a case would therefore
// share Cloud's flag.
bool& TutorialShownFlag(PlayerStatsHolder& s, MenuTutorial t) {
    switch (t) {
        case T::PowerUpgradeOnMission:
            return s.everShownTutorialPowerUpgradeOnMission;
        case T::ImpossibleMission:
            return s.everShownTutorialImpossibleMission;
        case T::Career:
            return s.everShownTutorialCareer;
        case T::StarterKit:
            return s.everShownTutorialStarterKit;
        case T::CashProm:
            return s.everShownTutorialCashProm;
        case T::GoldProm:
            return s.everShownTutorialGoldProm;
        case T::BikeProm:
            return s.everShownTutorialBikeProm;
        case T::Profile:
            return s.everShownTutorialProfile;
        case T::Cloud:
            break;
    }
    return s.everShownTutorialCloud;
}

// Follows the same pattern as TutorialShownFlag, Cloud's fall to the last return included, but for
// the flags that tell what is on screen now. A new tutorial needs a case in both.
bool& TutorialOpenFlag(MenuGlobalsHolder& m, MenuTutorial t) {
    switch (t) {
        case T::PowerUpgradeOnMission:
            return m.isTutorialPowerUpgradeOnMissionActive;
        case T::ImpossibleMission:
            return m.isTutorialImpossibleMissionActive;
        case T::Career:
            return m.isTutorialCareerActive;
        case T::StarterKit:
            return m.isTutorialStarterKitActive;
        case T::CashProm:
            return m.isTutorialCashPromActive;
        case T::GoldProm:
            return m.isTutorialGoldPromActive;
        case T::BikeProm:
            return m.isTutorialBikePromActive;
        case T::Profile:
            return m.isTutorialProfileActive;
        case T::Cloud:
            break;
    }
    return m.isTutorialCloudActive;
}

// No value and zero mean different things: no value is a tutorial without a timer, which may go
// ahead, while zero or less is an offer that has run out.
std::optional<float> TutorialOfferTime(const PlayerStatsHolder& s, MenuTutorial t) {
    switch (t) {
        case T::StarterKit:
            return s.starterKitTime;
        case T::CashProm:
            return s.cashPromTime;
        case T::GoldProm:
            return s.goldPromTime;
        case T::BikeProm:
            return s.bikePromTime;
        default:
            return std::nullopt;
    }
}
