/*
 * Checks which parts of the shared GameStateManager a Reset puts back for a new ride and which it
 * must leave alone. Both tests first fill the holder with values unlike the fresh ones, call
 * Reset, then compare. The life count also draws on PlayerStats and on the roster of bikes, so the
 * fixture prepares the holders and then the roster before each test.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "FreshHolders.h"
#include "TestRoster.h"
#include "core/GameStateManager.h"

namespace {

struct GameStateManagerReset : FreshHolders {
    testing_support::EngineFixture fx;
    void SetUp() override {
        // This override replaces the base SetUp, so the base version has to be called by hand or
        // the holders would not be reset here.
        FreshHolders::SetUp();
        testing_support::MakeRoster({{.id = 1, .lives = 1}, {.id = 2, .lives = 3}});
    }
};

TEST_F(GameStateManagerReset, StartsTheRideWithBikeLivesPlusExtraLives) {
    PlayerStats.extraLifeCount = 2;
    GameStateManager.gameState = GameState::Finished;
    GameStateManager.motorState = MotorState::Blinking;
    GameStateManager.lifeCount = 0;
    GameStateManager.usedLifeCount = 4;
    GameStateManager.isInCrossroad = true;
    GameStateManager.isLensFlareActive = true;

    GameStateManager.Reset();

    EXPECT_EQ(GameStateManager.gameState, GameState::Running);
    EXPECT_EQ(GameStateManager.motorState, MotorState::Going);
    EXPECT_EQ(GameStateManager.lifeCount, 3);  // the selected bike's 1 life + 2 extra lives
    EXPECT_EQ(GameStateManager.usedLifeCount, 0);
    EXPECT_FALSE(GameStateManager.isInCrossroad);
    EXPECT_FALSE(GameStateManager.isLensFlareActive);

    // This is an index, not an id: 1 selects the second bike, with 3 lives, and 3 + 2 extra gives
    // 5. Adding to the old count of 3 would give 8.
    GameStateManager.selectedMotorIndex = 1;
    GameStateManager.Reset();
    EXPECT_EQ(GameStateManager.lifeCount, 5);
}

TEST_F(GameStateManagerReset, KeepsTheSelectionWeatherAndRoadBorders) {
    GameStateManager.gameMode = GameMode::TimeTrial;
    GameStateManager.difficultyMode = DifficultyMode::TwoWay;
    GameStateManager.location = Location::Winter;
    GameStateManager.timeOfDay = TimeOfDay::Night;
    // Index 3 goes past the two bikes the fixture lists; Reset must leave the number as it is.
    GameStateManager.selectedMotorIndex = 3;
    GameStateManager.isRaining = true;
    GameStateManager.isSnowing = true;
    GameStateManager.trafficWarmedUp = true;
    GameStateManager.terrainLeftBorder = -5;
    // A copy by value, so the Reset below cannot change what the fields are compared with.
    const GameStateManagerHolder before = GameStateManager;

    GameStateManager.Reset();

    EXPECT_EQ(GameStateManager.gameMode, before.gameMode);
    EXPECT_EQ(GameStateManager.difficultyMode, before.difficultyMode);
    EXPECT_EQ(GameStateManager.location, before.location);
    EXPECT_EQ(GameStateManager.timeOfDay, before.timeOfDay);
    EXPECT_EQ(GameStateManager.selectedMotorIndex, 3);
    EXPECT_TRUE(GameStateManager.isRaining);
    EXPECT_TRUE(GameStateManager.isSnowing);
    EXPECT_TRUE(GameStateManager.trafficWarmedUp);
    EXPECT_EQ(GameStateManager.terrainLeftBorder, -5);
}

}  // namespace
