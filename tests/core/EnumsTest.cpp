/*
 * Pins the number and the name of the game's enum values and checks that the conversion works in
 * both directions. A template helper walks one enum at a time, casting each index to a value,
 * turning it into its name and parsing that name back. Two further tests cover the failing side:
 * text that is not an exact name, and numbers that have no name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Enums.h"

namespace {

// names in value order, starting at 0
template <class E>
void ExpectEnum(const std::vector<std::string>& names) {
    // The empty check is needed because front() on an empty vector is undefined.
    SCOPED_TRACE(names.empty() ? "" : names.front());
    ASSERT_EQ(EnumCount<E>(), static_cast<int>(names.size()));
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const E value = static_cast<E>(i);
        EXPECT_EQ(EnumName(value), names[i]);
        // -1 is not a listed value, so a parse that returns true without writing its result fails
        // the comparison below.
        E parsed = static_cast<E>(-1);
        ASSERT_TRUE(ParseEnum(names[i], parsed)) << names[i];
        EXPECT_EQ(parsed, value) << names[i];
    }
}

TEST(Enums, EveryValueHasItsFixedNumberAndNameBothWays) {
    ExpectEnum<GameMode>({"Career", "Endless", "TimeTrial", "Relax"});
    ExpectEnum<DifficultyMode>({"OneWay", "TwoWay"});
    ExpectEnum<Location>({"Highway", "Desert", "City", "Winter"});
    ExpectEnum<TimeOfDay>({"Noon", "Evening", "Night"});
    ExpectEnum<GraphicsQuality>({"High", "Medium", "Low"});
    ExpectEnum<SpeedUnit>({"Kmh", "Mph"});
    ExpectEnum<SteeringType>({"Tilt", "Buttons", "Handlebar", "Gamepad"});
    ExpectEnum<ThrottleType>({"Auto", "Manual"});
    ExpectEnum<GearType>({"Auto", "Manual"});
    ExpectEnum<GameState>({"Running", "Finished"});
    ExpectEnum<MotorState>({"Blinking", "Going"});
    ExpectEnum<MissionType>(
        {"Finish_in_Time", "Y_Overtakes_in_X_Secs", "Y_MaxCombo_in_X_Secs", "Y_Distance_in_X_Secs"});
    ExpectEnum<MissionState>({"LockedEasy", "LockedNormal", "LockedHard", "Completed", "CompletedWithStar",
                              "ReadyEasy", "ReadyNormal", "ReadyHard"});
    ExpectEnum<MenuMode>({"Garage", "GameMode", "Location", "Career"});
    ExpectEnum<VideoAdLocation>({"Menu", "Resurrection", "GameOver"});
    ExpectEnum<PopupAddType>({"MenuAd", "InGameAd"});
    ExpectEnum<HornType>({"Car", "Bus", "Truck"});
    ExpectEnum<CloseCallLocation>({"Left", "Right", "Center"});
    ExpectEnum<WheelieState>({"Preparing", "Charging", "Charged", "Wheeling"});
    ExpectEnum<ScoreBoostState>({"None", "One", "Two", "Wheelie"});
}

TEST(Enums, ParseRejectsAnythingButAnExactNameAndKeepsTheValue) {
    // "2" is the number of TimeTrial and "Time" is a prefix of its name; neither may be accepted
    // in place of the full name.
    for (const char* text : {"", "timetrial", "TimeTrial ", " TimeTrial", "2", "Time", "TimeTrialX"}) {
        // Relax is 3, not 0, so a failed parse that zeroed its output would be noticed.
        GameMode mode = GameMode::Relax;
        EXPECT_FALSE(ParseEnum(text, mode)) << '"' << text << '"';
        EXPECT_EQ(mode, GameMode::Relax);
    }
}

TEST(Enums, UnnamedValueHasAnEmptyName) {
    // GameMode names run from 0 to 3, so 4 is the first number past the end, while -1 below lies
    // before the start.
    EXPECT_EQ(EnumName(static_cast<GameMode>(4)), "");
    EXPECT_EQ(EnumName(static_cast<MissionState>(-1)), "");
}

}  // namespace
