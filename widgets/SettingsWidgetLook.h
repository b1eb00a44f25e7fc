// How a settings panel shows a pop-up's value and a control it has locked: its caption greyed (the widget's
// own alpha kept, so a panel fade still works), and the button on the control's object disabled, which keeps
// every press from the control. Shared by the menu's and the ride's settings panels.
#pragma once
#include <string>

#include "core/GameEnum.h"
#include "core/LanguageHelper.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

namespace settings_look {

inline constexpr engine::Color kLockedGrey{0.5f, 0.5f, 0.5f, 1};

template <class W>
void SetGrey(const engine::Handle<W>& widget, bool grey) {
    if (!widget) return;
    const float a = widget->color.a;
    widget->color = grey ? kLockedGrey : engine::Color::White();
    widget->color.a = a;
}

inline void SetButtonEnabled(const engine::Handle<engine::Button>& button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

// A pop-up's value: the enumeration value's name.
template <class E>
std::string NameOf(E value) {
    return std::string(EnumName(value));
}

// A pop-up's caption: the localised text of its value's name.
inline void SetCaption(const engine::Handle<engine::Label>& label, const std::string& key) {
    if (label) label->text = LanguageHelper::GetTextFromKey(key);
}

// The controls a steering scheme and throttle may lock (see ControlDependenciesFor); a panel
// without one of them leaves its handles empty.
struct ControlLockWidgets {
    engine::Handle<engine::Toggle> detachBrakes, invertControls;
    engine::Handle<engine::Button> detachBrakesBtn, calibrateBtn, sensitivityBtn, invertControlsBtn;
    engine::Handle<engine::Label> detachBrakesLabel, calibrateLabel, sensitivityLabel, invertControlsLabel;
    engine::Handle<engine::Sprite> sensitivityImage;
};
// Locks what the current steering scheme and throttle do not allow: a locked toggle is switched
// off, and its setting with it, even while the panel's handlers are still muted. The first
// covers every control, the second only inverted controls (all a throttle change touches).
void ApplySteeringLocks(const ControlLockWidgets& w);
void ApplyThrottleLocks(const ControlLockWidgets& w);

}  // namespace settings_look
