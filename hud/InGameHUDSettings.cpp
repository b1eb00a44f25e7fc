// The in-ride settings panel opened from the pause panel: music and sound, steering, throttle
// and gear modes, detached brakes, inverted controls and tilt sensitivity. Changes apply to the
// ride at once; closing the panel saves them.
#include <string>

#include "core/AudioManager.h"
#include "core/ControllerStates.h"
#include "core/GameEnum.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/SaveManager.h"
#include "core/SettingChoices.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "hud/ControllerGUIManager.h"
#include "hud/InGameHUDManager.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/SettingsWidgetLook.h"

namespace {
using settings_look::NameOf;
using settings_look::SetCaption;

// A click is skipped without fuss when AudioManager::Find returns nothing, so the handlers that
// call this work with or without sound.
void ClickSound() {
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
}

}  // namespace

// Copies the stored settings into the widgets, skipping widgets this layout lacks. The handlers
// below return while settingsInitialized is false, so filling the widgets before that flag is
// raised cannot click or write anything back.
void InGameHUDManager::LoadSettingsWidgets() {
    if (const AudioManager* audio = AudioManager::Find()) {
        // The box means "on" while AudioManager keeps "muted", hence the negation here and again
        // in the handlers: muted music gives an unticked box, and ticking it calls
        // SetMusicMute(false).
        if (cbMusic) cbMusic->Set(!audio->MusicMute());
        if (cbSound) cbSound->Set(!audio->SfxMute());
    }
    if (comboSteering) comboSteering->Set(NameOf(ControllerStates.steeringType));
    if (comboThrottle) comboThrottle->Set(NameOf(ControllerStates.throttleType));
    if (comboGear) comboGear->Set(NameOf(ControllerStates.gearType));
    if (cbDetachBrakes) cbDetachBrakes->Set(ControllerStates.detachBrakes);
    if (cbInvertControls) cbInvertControls->Set(ControllerStates.invertControls);
    if (sldSensitivity) sldSensitivity->SetValue(ControllerStates.sensitivity);
}

// Connects each widget that exists to its handler. Each call adds fresh callbacks and nothing here
// removes earlier ones, so a second call on the same widgets would make one change run its handler
// twice.
void InGameHUDManager::BindSettings() {
    engine::Handle<InGameHUDManager> self(this);
    auto bindToggle = [&](const engine::Handle<engine::Toggle>& toggle,
                          void (InGameHUDManager::*handler)(bool)) {
        if (toggle)
            toggle->onChange.Add([self, handler](bool v) {
                // The handle is tested when the event arrives, not when it is bound, because a
                // widget may still fire after the HUD object has gone.
                if (self) (self.Get()->*handler)(v);
            });
    };
    auto bindList = [&](const engine::Handle<engine::PopupList>& list,
                        void (InGameHUDManager::*handler)(const std::string&)) {
        if (list)
            list->onChange.Add([self, handler](const std::string& item) {
                if (self) (self.Get()->*handler)(item);
            });
    };
    bindToggle(cbMusic, &InGameHUDManager::OnCbMusicValueChanged);
    bindToggle(cbSound, &InGameHUDManager::OnCbSoundFXValueChanged);
    bindToggle(cbDetachBrakes, &InGameHUDManager::OnCbDetachBrakesValueChanged);
    bindToggle(cbInvertControls, &InGameHUDManager::OnCbInvertControlsValueChanged);
    bindList(comboSteering, &InGameHUDManager::OnSteeringValueChanged);
    bindList(comboThrottle, &InGameHUDManager::OnThrottleValueChanged);
    bindList(comboGear, &InGameHUDManager::OnGearValueChanged);
    if (sldSensitivity)
        sldSensitivity->onChange.Add([self](float v) {
            if (self) self->OnSldSensitivityValueChanged(v);
        });
}

// Ignored until MenuGlobals reports the buttons ready, which keeps a tap out of a running panel
// change. The captions are rewritten from ControllerStates on each opening, so they match the live
// modes whatever they last showed.
void InGameHUDManager::OnSettingsButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    SetModalBackground2Enabled(true);
    if (panelSettingsTweener) panelSettingsTweener->MoveIn(0, true, true);
    isPanelSettingsActive = true;
    SetCaption(lblComboSteering, NameOf(ControllerStates.steeringType));
    SetCaption(lblComboThrottle, NameOf(ControllerStates.throttleType));
    SetCaption(lblComboGear, NameOf(ControllerStates.gearType));
}

// The handlers have already changed the live state, so there is no cancel path: closing writes out
// whatever is current. A tap refused by the ready test saves nothing and leaves the panel open.
void InGameHUDManager::OnSettingsCloseButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    SaveManager::SaveControllerStates();
    SaveManager::SaveSettings();
    SaveManager::SaveAllGameData();
    SetModalBackground2Enabled(false);
    if (panelSettingsTweener) panelSettingsTweener->MoveOut(0, false);
    isPanelSettingsActive = false;
}

void InGameHUDManager::OnCbMusicValueChanged(bool value) {
    // This guard, repeated in each handler, keeps a value set by code during start-up from being
    // taken for a player's change.
    if (!settingsInitialized) return;
    ClickSound();
    if (auto* audio = AudioManager::Find()) audio->SetMusicMute(!value);
}

void InGameHUDManager::OnCbSoundFXValueChanged(bool value) {
    if (!settingsInitialized) return;
    ClickSound();
    if (auto* audio = AudioManager::Find()) audio->SetSfxMute(!value);
}

// Turns the chosen list text back into a SteeringType. The new type is stored before the refresh
// calls, so the control layout, the widget locks and the buttons are all updated with it already
// in place.
void InGameHUDManager::OnSteeringValueChanged(const std::string& item) {
    if (!settingsInitialized) return;
    const SteeringType steering = SteeringFromItem(item);
    ControllerStates.steeringType = steering;
    SetCaption(lblComboSteering, NameOf(steering));
    if (controllerGUIManager) controllerGUIManager->AdjustControllerGUI();
    UpdateControlsWrtSteering();
    ActivateButtons();
}

// Same order as for steering: store first, then refresh. The throttle mode has its own lock pass,
// so the steering one is not run here.
void InGameHUDManager::OnThrottleValueChanged(const std::string& item) {
    if (!settingsInitialized) return;
    ControllerStates.throttleType = ThrottleFromItem(item);
    SetCaption(lblComboThrottle, NameOf(ControllerStates.throttleType));
    if (controllerGUIManager) controllerGUIManager->AdjustControllerGUI();
    UpdateControlsWrtThrottle();
}

// The gear mode changes neither the control layout nor the widget locks here, so the caption and
// the buttons are all that is refreshed.
void InGameHUDManager::OnGearValueChanged(const std::string& item) {
    if (!settingsInitialized) return;
    ControllerStates.gearType = GearFromItem(item);
    SetCaption(lblComboGear, NameOf(ControllerStates.gearType));
    ActivateButtons();
}

void InGameHUDManager::OnCbDetachBrakesValueChanged(bool value) {
    if (!settingsInitialized) return;
    ClickSound();
    ControllerStates.detachBrakes = value;
    if (controllerGUIManager) controllerGUIManager->AdjustControllerGUI();
}

void InGameHUDManager::OnCbInvertControlsValueChanged(bool value) {
    if (!settingsInitialized) return;
    ClickSound();
    ControllerStates.invertControls = value;
    if (controllerGUIManager) controllerGUIManager->AdjustControllerGUI();
    ActivateButtons();
}

// Plays no click, since one drag can report many values in a row. The value is stored as the
// slider gives it, with no range check here.
void InGameHUDManager::OnSldSensitivityValueChanged(float value) {
    if (!settingsInitialized) return;
    ControllerStates.sensitivity = value;
}

// Gathers the widgets that the lock rules act on into one bundle. It is rebuilt on each call, so a
// widget assigned later is picked up, and fields that are unset are passed on as they are.
settings_look::ControlLockWidgets InGameHUDManager::SettingsLockWidgets() const {
    settings_look::ControlLockWidgets w;
    w.detachBrakes = cbDetachBrakes;
    w.invertControls = cbInvertControls;
    w.detachBrakesBtn = cbDetachBrakesBtn;
    w.sensitivityBtn = sldSensitivityBtn;
    w.invertControlsBtn = cbInvertControlsBtn;
    w.detachBrakesLabel = lblDetachBrakes;
    w.sensitivityLabel = lblSensitivity;
    w.invertControlsLabel = lblInvertControls;
    w.sensitivityImage = imgSensitivity;
    return w;
}

// The rules on which widgets a steering mode locks live in settings_look; this only supplies the
// HUD's widgets. The throttle version below passes the same bundle to its own rules.
void InGameHUDManager::UpdateControlsWrtSteering() {
    settings_look::ApplySteeringLocks(SettingsLockWidgets());
}

void InGameHUDManager::UpdateControlsWrtThrottle() {
    settings_look::ApplyThrottleLocks(SettingsLockWidgets());
}
