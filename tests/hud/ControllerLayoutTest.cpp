// Every control layout the four settings can make, against the layouts a player sees.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "hud/ControllerGUIManager.h"

namespace {

// The position in this list is the group's index in ControllerLayout, so the names must keep the
// order and the number of the layout's groups. One out of place would report the wrong control
// without any error here.
const char* const kGroupNames[] = {"Tilt",
                                   "Gamepad",
                                   "LeftHandle",
                                   "LeftArrowLeft",
                                   "LeftArrowRight",
                                   "LeftThrottleBrake",
                                   "LeftBigBrake",
                                   "LeftBrake",
                                   "LeftBigThrottle",
                                   "LeftThrottle",
                                   "RightHandle",
                                   "RightArrowLeft",
                                   "RightArrowRight",
                                   "RightThrottleBrake",
                                   "RightBigBrake",
                                   "RightBrake",
                                   "RightBigThrottle",
                                   "RightThrottle",
                                   "BottomBrake"};

// Returning a set lets a row list its controls in any order, and a failure prints names and not
// bare flags.
std::set<std::string> Shown(const ControllerLayout& layout) {
    std::set<std::string> names;
    for (int g = 0; g < kControllerGroupCount; ++g)
        if (layout[g]) names.insert(kGroupNames[g]);
    return names;
}

// Splits on white space, so a name in the table must be spelled exactly as in kGroupNames or its
// row can never match.
std::set<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::set<std::string> words;
    for (std::string w; in >> w;) words.insert(w);
    return words;
}

}  // namespace

TEST(ControllerLayout, EverySettingsCombinationShowsItsControls) {
    using S = SteeringType;
    using T = ThrottleType;
    struct Row {
        S steering;
        T throttle;
        int detached, inverted;  // -1: either
        const char* shown;
    };
    // Sixteen rows stand for all 32 combinations, since a -1 covers both values of a setting. The
    // first Tilt row with detached 1 covers two, and each Gamepad row covers four. Rows must not
    // overlap, as the search below would quietly take the later one.
    const Row rows[] = {
        // clang-format off
        {S::Tilt, T::Auto, 0, 0, "Tilt RightThrottleBrake RightBigBrake"},
        {S::Tilt, T::Auto, 0, 1, "Tilt LeftThrottleBrake LeftBigBrake"},
        {S::Tilt, T::Auto, 1, -1, "Tilt LeftThrottleBrake LeftBigBrake RightThrottleBrake RightBigBrake"},
        {S::Tilt, T::Manual, 0, 0, "Tilt RightThrottleBrake RightBrake RightThrottle"},
        {S::Tilt, T::Manual, 0, 1, "Tilt LeftThrottleBrake LeftBrake LeftThrottle"},
        {S::Tilt, T::Manual, 1, 0, "Tilt LeftThrottleBrake LeftBigBrake RightThrottleBrake RightBigThrottle"},
        {S::Tilt, T::Manual, 1, 1, "Tilt LeftThrottleBrake LeftBigThrottle RightThrottleBrake RightBigBrake"},
        {S::Buttons, T::Auto, -1, -1, "LeftArrowLeft RightArrowRight BottomBrake"},
        {S::Buttons, T::Manual, -1, 0, "LeftArrowLeft LeftArrowRight RightThrottleBrake RightBrake RightThrottle"},
        {S::Buttons, T::Manual, -1, 1, "LeftThrottleBrake LeftBrake LeftThrottle RightArrowLeft RightArrowRight"},
        {S::Handlebar, T::Auto, -1, 0, "LeftHandle RightThrottleBrake RightBigBrake"},
        {S::Handlebar, T::Auto, -1, 1, "LeftThrottleBrake LeftBigBrake RightHandle"},
        {S::Handlebar, T::Manual, -1, 0, "LeftHandle RightThrottleBrake RightBrake RightThrottle"},
        {S::Handlebar, T::Manual, -1, 1, "LeftThrottleBrake LeftBrake LeftThrottle RightHandle"},
        {S::Gamepad, T::Auto, -1, -1, "Gamepad"},
        {S::Gamepad, T::Manual, -1, -1, "Gamepad"},
        // clang-format on
    };
    int combinations = 0;
    for (S s : {S::Tilt, S::Buttons, S::Handlebar, S::Gamepad})
        for (T t : {T::Auto, T::Manual})
            for (int d : {0, 1})
                for (int i : {0, 1}) {
                    // Stays null when no row fits, which means the table has a gap.
                    const Row* match = nullptr;
                    for (const Row& r : rows)
                        if (r.steering == s && r.throttle == t && (r.detached < 0 || r.detached == d) &&
                            (r.inverted < 0 || r.inverted == i))
                            match = &r;
                    SCOPED_TRACE(std::string(EnumName(s)) + " " + std::string(EnumName(t)) + " detached " +
                                 std::to_string(d) + " inverted " + std::to_string(i));
                    // This has to be an ASSERT: it leaves the test at once, before match is
                    // dereferenced in the next line.
                    ASSERT_NE(match, nullptr);
                    // Whole sets are compared, so a control that shows when it should not fails
                    // just like one that is absent.
                    EXPECT_EQ(Shown(ComputeControllerLayout(s, t, d == 1, i == 1)), Words(match->shown));
                    ++combinations;
                }
    // 4 steering types times 2 throttle types times 2 times 2 gives 32, which guards against a
    // value dropped from one of the loops.
    EXPECT_EQ(combinations, 32);
}
