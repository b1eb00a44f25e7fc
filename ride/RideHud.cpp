#include "ride/RideHud.h"

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/Handle.h"

namespace {
class NoHud final : public RideHud {
  public:
    void HandleGameOver() override {}
    void SetComboText(const std::string&) override {}
    void AnimateCloseCall(engine::Color, const std::string&, CloseCallLocation, bool, bool) override {}
    void StartCrashEffect() override {}
    void AnimateThunder() override {}
    void OnHornPressed() override {}
    void OnHornReleased() override {}
    engine::Color TextOrangeColor() const override { return engine::Color::White(); }
    engine::Color TextGreenColor() const override { return engine::Color::White(); }
    engine::Color TextWheelieColor() const override { return engine::Color::White(); }
    bool IsPanelGameOverActive() const override { return false; }
};
NoHud noHud;
}  // namespace

RideHud& SceneRideHud() {
    // The traffic asks every frame after a ride: the found HUD is kept behind a weak handle, so
    // a HUD whose scene went is never handed out again.
    static engine::Handle<engine::Component> cachedOwner;
    static RideHud* cached = nullptr;
    if (engine::Component* owner = cachedOwner.Get(); owner && !owner->gameObject().isDestroyRequested())
        return *cached;
    if (!engine::Engine::HasCurrent()) return noHud;
    if (RideHud* found = engine::FindObjectOfType<RideHud>()) {
        if (auto* owner = dynamic_cast<engine::Component*>(found)) {
            cachedOwner = engine::Handle<engine::Component>(owner);
            cached = found;
        }
        return *found;
    }
    return noHud;
}
