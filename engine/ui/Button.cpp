/*
 * Tracks whether a button is enabled and pressed, and paints the matching look on its target
 * widget. Pointer and enable events go through SetState, which stores the state and calls Apply.
 * The normal look is captured lazily, and this must happen before a state colour is painted, or
 * that colour would be taken for the normal one.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

Widget* Button::TargetWidget() const {
    GameObject* target = tweenTarget.Get();
    return (target ? *target : gameObject()).GetComponent<Widget>();
}

void Button::CaptureDefaults() const {
    Widget* w = TargetWidget();
    // Each flag guards its own value, so one set explicitly is not overwritten by what the widget
    // shows.
    if (!colorCaptured_ && w) {
        defaultColor_ = w->color;
        colorCaptured_ = true;
    }
    if (!spriteCaptured_) {
        if (auto* s = dynamic_cast<Sprite*>(w)) {
            normalSprite_ = s->spriteName;
            spriteCaptured_ = true;
        }
    }
}

Color Button::defaultColor() const {
    CaptureDefaults();
    return defaultColor_;
}

void Button::SetDefaultColor(Color c) {
    defaultColor_ = c;
    colorCaptured_ = true;
    Apply();
}

const std::string& Button::normalSprite() const {
    CaptureDefaults();
    return normalSprite_;
}

void Button::SetNormalSprite(const std::string& name) {
    normalSprite_ = name;
    spriteCaptured_ = true;
    Apply();
}

void Button::SetIsEnabled(bool enabled) {
    // Set before SetState, which reads this flag and would otherwise keep a re-enabled button in
    // Disabled.
    enabledFlag_ = enabled;
    if (!enabled) pressCount_ = 0;
    SetState(enabled ? State::Normal : State::Disabled);
}

void Button::SetState(State s) {
    if (!enabledFlag_) s = State::Disabled;
    state_ = s;
    Apply();
}

void Button::Apply() {
    CaptureDefaults();
    Widget* w = TargetWidget();
    if (!w) return;
    Color c = defaultColor_;
    const std::string* sprite = &normalSprite_;
    switch (state_) {
        case State::Normal:
            break;
        case State::Hover:
            c = hoverColor;
            if (!hoverSprite.empty()) sprite = &hoverSprite;
            break;
        case State::Pressed:
            c = pressedColor;
            if (!pressedSprite.empty()) sprite = &pressedSprite;
            break;
        case State::Disabled:
            c = disabledColor;
            if (!disabledSprite.empty()) sprite = &disabledSprite;
            break;
    }
    // The widget keeps its own alpha; the alpha of the state colours is ignored.
    w->color = {c.r, c.g, c.b, w->color.a};
    // Without a captured or set normal sprite, the widget's sprite name is left alone.
    if (auto* s = dynamic_cast<Sprite*>(w); s && spriteCaptured_) s->spriteName = *sprite;
}

void Button::Awake() {
    // This is the button's own widget, not the tween target: touches land here even when another
    // object shows the state.
    if (Widget* w = gameObject().GetComponent<Widget>()) w->catchesTouches = true;
}

void Button::OnEnable() {
    pressCount_ = 0;
    // A button that has shown nothing yet is not painted here, so its normal colour is still taken
    // from the widget later.
    if (colorCaptured_ || state_ != State::Normal) SetState(State::Normal);
}

void Button::OnDisable() {
    pressCount_ = 0;
    if (state_ == State::Pressed || state_ == State::Hover) SetState(State::Normal);
}

void Button::OnPress(bool pressed, const PointerEvent&) {
    if (!enabledFlag_) return;
    // Counts pointers: with two fingers down, lifting one leaves 1 and the button stays pressed.
    // The floor of 0 absorbs a release whose press was cleared by a disable.
    pressCount_ = pressed ? pressCount_ + 1 : std::max(0, pressCount_ - 1);
    SetState(pressCount_ > 0 ? State::Pressed : State::Normal);
}

void Button::OnClick(const PointerEvent&) { Click(); }

void Button::Click() {
    if (enabledFlag_ && isActiveAndEnabled()) onClick.Invoke(gameObject());
}

}  // namespace engine
