// A press-and-release trigger (pedals, steering arrows, horn): onPress when the first finger
// presses it, onRelease when the last finger holding it lets go, wherever that finger lifts, and
// also when the touch is lost or the trigger is disabled or deactivated while held. onClick
// follows a press and lift over it. Its object's widget is the hit area.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

class EventTrigger : public Component, public PointerHandler {
  public:
    UiEvent<GameObject&> onPress;
    UiEvent<GameObject&> onRelease;
    UiEvent<GameObject&> onClick;

    bool isPressed() const { return !fingers_.empty(); }

    void Awake() override;
    void OnDisable() override;
    void OnPress(bool pressed, const PointerEvent& e) override;
    void OnClick(const PointerEvent& e) override;

  private:
    std::vector<int> fingers_;  // fingers holding the trigger now
};

}  // namespace engine
