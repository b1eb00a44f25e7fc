/*
 * Starts a whole game session, steps it until the menu scene is up, and checks that arriving there
 * starts looping music, returns to the home view and lifts a pause left over from a ride.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/GameSession.h"
#include "core/AudioManager.h"
#include "core/MenuGlobals.h"
#include "core/UtilityScenes.h"
#include "engine/core/Time.h"

namespace {
void RunToMenu(GameSession& game) {
    game.engine().Frame();
    for (int frame = 0; frame < 1200 && game.sceneName() != "menuScene"; ++frame) game.StepFrame();
    ASSERT_EQ(game.sceneName(), "menuScene");
    game.StepFrame();  // the menu's start
}
}  // namespace

TEST(MenuStart, ArrivingInTheMenuStartsItsMusicAndShowsHome) {
    GameSession game({});
    // Set to another screen first, so that finding Garage after the arrival proves the menu's
    // start reset it.
    MenuGlobals.menuMode = MenuMode::Career;
    RunToMenu(game);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio->menuMusicSource, nullptr);
    EXPECT_TRUE(audio->menuMusicSource->IsPlaying());
    EXPECT_TRUE(audio->menuMusicSource->IsLooping());
    EXPECT_EQ(MenuGlobals.menuMode, MenuMode::Garage);
    EXPECT_FALSE(MenuGlobals.isGarageActive);
}

TEST(MenuStart, APauseCarriedIntoTheMenuIsResumed) {
    GameSession game({});
    RunToMenu(game);
    Utility::PauseGame(true);
    Utility::LoadScene("menuScene");  // as a ride left from its pause panel would
    // The scene name is already "menuScene" before the reload, so the loop also waits for the
    // pause to lift.
    for (int frame = 0; frame < 600 && (game.sceneName() != "menuScene" || Utility::IsGamePaused()); ++frame)
        game.StepFrame();
    EXPECT_FALSE(Utility::IsGamePaused());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}
