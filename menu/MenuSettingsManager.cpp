// The settings' main and advanced panels, the loading of every widget from the saved settings,
// and the physics-step work (the first step unmutes the handlers; the calibration result's timer).
#include "menu/MenuSettingsManager.h"

#include <type_traits>

#include "core/AudioManager.h"
#include "core/ControllerStates.h"
#include "core/Globals.h"
#include "core/LanguageHelper.h"
#include "core/MenuGlobals.h"
#include "core/SaveManager.h"
#include "core/SettingChoices.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "hud/ControllerGUIManager.h"
#include "menu/MenuManager.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/SettingsWidgetLook.h"

using namespace settings_look;

namespace {
// This edition speaks one language.
constexpr const char* kOnlyLanguage = "Chinese";

void ClickSound() {
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
}

// Takes a handle to a game object or to a component on one. The choice is made at compile time, so
// each kind of widget only needs the call that fits it.
template <class W>
void ShowObject(const engine::Handle<W>& widget, bool shown) {
    if constexpr (std::is_same_v<W, engine::GameObject>) {
        if (widget) widget->SetActive(shown);
    } else {
        if (widget) widget->gameObject().SetActive(shown);
    }
}

void SetList(const engine::Handle<engine::PopupList>& list, const std::string& item) {
    if (list) list->Set(item);
}

// Looked up anew on each call and possibly null, so callers test the result.
MenuManager* Hub() { return engine::FindObjectOfType<MenuManager>(); }
}  // namespace

// The handlers are bound before the widgets are loaded, so the load can set them off. That is
// harmless only because settingsInitialized is still false; it must not be set before the first
// FixedUpdate.
void MenuSettingsManager::Start() {
    if (!controllerGUIManager) controllerGUIManager = gameObject().GetComponent<ControllerGUIManager>();
    BindWidgets();
    LoadWidgets();
}

// Connects each widget to its handler through one small helper per widget type. A widget that is
// not assigned is left out, so a scene may lack some of them.
void MenuSettingsManager::BindWidgets() {
    // The callbacks live in the widgets and hold this handle instead of a bare pointer; each one
    // tests it before calling the handler.
    engine::Handle<MenuSettingsManager> self(this);
    auto toggle = [&](const H<engine::Toggle>& widget, void (MenuSettingsManager::*handler)(bool)) {
        if (widget)
            widget->onChange.Add([self, handler](bool on) {
                if (self) (self.Get()->*handler)(on);
            });
    };
    auto list = [&](const H<engine::PopupList>& widget,
                    void (MenuSettingsManager::*handler)(const std::string&)) {
        if (widget)
            widget->onChange.Add([self, handler](const std::string& item) {
                if (self) (self.Get()->*handler)(item);
            });
    };
    auto slider = [&](const H<engine::Slider>& widget, void (MenuSettingsManager::*handler)(float)) {
        if (widget)
            widget->onChange.Add([self, handler](float value) {
                if (self) (self.Get()->*handler)(value);
            });
    };
    toggle(cbMusic, &MenuSettingsManager::OnCbMusicValueChanged);
    toggle(cbSound, &MenuSettingsManager::OnCbSoundFXValueChanged);
    toggle(cbDriveLeft, &MenuSettingsManager::OnCbDriveOnLeftValueChanged);
    toggle(cbWeatherEffects, &MenuSettingsManager::OnCbWeatherEffectsValueChanged);
    toggle(cbBloodEffect, &MenuSettingsManager::OnCbBloodEffectValueChanged);
    toggle(cbDetachBrakes, &MenuSettingsManager::OnCbDetachBrakesValueChanged);
    toggle(cbInvertControls, &MenuSettingsManager::OnCbInvertControlsValueChanged);
    list(comboGraphics, &MenuSettingsManager::OnGraphicsValueChanged);
    list(comboSpeedUnit, &MenuSettingsManager::OnSpeedUnitValueChanged);
    list(comboSteering, &MenuSettingsManager::OnSteeringValueChanged);
    list(comboThrottle, &MenuSettingsManager::OnThrottleValueChanged);
    list(comboGear, &MenuSettingsManager::OnGearValueChanged);
    slider(sldMusic, &MenuSettingsManager::OnSldMusicValueChanged);
    slider(sldSound, &MenuSettingsManager::OnSldSoundValueChanged);
    slider(sldSensitivity, &MenuSettingsManager::OnSldSensitivityValueChanged);
}

// The widgets take the saved settings while the handlers are still muted; the rules that tie
// settings together then write the settings themselves.
void MenuSettingsManager::LoadWidgets() {
    // Comes first, so that the language is set before any caption is written.
    OnLanguageButtonClicked();
    if (const AudioManager* audio = AudioManager::Find()) {
        // The toggles mean on and AudioManager stores mute, so the value is inverted both here and
        // in the handlers.
        if (cbMusic) cbMusic->Set(!audio->MusicMute());
        if (cbSound) cbSound->Set(!audio->SfxMute());
        if (sldMusic) sldMusic->SetValue(audio->MusicVolume());
        if (sldSound) sldSound->SetValue(audio->SfxVolume());
        // The handler that normally hides the slider of a muted channel is itself muted during
        // loading, so it is done directly.
        ShowObject(sldMusic, !audio->MusicMute());
        ShowObject(sldSound, !audio->SfxMute());
    }
    SetList(comboGraphics, NameOf(Globals.graphicsQuality));
    SetList(comboSpeedUnit, NameOf(Globals.speedUnit));
    SetList(comboSteering, NameOf(ControllerStates.steeringType));
    SetList(comboThrottle, NameOf(ControllerStates.throttleType));
    SetList(comboGear, NameOf(ControllerStates.gearType));
    if (cbDetachBrakes) cbDetachBrakes->Set(ControllerStates.detachBrakes);
    if (cbInvertControls) cbInvertControls->Set(ControllerStates.invertControls);
    if (cbDriveLeft) cbDriveLeft->Set(Globals.driveOnLeft);
    if (cbBloodEffect) cbBloodEffect->Set(Globals.showBloodEffects);
    if (sldSensitivity) sldSensitivity->SetValue(ControllerStates.sensitivity);
    // Sets the weather toggle too, which is why that one is missing from the list above. It
    // corrects the setting itself if the saved quality does not allow the effects.
    AdjustWeatherToggle();
    // Runs after the toggles have their saved values, so a lock can still switch off what the
    // steering does not allow.
    UpdateControlsWrtSteering();
    RefreshComboTexts();
    // Both result texts start hidden and the timer idle, as after a finished countdown.
    ShowObject(lblCalibrationSuccess, false);
    ShowObject(lblCalibrationReset, false);
    calibrationTime = -1;
}

// The first step opens the handlers. Start has finished loading by then, so from here on a change
// of a widget counts as the player's.
void MenuSettingsManager::FixedUpdate() {
    if (!settingsInitialized) {
        if (btnLanguage) btnLanguage->SetNormalSprite(engine::Localization::Language());
        settingsInitialized = true;
    }
    CountDownCalibration(engine::Time::fixedDeltaTime);
}

// Sets the language, then brings everything that shows text up to date: the button's sprite, the
// menu and the captions. It also runs at load, while the handlers are muted.
void MenuSettingsManager::OnLanguageButtonClicked() {
    ClickSound();
    engine::Localization::SetLanguage(kOnlyLanguage);
    if (btnLanguage) btnLanguage->SetNormalSprite(engine::Localization::Language());
    if (MenuManager* hub = Hub()) hub->OnChangeLanguage();
    // Puts the current values back on the lists. They equal the stored settings, so their handlers
    // find no change.
    SetList(comboGraphics, NameOf(Globals.graphicsQuality));
    SetList(comboSteering, NameOf(ControllerStates.steeringType));
    SetList(comboThrottle, NameOf(ControllerStates.throttleType));
    SetList(comboGear, NameOf(ControllerStates.gearType));
    SetList(comboSpeedUnit, NameOf(Globals.speedUnit));
    RefreshComboTexts();
}

// The captions are written from the stored settings and not from the list items, so they show what
// is in force even if an item was not accepted. Only the graphics quality goes through
// LanguageHelper.
void MenuSettingsManager::RefreshComboTexts() {
    if (lblComboGraphics)
        lblComboGraphics->text = LanguageHelper::GetGraphicsQualityText(Globals.graphicsQuality);
    SetCaption(lblComboSpeedUnit, NameOf(Globals.speedUnit));
    SetCaption(lblComboSteering, NameOf(ControllerStates.steeringType));
    SetCaption(lblComboThrottle, NameOf(ControllerStates.throttleType));
    SetCaption(lblComboGear, NameOf(ControllerStates.gearType));
}

// Muting and volume are separate: turning the music off hides its slider but leaves the volume
// alone, so turning it on again brings back the old level.
void MenuSettingsManager::OnCbMusicValueChanged(bool on) {
    if (!settingsInitialized) return;
    ClickSound();
    if (auto* audio = AudioManager::Find()) audio->SetMusicMute(!on);
    ShowObject(sldMusic, on);
}

void MenuSettingsManager::OnCbSoundFXValueChanged(bool on) {
    if (!settingsInitialized) return;
    ClickSound();
    if (auto* audio = AudioManager::Find()) audio->SetSfxMute(!on);
    ShowObject(sldSound, on);
}

// The sliders are muted during loading like the toggles, but make no click, since a drag reports
// value after value.
void MenuSettingsManager::OnSldMusicValueChanged(float value) {
    if (auto* audio = AudioManager::Find(); audio && settingsInitialized) audio->SetMusicVolume(value);
}

void MenuSettingsManager::OnSldSoundValueChanged(float value) {
    if (auto* audio = AudioManager::Find(); audio && settingsInitialized) audio->SetSfxVolume(value);
}

void MenuSettingsManager::OnSettingsAdvancedButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    MenuGlobals.isModalBackgroundLevel2Active = true;
    if (panelAdvancedTweener) panelAdvancedTweener->MoveIn(0, true, true);
    MenuGlobals.isAdvancedActive = true;
}

// The advanced settings are already in Globals; this is the point where they are saved.
void MenuSettingsManager::OnAdvancedPanelCloseButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    SaveManager::SaveSettings();
    MenuGlobals.isModalBackgroundLevel2Active = false;
    if (panelAdvancedTweener) panelAdvancedTweener->MoveOut(0, false);
    MenuGlobals.isAdvancedActive = false;
}

// Applies a new graphics quality and what depends on it. Picking the current quality again skips
// the costly part and only refreshes the toggle and the captions.
void MenuSettingsManager::OnGraphicsValueChanged(const std::string& item) {
    if (!settingsInitialized || item.empty()) return;
    const GraphicsQuality quality = GraphicsQualityFromItem(item);
    if (quality != Globals.graphicsQuality) {
        Globals.graphicsQuality = quality;
        // Moving up to High turns the weather effects on, even if the player had switched them off
        // at High before. It is set before AdjustGraphicsQuality so that the call sees the new
        // value.
        if (quality == GraphicsQuality::High) Globals.showWeatherEffects = true;
        Globals.AdjustGraphicsQuality();
        if (MenuManager* hub = Hub()) hub->hooks.adjustPainterGraphics();
    }
    // Does the opposite for a lower quality: the effects go off and their toggle is locked.
    AdjustWeatherToggle();
    RefreshComboTexts();
}

void MenuSettingsManager::AdjustWeatherToggle() {
    const bool high = Globals.graphicsQuality == GraphicsQuality::High;
    // The setting is cleared as well as the widget, because the toggle's own handler ignores
    // changes below High.
    if (!high) Globals.showWeatherEffects = false;
    if (cbWeatherEffects) cbWeatherEffects->Set(high && Globals.showWeatherEffects);
    // The button on the toggle's object takes the presses, so disabling it is what locks the
    // toggle; the grey label shows it.
    SetButtonEnabled(cbWeatherEffectsBtn, high);
    SetGrey(lblWeatherEffects, !high);
}

void MenuSettingsManager::OnSpeedUnitValueChanged(const std::string& item) {
    if (!settingsInitialized || item.empty()) return;
    const SpeedUnit unit = SpeedUnitFromItem(item);
    // Only the stored unit and the captions change here.
    if (unit != Globals.speedUnit) Globals.speedUnit = unit;
    RefreshComboTexts();
}

void MenuSettingsManager::OnCbDriveOnLeftValueChanged(bool on) {
    if (!settingsInitialized) return;
    ClickSound();
    Globals.driveOnLeft = on;
}

void MenuSettingsManager::OnCbWeatherEffectsValueChanged(bool on) {
    // The quality check also keeps this handler silent when AdjustWeatherToggle clears the toggle
    // below High: no click sound and no second write.
    if (!settingsInitialized || Globals.graphicsQuality != GraphicsQuality::High) return;
    ClickSound();
    Globals.showWeatherEffects = on;
}

// Stored at once, and saved with the rest of the group when the advanced panel closes.
void MenuSettingsManager::OnCbBloodEffectValueChanged(bool on) {
    if (!settingsInitialized) return;
    ClickSound();
    Globals.showBloodEffects = on;
}
