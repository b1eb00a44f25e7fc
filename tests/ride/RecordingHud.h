// The HUD as the ride sees it, recording what the ride asked of it. RecordingHud is handed to the
// rules and the traffic directly; RecordingHudComponent sits on a scene object, where the bike,
// the camera and the weather find the scene's HUD.
#pragma once
#include <string>
#include <vector>

#include "core/GameStateManager.h"
#include "engine/core/Component.h"
#include "ride/RideHud.h"

namespace ride_test {

struct Popup {
    engine::Color color;
    std::string text;
    CloseCallLocation where;
    bool startAtBottom;
    bool hasSecondsText;
};

class RecordingHud : public RideHud {
  public:
    int gameOverCalls = 0;
    int crashEffects = 0;
    int thunders = 0;
    int hornPresses = 0;
    int hornReleases = 0;
    std::vector<std::string> comboTexts;
    std::vector<Popup> popups;
    bool panelGameOverActive = false;

    void HandleGameOver() override {
        ++gameOverCalls;
        GameStateManager.gameState = GameState::Finished;  // as the HUD leaves it
    }
    void SetComboText(const std::string& text) override { comboTexts.push_back(text); }
    void AnimateCloseCall(engine::Color color, const std::string& text, CloseCallLocation where,
                          bool startAtBottom, bool hasSecondsText) override {
        popups.push_back({color, text, where, startAtBottom, hasSecondsText});
    }
    void StartCrashEffect() override { ++crashEffects; }
    void AnimateThunder() override { ++thunders; }
    void OnHornPressed() override { ++hornPresses; }
    void OnHornReleased() override { ++hornReleases; }
    engine::Color TextOrangeColor() const override { return kOrange; }
    engine::Color TextGreenColor() const override { return kGreen; }
    engine::Color TextWheelieColor() const override { return kWheelie; }
    bool IsPanelGameOverActive() const override { return panelGameOverActive; }

    static constexpr engine::Color kOrange{1, 0.5f, 0, 1};
    static constexpr engine::Color kGreen{0, 1, 0, 1};
    static constexpr engine::Color kWheelie{1, 0, 1, 1};
};

class RecordingHudComponent final : public engine::Component, public RecordingHud {};

}  // namespace ride_test
