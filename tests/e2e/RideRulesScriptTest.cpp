// Whole-game runs entering a ride through the developer's ride entry, checking each mode's end
// rule as a tester would, with a script.
#include <gtest/gtest.h>

#include "ScriptFixture.h"

namespace {
GameSessionOptions Ride(const char* text) {
    GameSessionOptions options;
    std::string error;
    options.ride = DevRide::Parse(text, error);
    EXPECT_EQ(error, "");
    options.frameSeconds = 1.0 / 20;  // a long ride in fewer frames; the physics step stays 0.02 s
    return options;
}
}  // namespace

TEST(RideRulesScript, TimeTrialFinishesWhenItsHundredSecondsRunOut) {
    // The ride is in its scene and past the countdown by 8 s; the clock then runs out 100 s after it
    // started, the bike standing (no throttle, nothing to crash into).
    auto run = testing_support::RunScript(R"(
8.0    expect scene gameHighwayDay
8.0    expect GameManager.isOnFirstCountdown = false
8.0    expect GameManager.timeLeft ~ 96 ± 1.5
103.0  expect GameStateManager.gameState = Running
106.0  expect GameStateManager.gameState = Finished
106.0  expect GameManager.timeLeft = 0
106.0  expect Globals.gamesPlayed = 1
106.0  expect Globals.needToShowTutorialTimeLeft = true
)",
                                          Ride("TimeTrial,OneWay,Highway,Noon"));
    EXPECT_EQ(run.failure, "");
}

TEST(RideRulesScript, RelaxNeverEndsByRule) {
    auto run = testing_support::RunScript(R"(
300.0  expect scene gameCityNight
300.0  expect GameStateManager.gameMode = Relax
300.0  expect GameStateManager.gameState = Running
300.0  expect TrafficManager.targetTrafficVehicleCount = 5
300.0  expect GameManager.timeLeft = 100
300.0  expect GameManager.gamePlayTime ~ 292 ± 6
)",
                                          Ride("Relax,TwoWay,City,Night"));
    EXPECT_EQ(run.failure, "");
}
