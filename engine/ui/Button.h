// A button on a widget's object (the widget is its hit area): click with the sender, an enabled
// flag, and a look per state (normal, hover, pressed, disabled) given as colours and optional
// sprite names that it applies to its target's widget. The normal colour and sprite are taken
// from the target when first needed, or set with SetDefaultColor and SetNormalSprite. States
// change the colour's red, green and blue only, so fades of the widget's alpha keep working.
// A disabled button still takes presses (nothing beneath gets them) but reaches no handler.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Widget;

class Button : public Component, public PointerHandler {
  public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Handle<GameObject> tweenTarget;  // the object whose widget shows the state; empty: this one
    Color hoverColor{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
    Color pressedColor{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    std::string hoverSprite, pressedSprite, disabledSprite;  // empty: the normal sprite
    UiEvent<GameObject&> onClick;                            // the sender: this button's object

    bool isEnabled() const { return enabledFlag_; }
    void SetIsEnabled(bool enabled);
    Color defaultColor() const;
    void SetDefaultColor(Color c);
    const std::string& normalSprite() const;
    void SetNormalSprite(const std::string& name);
    State state() const { return state_; }
    // Shows a state (hover comes from a pointer that hovers; touches never do).
    void SetState(State s);
    // A click from code, as a tap on an enabled button gives.
    void Click();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(bool pressed, const PointerEvent& e) override;
    void OnClick(const PointerEvent& e) override;

  private:
    Widget* TargetWidget() const;
    void CaptureDefaults() const;
    void Apply();

    bool enabledFlag_ = true;
    State state_ = State::Normal;
    int pressCount_ = 0;
    mutable bool colorCaptured_ = false, spriteCaptured_ = false;
    mutable Color defaultColor_ = Color::White();
    mutable std::string normalSprite_;
};

}  // namespace engine
