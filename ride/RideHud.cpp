/*
 * Forwards RideHud calls to the ride scene's InGameHUDManager. The adapter keeps no pointer of its
 * own: it asks for Instance() on each call, so it follows whichever manager is current. Instance()
 * is used unchecked, so a manager has to exist before a call is made.
 */
#include "ride/RideHud.h"

#include "hud/InGameHUDManager.h"

namespace {
class SceneHud final : public RideHud {
public:
    void HandleGameOver() override { InGameHUDManager::Instance()->HandleGameOver(); }
    void SetComboText(const std::string& text) override { InGameHUDManager::Instance()->SetComboText(text); }
    void AnimateCloseCall(engine::Color color, const std::string& text, CloseCallLocation where, bool startAtBottom,
                          bool hasSecondsText) override {
        InGameHUDManager::Instance()->AnimateCloseCall(color, text, where, startAtBottom, hasSecondsText);
    }
    engine::Color TextOrangeColor() const override { return InGameHUDManager::Instance()->textOrangeColor; }
    engine::Color TextGreenColor() const override { return InGameHUDManager::Instance()->textGreenColor; }
    engine::Color TextWheelieColor() const override { return InGameHUDManager::Instance()->textWheelieColor; }
    bool IsPanelGameOverActive() const override { return InGameHUDManager::Instance()->isPanelGameOverActive; }
};
}  // namespace

RideHud& SceneRideHud() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // but do not own it.
    static SceneHud hud;
    return hud;
}
