// An on/off switch on a widget's object: a click flips it; its checkmark widget shows while on.
// Setting the value from code fires onChange exactly when the value changes, as a click does.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Widget;

class Toggle : public Component, public PointerHandler {
  public:
    Handle<Widget> checkmark;  // alpha 1 while on, 0 while off
    UiEvent<bool> onChange;

    bool value() const { return value_; }
    void Set(bool value);

    void Awake() override;
    void Start() override { ShowCheckmark(); }
    void OnClick(const PointerEvent& e) override;

  private:
    void ShowCheckmark();
    bool value_ = false;
};

}  // namespace engine
