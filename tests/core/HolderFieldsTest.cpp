/*
 * Checks the field walk that the state holders share: ForEachField hands a visitor the name and
 * value of a holder's fields. One test walks new holders to check their field counts and end
 * names. The others write to the shared holders through the fixture, which resets them before and
 * after, and check that a visitor reaches the live value and that FieldToText prints it as the
 * state dump needs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FreshHolders.h"
#include "core/FieldText.h"

namespace {

// The visitor takes its value as const auto&, so one lambda accepts fields of different types; the
// value itself is ignored.
template <class Holder>
std::vector<std::string> FieldNames(const Holder& holder) {
    std::vector<std::string> names;
    holder.ForEachField([&](const char* name, const auto&) { names.emplace_back(name); });
    return names;
}

// Holds the walk against both the expected count and the holder's own kFieldCount. The set drops
// repeated names, so it is smaller than the list if a field is visited twice.
template <class Holder>
void ExpectFields(const Holder& holder, int count, const char* first, const char* last) {
    const std::vector<std::string> names = FieldNames(holder);
    SCOPED_TRACE(first);
    // Ends this helper on a wrong count, before front() and back() could touch an empty list; the
    // test then goes on with the next holder.
    ASSERT_EQ(static_cast<int>(names.size()), count);
    EXPECT_EQ(Holder::kFieldCount, count);
    EXPECT_EQ(names.front(), first);
    EXPECT_EQ(names.back(), last);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "duplicate name";
}

// Adding or removing a field means changing the count here, and the first or last name too if it
// sits at an end. Of the order, just those two names are compared.
TEST(HolderFields, EachHolderVisitsEveryFieldOnceInDeclarationOrder) {
    ExpectFields(PlayerStatsHolder{}, 69, "totalCash", "lastPlayCountWhenMoreAppsClicked");
    ExpectFields(GlobalsHolder{}, 35, "graphicsQuality", "notchShiftValue");
    ExpectFields(GameStateManagerHolder{}, 21, "gameMode", "braking");
    ExpectFields(ControllerStatesHolder{}, 7, "steeringType", "calibrationOffset");
    ExpectFields(MenuGlobalsHolder{}, 50, "animationDuration", "bikeIdToBeShown");
    ExpectFields(LockInfoHolder{}, 48, "hornLevelRequirement", "winterNightLevelRequirement");
}

using HolderFieldWalk = FreshHolders;

TEST_F(HolderFieldWalk, VisitorSeesAndWritesTheLiveField) {
    PlayerStats.totalCash = 1234;
    PlayerStats.ForEachField([](const char* name, auto& field) {
        // The visitor is compiled once for each field type. Without if constexpr the += would also
        // have to compile for lists, and decay_t strips the reference so that int& matches int.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            // Made into a std::string because comparing two char pointers would compare addresses,
            // not text.
            if (std::string(name) == "totalCash") field += 1;
        }
    });
    EXPECT_EQ(PlayerStats.totalCash, 1235);
}

// The state dump's form: one "Holder.field = text" line per field, for every field type in use.
template <class Holder>
std::vector<std::string> DumpLines(const char* holderName, const Holder& holder) {
    std::vector<std::string> lines;
    holder.ForEachField([&](const char* name, const auto& field) {
        lines.push_back(std::string(holderName) + "." + name + " = " + FieldToText(field));
    });
    return lines;
}

// Needs the whole line to match, so "level = 1" is not satisfied by "level = 10".
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines) {
        if (l == line) return true;
    }
    return false;
}

TEST_F(HolderFieldWalk, DumpPrintsEachFieldTypeReadably) {
    // These three fields are set by hand; the other values checked below are the defaults left by
    // the reset.
    PlayerStats.firstTimeTheGameOpened =
        engine::DateTime(638'000'000'000'000'000, engine::DateTimeKind::Local);
    Globals.gloveOwningList = {true, false, false};
    Globals.sceneToBeLoaded = "menuScene";

    const auto stats = DumpLines("PlayerStats", PlayerStats);
    EXPECT_TRUE(Contains(stats, "PlayerStats.totalCash = 0"));
    EXPECT_TRUE(Contains(stats, "PlayerStats.level = 1"));
    EXPECT_TRUE(Contains(stats, "PlayerStats.starterKitTime = 10800"));
    EXPECT_TRUE(Contains(stats, "PlayerStats.tryToConnectGPGSAtStart = true"));
    // A date prints as its bare tick count, without the Local kind it was made with.
    EXPECT_TRUE(Contains(stats, "PlayerStats.firstTimeTheGameOpened = 638000000000000000"));

    const auto globals = DumpLines("Globals", Globals);
    // An enum prints the name of its value and a list prints its items in brackets.
    EXPECT_TRUE(Contains(globals, "Globals.graphicsQuality = Medium"));
    EXPECT_TRUE(Contains(globals, "Globals.gloveOwningList = [true, false, false]"));
    EXPECT_TRUE(
        Contains(globals, "Globals.glovePrices = [0, 1000, 1500, 2000, 2500, 3500, 5000, 5000, 5000, 5000]"));
    EXPECT_TRUE(Contains(globals, "Globals.sceneToBeLoaded = menuScene"));
    EXPECT_TRUE(Contains(globals, "Globals.notificationDailyBonusId = -9999"));

    const auto game = DumpLines("GameStateManager", GameStateManager);
    EXPECT_TRUE(Contains(game, "GameStateManager.msToKmhFactor = 2.5"));
    // The factor is 1 / 2.5, printed as 0.4 with no rounding digits after it.
    EXPECT_TRUE(Contains(game, "GameStateManager.oneOverMsToKmhFactor = 0.4"));
    EXPECT_TRUE(Contains(game, "GameStateManager.terrainLeftBorder = -9"));

    EXPECT_TRUE(Contains(DumpLines("MenuGlobals", MenuGlobals), "MenuGlobals.animationDuration = 0.3"));
    EXPECT_TRUE(
        Contains(DumpLines("ControllerStates", ControllerStates), "ControllerStates.steeringType = Tilt"));
}

TEST(FieldText, UnnamedEnumValuePrintsItsNumber) {
    // A value outside the named ones must still give text, so a dump shows a stray number instead
    // of failing.
    EXPECT_EQ(FieldToText(static_cast<GameMode>(9)), "9");
    EXPECT_EQ(FieldToText(std::vector<bool>{}), "[]");
}

}  // namespace
