// A whole game brought to the menu scene on an in-memory profile, with fresh holders before and
// after, for tests that press the menu's buttons as a player would.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "core/FreshHolders.h"
#include "core/MenuGlobals.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "menu/MenuManager.h"

class MenuSession : public FreshHolders {
  protected:
    void StartGame(const GameSessionOptions& options = {}) {
        game_ = std::make_unique<GameSession>(options);
        game_->engine().Frame();
        for (int frame = 0; frame < 1200 && game_->sceneName() != "menuScene"; ++frame) game_->StepFrame();
        ASSERT_EQ(game_->sceneName(), "menuScene");
        Step(3);
        hub_ = MenuManager::Instance();
        ASSERT_NE(hub_, nullptr);
    }
    void TearDown() override {
        game_.reset();
        FreshHolders::TearDown();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) game_->StepFrame();
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    // Lets the gate open, as a player's next tap would find it.
    void Ready() {
        Step(30);
        MenuGlobals.UnblockButtons();
    }
    // From the home or garage view through the mode screen into the career map, as a player taps
    // Next, Career and Next.
    void TapIntoTheCareerMap() {
        Ready();
        hub_->OnStartButtonClicked();  // the view to the modes
        Ready();
        hub_->OnGameModeClicked(GameMode::Career);
        Ready();
        hub_->OnStartButtonClicked();  // the modes to the map
    }
    // Where the named widget stands on the canvas now (minX, minY, maxX, maxY); all 0 when there
    // is none or it is hidden.
    static engine::Vec4 CanvasBoundsOf(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
        if (!widget || !widget->FindRoot() || !object->activeInHierarchy()) return {0, 0, 0, 0};
        widget->FindRoot()->Layout();
        return widget->CanvasBounds();
    }
    static int CountLines(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    std::unique_ptr<GameSession> game_;
    MenuManager* hub_ = nullptr;
};
