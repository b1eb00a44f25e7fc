// The developer's ride entry: the argument, and a run that goes through the menu into the ride.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/DevRide.h"
#include "e2e/ScriptFixture.h"

// The text must have exactly four parts, spelled exactly: a trailing comma makes a fifth, empty
// part, night is not Night, and the space in ' TwoWay' is kept and makes the name unknown.
TEST(DevRide, ReadsTheFourPartsAndNamesTheBadOne) {
    struct Case {
        const char* text;
        const char* error;  // start of the error; "" when it reads
    };
    const Case cases[] = {
        // clang-format off
        {"Endless,TwoWay,Highway,Night", ""},
        {"TimeTrial,OneWay,Winter,Evening", ""},
        {"Relax,OneWay,City,Noon", ""},
        {"Endless,TwoWay,Highway", "--ride takes MODE,ROAD,LOCATION,TIME"},
        {"Endless,TwoWay,Highway,Night,", "--ride takes MODE,ROAD,LOCATION,TIME"},
        {"", "--ride takes MODE,ROAD,LOCATION,TIME"},
        {"Endles,TwoWay,Highway,Night", "--ride: unknown mode 'Endles' (one of Career|Endless|TimeTrial|Relax)"},
        {"Endless,ThreeWay,Highway,Night", "--ride: unknown road 'ThreeWay' (one of OneWay|TwoWay)"},
        {"Endless,TwoWay,Moon,Night", "--ride: unknown location 'Moon'"},
        {"Endless,TwoWay,Highway,night", "--ride: unknown time of day 'night' (one of Noon|Evening|Night)"},
        {"Endless, TwoWay,Highway,Night", "--ride: unknown road ' TwoWay'"},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto ride = DevRide::Parse(c.text, error);
        // An empty expected error marks a text that must be read.
        EXPECT_EQ(ride.has_value(), c.error[0] == '\0');
        // Tests for a prefix, so the row for Moon can leave out the list of locations. An empty
        // prefix matches any error, so for the good rows the line above is the real check.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    // The table only shows that a text is read; here each part is checked to land in its own
    // field.
    std::string error;
    auto ride = DevRide::Parse("TimeTrial,OneWay,Winter,Evening", error);
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->mode, GameMode::TimeTrial);
    EXPECT_EQ(ride->road, DifficultyMode::OneWay);
    EXPECT_EQ(ride->location, Location::Winter);
    EXPECT_EQ(ride->time, TimeOfDay::Evening);

    EXPECT_TRUE(CommandLine::Parse({"--ride", "Endless,OneWay,Highway,Noon"}).ride);
    EXPECT_EQ(CommandLine::Parse({"--ride"}).error, "--ride needs MODE,ROAD,LOCATION,TIME");
    EXPECT_NE(CommandLine::Usage().find("--ride MODE,ROAD,LOCATION,TIME"), std::string::npos);
}

// Each script line gives a time in seconds and what must hold then. The scene's name is built from
// location and time of day: Desert and Night give gameDesertNight. The four state values are
// checked as well, since the name says nothing of mode or road.
TEST(DevRide, ARunEntersTheSelectedRide) {
    GameSessionOptions options;
    std::string error;
    options.ride = DevRide::Parse("Endless,TwoWay,Desert,Night", error);
    auto run = testing_support::RunScript(R"(
9.0  expect scene gameDesertNight
9.0  expect GameStateManager.gameMode = Endless
9.0  expect GameStateManager.difficultyMode = TwoWay
9.0  expect GameStateManager.location = Desert
9.0  expect GameStateManager.timeOfDay = Night
)",
                                          options);
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(run.finalScene, "gameDesertNight");
}
