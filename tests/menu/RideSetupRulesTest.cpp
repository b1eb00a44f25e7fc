/*
 * Checks the menu's rules for preparing a ride: when Play is enabled, which panel the back key
 * acts on, what opens road kinds and times of day, which open choice replaces a locked one, and
 * when a weak bike draws a warning. The rules get the player's level, the selection or the menu
 * flags as arguments, while ownership lives in the global LockInfo. Tests that mark something as
 * owned therefore reset LockInfo before each row.
 */
#include <gtest/gtest.h>

#include "core/FreshHolders.h"
#include "core/LockInfo.h"
#include "core/MenuGlobals.h"
#include "core/Mission.h"
#include "core/MissionManager.h"
#include "core/MotorProperties.h"
#include "menu/MenuCareerManager.h"
#include "menu/RideSetupRules.h"

using RideSetupRules = FreshHolders;

TEST_F(RideSetupRules, PlayIsEnabledByScreenAndChoice) {
    struct Case {
        const char* what;
        PlaySelection s;
        bool enabled;
    };
    auto sel = [](MenuMode screen) {
        PlaySelection s;
        s.screen = screen;
        return s;
    };
    PlaySelection unowned = sel(MenuMode::Garage);
    unowned.bikeOwned = false;
    PlaySelection lockedRoad = sel(MenuMode::GameMode);
    lockedRoad.difficultyModeAvailable = false;
    PlaySelection lockedRoadOnLocation = sel(MenuMode::Location);
    lockedRoadOnLocation.difficultyModeAvailable = false;
    PlaySelection lockedTime = sel(MenuMode::Location);
    lockedTime.timeOfDayAvailable = false;
    PlaySelection lockedTimeOnGarage = sel(MenuMode::Garage);
    lockedTimeOnGarage.timeOfDayAvailable = false;
    lockedTimeOnGarage.difficultyModeAvailable = false;
    auto career = [](int sw, int sm, int aw, int am) {
        PlaySelection s;
        s.screen = MenuMode::Career;
        s.selectedWorld = sw, s.selectedMission = sm, s.activeWorld = aw, s.activeMission = am;
        return s;
    };
    // A screen blocks Play for its own choice and not for one made elsewhere: a locked road kind
    // stops GameMode but not Location. In Career the world is compared before the mission, so
    // mission 40 of world 0 is open while mission 0 of world 1 is active, and mission 0 of world 1
    // stays closed at world 0, mission 41.
    const Case cases[] = {
        {"garage, owned bike", sel(MenuMode::Garage), true},
        {"garage, unowned bike", unowned, false},
        {"garage ignores the locks", lockedTimeOnGarage, true},
        {"game mode, locked road kind", lockedRoad, false},
        {"location ignores the road kind", lockedRoadOnLocation, true},
        {"location, locked time of day", lockedTime, false},
        {"career, the active mission", career(0, 3, 0, 3), true},
        {"career, an earlier mission", career(0, 1, 0, 3), true},
        {"career, a later mission", career(0, 4, 0, 3), false},
        {"career, an earlier world", career(0, 40, 1, 0), true},
        {"career, a later world", career(1, 0, 0, 41), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsPlayEnabled(c.s), c.enabled);
    }
}

TEST_F(RideSetupRules, BackKeyReachesTheFirstOpenPanelInOrder) {
    struct Case {
        const char* what;
        void (*set)(MenuGlobalsHolder&);
        bool messageBox;
        BackKeyTarget target;
    };
    using T = BackKeyTarget;
    // Where a row raises rival flags, the target shows which panel the back key handles first. An
    // open exit panel gives ExitPanelNo, whereas the home view with nothing open gives ExitPanel.
    // A garage tab counts only with isGarageActive set and the garage screen showing, so a
    // leftover tab flag cannot catch the key elsewhere.
    const Case cases[] = {
        {"home view: exit panel", [](MenuGlobalsHolder&) {}, false, T::ExitPanel},
        {"message box before everything", [](MenuGlobalsHolder& m) { m.isExitPanelActive = true; }, true,
         T::MessageBox},
        {"exit panel before tutorials",
         [](MenuGlobalsHolder& m) { m.isExitPanelActive = m.isTutorialCareerActive = true; }, false,
         T::ExitPanelNo},
        {"tutorial before settings",
         [](MenuGlobalsHolder& m) { m.isTutorialCloudActive = m.isSettingsActive = true; }, false,
         T::TutorialCloud},
        {"calibration before settings",
         [](MenuGlobalsHolder& m) { m.isCalibrationActive = m.isSettingsActive = true; }, false,
         T::Calibration},
        {"career help before social",
         [](MenuGlobalsHolder& m) { m.isCareerHelpActive = m.isSocialActive = true; }, false, T::CareerHelp},
        {"share screen before density",
         [](MenuGlobalsHolder& m) { m.isShareScreenActive = m.isTrafficDensityActive = true; }, false,
         T::ShareScreen},
        {"store", [](MenuGlobalsHolder& m) { m.isStoreActive = true; }, false, T::Store},
        {"garage view: paint preview before tabs",
         [](MenuGlobalsHolder& m) { m.isGarageActive = m.isPaintPreviewActive = m.isUpgradeActive = true; },
         false, T::PaintPreview},
        {"garage view: the upgrade tab",
         [](MenuGlobalsHolder& m) { m.isGarageActive = m.isUpgradeActive = m.isDecalsActive = true; }, false,
         T::UpgradeTab},
        {"garage view: decals", [](MenuGlobalsHolder& m) { m.isGarageActive = m.isDecalsActive = true; },
         false, T::DecalsTab},
        {"home view: a tab flag alone is no garage row",
         [](MenuGlobalsHolder& m) { m.isUpgradeActive = true; }, false, T::ExitPanel},
        {"garage view with no tab: back", [](MenuGlobalsHolder& m) { m.isGarageActive = true; }, false,
         T::Back},
        {"another screen: back", [](MenuGlobalsHolder& m) { m.menuMode = MenuMode::Career; }, false, T::Back},
        {"tabs only count on the garage screen",
         [](MenuGlobalsHolder& m) {
             m.menuMode = MenuMode::Location;
             m.isGarageActive = m.isUpgradeActive = true;
         },
         false, T::Back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new holder for each row keeps the flags of one row from opening panels in the next.
        MenuGlobalsHolder menu;
        c.set(menu);
        EXPECT_EQ(BackKeyTargetFor(menu, c.messageBox), c.target);
    }
}

// A road kind opens in two ways: the player's level reaches the requirement, with nothing to buy,
// or the kind is owned, which opens it even at level 1. Endless TwoWay is closed at 19 and open at
// 20.
TEST_F(RideSetupRules, RoadKindsOpenAtTheirLevelOrWhenOwned) {
    struct Case {
        GameMode mode;
        DifficultyMode kind;
        int requirement;
    };
    const Case cases[] = {
        // clang-format off
        {GameMode::Endless, DifficultyMode::OneWay, 2},    {GameMode::Endless, DifficultyMode::TwoWay, 20},
        {GameMode::TimeTrial, DifficultyMode::OneWay, 6},  {GameMode::TimeTrial, DifficultyMode::TwoWay, 24},
        {GameMode::Relax, DifficultyMode::OneWay, 14},     {GameMode::Relax, DifficultyMode::TwoWay, 32},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.mode)) + " " + std::string(EnumName(c.kind)));
        // Ownership from the row before must go: the first row leaves Endless OneWay owned, and
        // the second expects that very kind to be closed at level 1.
        LockInfo = LockInfoHolder{};
        EXPECT_EQ(RoadKindLevelRequirement(c.mode, c.kind), c.requirement);
        EXPECT_FALSE(IsRoadKindAvailable(c.mode, c.kind, c.requirement - 1));
        EXPECT_TRUE(IsRoadKindAvailable(c.mode, c.kind, c.requirement));
        SetRoadKindOwned(c.mode, c.kind);
        EXPECT_TRUE(IsRoadKindAvailable(c.mode, c.kind, 1));
        const auto other = c.kind == DifficultyMode::OneWay ? DifficultyMode::TwoWay : DifficultyMode::OneWay;
        EXPECT_FALSE(IsRoadKindAvailable(c.mode, other, 1)) << "the key opens one road kind only";
    }
    // Career has no such lock: TwoWay is available at level 1 without being owned.
    EXPECT_TRUE(IsRoadKindAvailable(GameMode::Career, DifficultyMode::TwoWay, 1));
}

// Unlike a road kind, a time of day is not opened by the level itself: reaching it swaps the
// unlock group for the buy group, and the time stays unavailable until owned. Highway evening
// shows unlock at level 9, sells for 3000 at 10 and, once owned, is no longer locked even at level
// 1.
TEST_F(RideSetupRules, TimesOfDayShowUnlockBelowTheirLevelAndBuyFromIt) {
    struct Case {
        Location location;
        TimeOfDay time;
        int price, level;
    };
    const Case cases[] = {
        {Location::Highway, TimeOfDay::Evening, 3000, 10}, {Location::Highway, TimeOfDay::Night, 10000, 16},
        {Location::Desert, TimeOfDay::Noon, 5000, 12},     {Location::Desert, TimeOfDay::Evening, 10000, 18},
        {Location::Desert, TimeOfDay::Night, 20000, 28},   {Location::City, TimeOfDay::Noon, 12000, 22},
        {Location::City, TimeOfDay::Evening, 25000, 30},   {Location::City, TimeOfDay::Night, 50000, 36},
        {Location::Winter, TimeOfDay::Noon, 20000, 34},    {Location::Winter, TimeOfDay::Evening, 40000, 38},
        {Location::Winter, TimeOfDay::Night, 80000, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.location)) + " " + std::string(EnumName(c.time)));
        LockInfo = LockInfoHolder{};
        EXPECT_EQ(TimeOfDayPrice(c.location, c.time), c.price);
        const TimeOfDayLockView below = TimeOfDayLock(c.location, c.time, c.level - 1);
        EXPECT_TRUE(below.locked);
        EXPECT_TRUE(below.unlockGroup);
        EXPECT_FALSE(below.buyGroup);
        EXPECT_EQ(below.levelRequirement, c.level);
        const TimeOfDayLockView at = TimeOfDayLock(c.location, c.time, c.level);
        EXPECT_TRUE(at.buyGroup);
        EXPECT_FALSE(at.unlockGroup);
        EXPECT_EQ(at.price, c.price);
        // Asked after both lock views, so this also shows that reaching the level and looking at
        // the offer grant nothing.
        EXPECT_FALSE(IsTimeOfDayAvailable(c.location, c.time));
        EXPECT_TRUE(SetTimeOfDayOwned(c.location, c.time));
        EXPECT_TRUE(IsTimeOfDayAvailable(c.location, c.time));
        EXPECT_FALSE(TimeOfDayLock(c.location, c.time, 1).locked);
    }
    // Highway at noon is always open and never sold.
    EXPECT_FALSE(TimeOfDayLock(Location::Highway, TimeOfDay::Noon, 1).locked);
    // The missing price is an empty optional and not 0, so a caller can tell a time that is never
    // sold from a free one.
    EXPECT_EQ(TimeOfDayPrice(Location::Highway, TimeOfDay::Noon), std::nullopt);
    EXPECT_FALSE(SetTimeOfDayOwned(Location::Highway, TimeOfDay::Noon));
    EXPECT_TRUE(IsTimeOfDayAvailable(Location::Highway, TimeOfDay::Noon));
    EXPECT_FALSE(IsTimeOfDayAvailable(Location::Desert, static_cast<TimeOfDay>(7)));
}

TEST_F(RideSetupRules, ALockedChoiceFallsBackToAnOpenOne) {
    using D = DifficultyMode;
    // The two flags say whether OneWay and TwoWay, in that order, are locked. An open choice stays
    // even if the other kind is locked or open, as the last of these checks shows for TwoWay.
    EXPECT_EQ(RoadKindFallback(D::OneWay, true, false), D::TwoWay);
    EXPECT_EQ(RoadKindFallback(D::TwoWay, false, true), D::OneWay);
    EXPECT_EQ(RoadKindFallback(D::OneWay, true, true), D::OneWay) << "both locked: the choice stays";
    EXPECT_EQ(RoadKindFallback(D::TwoWay, true, false), D::TwoWay);

    using T = TimeOfDay;
    struct Case {
        T current;
        bool noon, evening, night;  // locked
        T expected;
    };
    // An open choice stays. A locked one moves to the first open time in the order Noon, Evening,
    // Night, not to the nearest: a locked Night goes to Noon though Evening is open too. With all
    // three locked the choice is kept, so the result can itself be locked and a caller cannot take
    // it as proof of an open time.
    const Case cases[] = {
        // clang-format off
        {T::Noon, true, false, false, T::Evening},  {T::Noon, true, true, false, T::Night},
        {T::Noon, true, true, true, T::Noon},       {T::Evening, false, true, false, T::Noon},
        {T::Evening, true, true, false, T::Night},  {T::Night, false, false, true, T::Noon},
        {T::Night, true, false, true, T::Evening},  {T::Night, true, true, true, T::Night},
        {T::Evening, true, false, true, T::Evening},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.current)) + (c.noon ? " noon" : "") +
                     (c.evening ? " evening" : "") + (c.night ? " night" : ""));
        EXPECT_EQ(TimeOfDayFallback(c.current, c.noon, c.evening, c.night), c.expected);
    }
}

TEST_F(RideSetupRules, PinNamesAreReadWithoutThrowing) {
    EXPECT_EQ(ParseMissionPinNumber("PinWorld0M_1"), 1);
    EXPECT_EQ(ParseMissionPinNumber("PinWorld1M_36"), 36);
    // The number is what follows the underscore, and the world digit plays no part in it. It must
    // be a whole positive int: missing digits, a letter after them as in 3b, zero, a minus sign or
    // a value too large for int all give an empty optional.
    for (const char* bad : {"", "PinWorld0M_", "PinWorld0M_x", "PinWorld0M_3b", "PinWorld0M_0",
                            "PinWorld0M_-2", "PinWorld0M_99999999999999"})
        EXPECT_EQ(ParseMissionPinNumber(bad), std::nullopt) << bad;
}

TEST_F(RideSetupRules, WeakBikeWarningByGradeAndUpgradeRoom) {
    // Difficulty 100: easy from its recommended power, hard below its needed power.
    const float difficulty = 100;
    const int needed = MissionManager::GetNeededPowerFromDifficulty(difficulty);
    const int recommended = MissionManager::GetRecommendedPowerFromDifficulty(difficulty);
    // The rows need two separate thresholds. Were they equal, the normal and hard rows would aim
    // at the same power and could not show which threshold is used.
    ASSERT_LT(needed, recommended);
    struct Bike {
        float base;
        int cur, max;
    };
    auto bike = [](float base, int cur, int max) { return Bike{base, cur, max}; };
    // The state is set by hand and not worked out from the bike's power, so a row can pair any
    // state with any bike.
    auto mission = [&](MissionState state) {
        Mission m;
        m.missionDifficulty = difficulty;
        m.missionState = state;
        return m;
    };
    const float step = MotorProperties::perUpgradeIncrement;
    struct Case {
        const char* what;
        MissionState state;
        Bike bike;
        bool shown, garage, hard;
        const char* key;
    };
    // A normal mission aims at the recommended power, a hard one at the needed power. From one
    // step short with three upgrades left, upgrading is enough. From four steps short, three
    // upgrades still leave one step missing, so garageButton is set and the text key is the
    // new-bike one. A bike at 3 of 3 has no upgrade left to buy and gets the new-bike text too.
    const Case cases[] = {
        {"ready easy: none", MissionState::ReadyEasy, bike(50, 0, 3), false, false, false, ""},
        {"locked: none", MissionState::LockedHard, bike(50, 0, 3), false, false, false, ""},
        {"completed: none", MissionState::Completed, bike(50, 0, 3), false, false, false, ""},
        {"normal, reachable by upgrades", MissionState::ReadyNormal,
         bike(static_cast<float>(recommended) - step, 0, 3), true, false, false, "UpgradeRecommended"},
        {"normal, upgrades fall short", MissionState::ReadyNormal,
         bike(static_cast<float>(recommended) - 4 * step, 0, 3), true, true, false, "NewBikeRecommended"},
        {"normal, fully upgraded", MissionState::ReadyNormal,
         bike(static_cast<float>(recommended) - 3 * step, 3, 3), true, true, false, "NewBikeRecommended"},
        {"hard, reachable by upgrades", MissionState::ReadyHard,
         bike(static_cast<float>(needed) - step, 0, 3), true, false, true, "UpgradeNeeded"},
        {"hard, below the need even fully upgraded", MissionState::ReadyHard,
         bike(static_cast<float>(needed) - 4 * step, 1, 3), true, true, true, "NewBikeNeeded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MotorProperties b;
        b.powerBase = c.bike.base;
        b.powerUpgradeCur = c.bike.cur;
        b.powerUpgradeMax = c.bike.max;
        const MissionWarningView view = MissionWarningFor(mission(c.state), b);
        EXPECT_EQ(view.shown, c.shown);
        // The remaining fields of a hidden warning are not compared, so the first three rows'
        // values for them are only fillers.
        if (!c.shown) continue;
        EXPECT_EQ(view.garageButton, c.garage);
        EXPECT_EQ(view.hard, c.hard);
        EXPECT_EQ(view.textKey, c.key);
    }
}
