/*
 * Answers the ride setup's questions from its arguments and the shared LockInfo flags. Two private
 * lookups turn a mode and road kind, or a location and time of day, into pointers to LockInfo
 * members; the lock queries and the owned setters both go through them, so a read and a write
 * reach the same field. An empty lookup means the combination has no lock fields, and each caller
 * decides whether that reads as open, closed or zero. The fallbacks, the back key chain and the
 * pin parser use their arguments alone.
 */
#include "menu/RideSetupRules.h"

#include <charconv>

#include "core/LockInfo.h"
#include "core/MenuGlobals.h"

bool IsPlayEnabled(const PlaySelection& s) {
    if (!s.bikeOwned) return false;
    switch (s.screen) {
        case MenuMode::GameMode:
            return s.difficultyModeAvailable;
        case MenuMode::Location:
            return s.timeOfDayAvailable;
        case MenuMode::Career:
            // World first, then mission: with world 2, mission 5 active, world 1 mission 9 is
            // playable, world 2 mission 5 is too, and world 2 mission 6 is not.
            return s.selectedWorld < s.activeWorld ||
                   (s.selectedWorld == s.activeWorld && s.selectedMission <= s.activeMission);
        case MenuMode::Garage:
            return true;
    }
    // Reached by a screen value without a case above, which keeps Play disabled.
    return false;
}

namespace {
// Pointers to members, not values, so one table serves both reading a lock and setting it owned.
struct RoadKindFields {
    bool LockInfoHolder::*owned;
    int LockInfoHolder::*requirement;
};

std::optional<RoadKindFields> RoadKindOf(GameMode mode, DifficultyMode roadKind) {
    using LI = LockInfoHolder;
    // Any value other than OneWay selects the two-way fields.
    const bool one = roadKind == DifficultyMode::OneWay;
    switch (mode) {
        case GameMode::Endless:
            return one ? RoadKindFields{&LI::endlessOneWayLevelOwned, &LI::endlessOneWayLevelRequirement}
                       : RoadKindFields{&LI::endlessTwoWayLevelOwned, &LI::endlessTwoWayLevelRequirement};
        case GameMode::TimeTrial:
            return one ? RoadKindFields{&LI::timeTrialOneWayLevelOwned, &LI::timeTrialOneWayLevelRequirement}
                       : RoadKindFields{&LI::timeTrialTwoWayLevelOwned, &LI::timeTrialTwoWayLevelRequirement};
        case GameMode::Relax:
            return one ? RoadKindFields{&LI::relaxOneWayLevelOwned, &LI::relaxOneWayLevelRequirement}
                       : RoadKindFields{&LI::relaxTwoWayLevelOwned, &LI::relaxTwoWayLevelRequirement};
        // Career has no road kind lock, so it yields an empty result that callers must test before
        // dereferencing.
        case GameMode::Career:
            break;
    }
    return std::nullopt;
}

struct TimeOfDayFields {
    bool LockInfoHolder::*owned;
    int LockInfoHolder::*price;
    int LockInfoHolder::*requirement;
};

// Builds the three member names by pasting: desertNoon becomes desertNoonOwned, desertNoonPrice
// and desertNoonLevelRequirement. A new time of day needs LockInfo members that follow this
// naming.
#define TIME_FIELDS(prefix)                                             \
    TimeOfDayFields {                                                   \
        &LockInfoHolder::prefix##Owned, &LockInfoHolder::prefix##Price, \
            &LockInfoHolder::prefix##LevelRequirement                   \
    }

std::optional<TimeOfDayFields> TimeOfDayOf(Location location, TimeOfDay time) {
    const int t = static_cast<int>(time);
    // The value indexes three-element arrays below, so it is checked before use. Those arrays are
    // ordered noon, evening, night and must keep matching the enum's values 0, 1 and 2.
    if (t < 0 || t > 2) return std::nullopt;
    switch (location) {
        case Location::Highway: {
            // Highway at noon has no lock fields, so the one remaining choice is between evening
            // and night.
            if (time == TimeOfDay::Noon) return std::nullopt;
            return time == TimeOfDay::Evening ? TIME_FIELDS(highwayEvening) : TIME_FIELDS(highwayNight);
        }
        case Location::Desert: {
            const TimeOfDayFields f[] = {TIME_FIELDS(desertNoon), TIME_FIELDS(desertEvening),
                                         TIME_FIELDS(desertNight)};
            return f[t];
        }
        case Location::City: {
            const TimeOfDayFields f[] = {TIME_FIELDS(cityNoon), TIME_FIELDS(cityEvening),
                                         TIME_FIELDS(cityNight)};
            return f[t];
        }
        case Location::Winter: {
            const TimeOfDayFields f[] = {TIME_FIELDS(winterNoon), TIME_FIELDS(winterEvening),
                                         TIME_FIELDS(winterNight)};
            return f[t];
        }
    }
    return std::nullopt;
}
#undef TIME_FIELDS
}  // namespace

int RoadKindLevelRequirement(GameMode mode, DifficultyMode roadKind) {
    auto f = RoadKindOf(mode, roadKind);
    // Career has no entry and reads as level 0.
    return f ? LockInfo.*(f->requirement) : 0;
}

bool IsRoadKindAvailable(GameMode mode, DifficultyMode roadKind, int level) {
    // Must come before the lookup, whose empty result for Career would otherwise read as
    // unavailable.
    if (mode == GameMode::Career) return true;
    auto f = RoadKindOf(mode, roadKind);
    if (!f) return false;
    // Either condition opens it: with a requirement of 5, level 5 is enough, while level 4 needs
    // the owned flag.
    return LockInfo.*(f->owned) || level >= LockInfo.*(f->requirement);
}

void SetRoadKindOwned(GameMode mode, DifficultyMode roadKind) {
    // The unlock button only shows for a free mode; anything else counts as Relax.
    if (mode != GameMode::Endless && mode != GameMode::TimeTrial) mode = GameMode::Relax;
    // After the mapping above the mode always has an entry, so the flag is set on every call.
    if (auto f = RoadKindOf(mode, roadKind)) LockInfo.*(f->owned) = true;
}

TimeOfDayLockView TimeOfDayLock(Location location, TimeOfDay time, int level) {
    TimeOfDayLockView view;
    auto f = TimeOfDayOf(location, time);
    // The untouched view reads as unlocked with price and requirement 0. A time outside 0 to 2
    // takes this path too.
    if (!f) return view;  // highway at noon is always open
    view.price = LockInfo.*(f->price);
    view.levelRequirement = LockInfo.*(f->requirement);
    // Price and requirement are filled in even for an owned time; only the groups depend on the
    // lock.
    view.locked = !(LockInfo.*(f->owned));
    if (view.locked) {
        // Exactly one group shows while locked. With a requirement of 10, level 9 gets the unlock
        // group and level 10 the buy group.
        view.unlockGroup = level < view.levelRequirement;
        view.buyGroup = !view.unlockGroup;
    }
    return view;
}

std::optional<int> TimeOfDayPrice(Location location, TimeOfDay time) {
    auto f = TimeOfDayOf(location, time);
    if (!f) return std::nullopt;
    return LockInfo.*(f->price);
}

std::optional<int> TimeOfDayLevelRequirement(Location location, TimeOfDay time) {
    auto f = TimeOfDayOf(location, time);
    if (!f) return std::nullopt;
    return LockInfo.*(f->requirement);
}

// Unlike a road kind, a time of day does not open by level; reaching the requirement only changes
// how it can be bought.
bool IsTimeOfDayAvailable(Location location, TimeOfDay time) {
    const int t = static_cast<int>(time);
    if (t < 0 || t > 2) return false;
    // Answered before the lookup, because its empty result would make the always open highway noon
    // unavailable.
    if (location == Location::Highway && time == TimeOfDay::Noon) return true;
    auto f = TimeOfDayOf(location, time);
    return f && LockInfo.*(f->owned);
}

bool SetTimeOfDayOwned(Location location, TimeOfDay time) {
    auto f = TimeOfDayOf(location, time);
    if (!f) return false;
    LockInfo.*(f->owned) = true;
    return true;
}

DifficultyMode RoadKindFallback(DifficultyMode current, bool oneWayLocked, bool twoWayLocked) {
    if (oneWayLocked && current == DifficultyMode::OneWay && !twoWayLocked) current = DifficultyMode::TwoWay;
    // Cannot undo the step above: that one moves to TwoWay only when two-way is open, and this one
    // needs it locked.
    if (twoWayLocked && current == DifficultyMode::TwoWay && !oneWayLocked) current = DifficultyMode::OneWay;
    return current;
}

TimeOfDay TimeOfDayFallback(TimeOfDay current, bool noonLocked, bool eveningLocked, bool nightLocked) {
    switch (current) {
        case TimeOfDay::Noon:
            if (!noonLocked) return current;
            // Noon and evening locked with night open gives Night; with all three locked the
            // locked noon is kept, so the caller can still end up on a locked value.
            return !eveningLocked ? TimeOfDay::Evening : !nightLocked ? TimeOfDay::Night : current;
        case TimeOfDay::Evening:
            if (!eveningLocked) return current;
            return !noonLocked ? TimeOfDay::Noon : !nightLocked ? TimeOfDay::Night : current;
        case TimeOfDay::Night:
            if (!nightLocked) return current;
            return !noonLocked ? TimeOfDay::Noon : !eveningLocked ? TimeOfDay::Evening : current;
    }
    return current;
}

// Picks the first true condition from top to bottom. It only names the target; closing the panel
// is left to the caller.
BackKeyTarget BackKeyTargetFor(const MenuGlobalsHolder& m, bool messageBoxOpen) {
    using T = BackKeyTarget;
    // The garage tab flags count only while the garage is showing, so one left set does not catch
    // the key on another screen.
    const bool garageView = m.menuMode == MenuMode::Garage && m.isGarageActive;
    // The order of the rows is the rule, not the order of the enum. With the paint preview and the
    // paint tab both active, the preview is chosen first and the tab on a later press.
    const std::pair<bool, T> chain[] = {
        {messageBoxOpen, T::MessageBox},
        {m.isSavedGamesListActive, T::SavedGamesList},
        {m.isExitPanelActive, T::ExitPanelNo},
        {m.isTutorialPowerUpgradeOnMissionActive, T::TutorialPowerUpgradeOnMission},
        {m.isTutorialImpossibleMissionActive, T::TutorialImpossibleMission},
        {m.isTutorialCareerActive, T::TutorialCareer},
        {m.isTutorialStarterKitActive, T::TutorialStarterKit},
        {m.isTutorialCashPromActive, T::TutorialCashProm},
        {m.isTutorialGoldPromActive, T::TutorialGoldProm},
        {m.isTutorialBikePromActive, T::TutorialBikeProm},
        {m.isTutorialProfileActive, T::TutorialProfile},
        {m.isTutorialCloudActive, T::TutorialCloud},
        {m.isRateMeActive, T::RateMe},
        {m.isCloudInfoActive, T::CloudInfo},
        {m.isCloudActive, T::Cloud},
        {m.isDailyBonusActive, T::DailyBonus},
        {m.isCalibrationActive, T::Calibration},
        {m.isControlsActive, T::Controls},
        {m.isAdvancedActive, T::Advanced},
        {m.isSettingsActive, T::Settings},
        {m.isProfileActive, T::Profile},
        {m.isCareerHelpActive, T::CareerHelp},
        {m.isSocialActive, T::Social},
        {m.isShareScreenActive, T::ShareScreen},
        {m.isTrafficDensityActive, T::TrafficDensity},
        {m.isFreeCashPanelActive, T::FreeCashPanel},
        {m.isStoreActive, T::Store},
        {garageView && m.isPaintPreviewActive, T::PaintPreview},
        {garageView && m.isUpgradeActive, T::UpgradeTab},
        {garageView && m.isPaintActive, T::PaintTab},
        {garageView && m.isGlovesActive, T::GlovesTab},
        {garageView && m.isDecalsActive, T::DecalsTab},
        {m.menuMode != MenuMode::Garage || m.isGarageActive, T::Back},
    };
    for (const auto& [condition, target] : chain)
        if (condition) return target;
    // Reached only on the Garage screen with the garage itself inactive and no panel flag set.
    return T::ExitPanel;
}

std::optional<int> ParseMissionPinNumber(std::string_view objectName) {
    constexpr size_t kPrefix = 11;
    // Also guards substr, which throws when the start lies past the end of the name.
    if (objectName.size() <= kPrefix) return std::nullopt;
    std::string_view rest = objectName.substr(kPrefix);
    int number = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The whole remainder must be a number of at least 1: a tail of "12" gives 12, while "7a",
    // "0", "-3" and a number too large for int give nothing. The prefix text itself is not
    // checked.
    if (error != std::errc() || end != rest.data() + rest.size() || number < 1) return std::nullopt;
    return number;
}
