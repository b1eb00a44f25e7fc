// A running game brought to its menu on a fresh in-memory profile, with fresh holders before and
// after, stepped in frames of 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "app/GameSession.h"
#include "core/FreshHolders.h"
#include "core/MenuGlobals.h"
#include "menu/MenuManager.h"

class MenuSceneFixture : public FreshHolders {
  protected:
    // Profile values a test sets before the menu starts go in here.
    void StartGame(std::function<void()> beforeMenu = {}) {
        game_ = std::make_unique<GameSession>(GameSessionOptions{});
        game_->engine().Frame();
        for (int frame = 0;
             frame < 1200 && game_->sceneName() != "mainScene" && game_->sceneName() != "menuScene"; ++frame)
            game_->StepFrame();
        for (int frame = 0; frame < 1200 && game_->sceneName() != "menuScene"; ++frame) {
            if (beforeMenu && game_->sceneName() == "loadingScene") {
                beforeMenu();
                beforeMenu = {};
            }
            game_->StepFrame();
        }
        ASSERT_EQ(game_->sceneName(), "menuScene");
        Step(3);
        hub_ = MenuManager::Instance();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) game_->StepFrame();
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    // Lets the gate open, as a player's next tap would find it.
    void Ready() {
        Step(30);
        MenuGlobals.UnblockButtons();
    }
    std::unique_ptr<GameSession> game_;
    MenuManager* hub_ = nullptr;
};
