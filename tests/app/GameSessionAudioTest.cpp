// A headless game session has its own sound system on no sound card, advanced every frame: the
// game reaches the menu and its sounds start and end as on a sound card.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSystem.h"

TEST(GameSessionAudio, HeadlessGameReachesTheMenuWithSoundThatKeepsTime) {
    {
        GameSession game(GameSessionOptions{});
        EXPECT_EQ(&engine::Audio(), &game.audio());
        EXPECT_NE(game.audio().BackendKind(), engine::AudioBackendKind::Device);
        game.engine().Frame();
        for (int frame = 0; frame < 600 && game.sceneName() != "menuScene"; ++frame) game.StepFrame();
        ASSERT_EQ(game.sceneName(), "menuScene");

        AudioManager* manager = AudioManager::Instance();
        EXPECT_EQ(manager->sfxList.size(), 32u);
        manager->PlayMenuMusic();
        manager->PlayButtonClick();
        EXPECT_TRUE(manager->buttonClickSource->IsPlaying());
        const float clickSeconds = manager->buttonClickSource->Clip()->Length();
        const float musicSeconds = manager->menuMusicSource->Clip()->Length();
        const int frames = static_cast<int>((clickSeconds + 0.2f) * 60);
        for (int frame = 0; frame < frames; ++frame) game.StepFrame();
        EXPECT_FALSE(manager->buttonClickSource->IsPlaying()) << "the click ends with the frames' time";
        for (int frame = 0; frame < static_cast<int>(musicSeconds * 60) + 10; ++frame) game.StepFrame();
        EXPECT_TRUE(manager->menuMusicSource->IsPlaying()) << "the music loops";
    }
    // With the session gone the game's sounds fall back to a silent system.
    EXPECT_EQ(engine::Audio().BackendKind(), engine::AudioBackendKind::Null);
}
