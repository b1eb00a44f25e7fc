// The menu's settings: the main panel (language, music and sound with their volumes, and the way
// to the advanced, controls and cloud panels), the advanced panel (graphics quality, speed unit,
// driving side, weather and blood effects), the controls panel (steering, throttle and gear
// modes, detached brakes, inverted controls, sensitivity, with a preview of the ride's on-screen
// controls) and the calibration panel. Every change is written into AudioManager, Globals and
// ControllerStates at once; each panel's close saves its group. The main panel itself is opened
// and closed by MenuManager.
#pragma once
#include <string>

#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"
#include "engine/core/Handle.h"
#include "widgets/SettingsWidgetLook.h"

namespace engine {
class Button;
class GameObject;
class Label;
class PopupList;
class Slider;
class Sprite;
class Toggle;
}  // namespace engine
class ControllerGUIManager;
class MenuItemTweener;

class MenuSettingsManager : public SceneSingleton<MenuSettingsManager>, public ProbedComponent {
  public:
    template <class T>
    using H = engine::Handle<T>;

    // --- main panel
    H<engine::Button> btnLanguage;  // its sprite is the language's name
    H<engine::Toggle> cbMusic, cbSound;
    H<engine::Slider> sldMusic, sldSound;
    // --- advanced panel
    H<engine::PopupList> comboGraphics, comboSpeedUnit;
    H<engine::Label> lblComboGraphics, lblComboSpeedUnit;
    H<engine::Toggle> cbDriveLeft, cbWeatherEffects, cbBloodEffect;
    H<engine::Label> lblWeatherEffects;
    H<engine::Button> cbWeatherEffectsBtn;  // disabled below High quality
    // --- controls panel
    H<engine::PopupList> comboSteering, comboThrottle, comboGear;
    H<engine::Label> lblComboSteering, lblComboThrottle, lblComboGear;
    H<engine::Toggle> cbDetachBrakes, cbInvertControls;
    H<engine::Slider> sldSensitivity;
    H<engine::Label> lblDetachBrakes, lblSensitivity, lblInvertControls, lblCalibrate;
    H<engine::Sprite> imgSensitivity;
    // Buttons on the controls' own objects: disabled, they keep every press from the control.
    H<engine::Button> cbDetachBrakesBtn, sldSensitivityBtn, cbInvertControlsBtn, btnCalibrateBtn;
    // --- sub-panels and the calibration texts
    H<MenuItemTweener> panelAdvancedTweener, panelControlsTweener, panelCalibrationTweener;
    H<engine::GameObject> lblCalibrationDescription, lblCalibrationSuccess, lblCalibrationReset;

    // False until the first physics step: the values put on the widgets as the scene loads do
    // not act as changes.
    bool settingsInitialized = false;
    // Seconds the calibration result stays up; -1 when none is shown.
    float calibrationTime = -1;
    // The preview of the ride's on-screen controls, on this object.
    H<ControllerGUIManager> controllerGUIManager;

    void Start() override;
    void FixedUpdate() override;

    // --- main panel
    void OnLanguageButtonClicked();
    void OnCbMusicValueChanged(bool on);
    void OnCbSoundFXValueChanged(bool on);
    void OnSldMusicValueChanged(float value);
    void OnSldSoundValueChanged(float value);
    // The captions of the pop-ups in the current language.
    void RefreshComboTexts();
    // --- advanced panel
    void OnSettingsAdvancedButtonClicked();
    void OnAdvancedPanelCloseButtonClicked();
    void OnGraphicsValueChanged(const std::string& item);
    void OnSpeedUnitValueChanged(const std::string& item);
    void OnCbDriveOnLeftValueChanged(bool on);
    void OnCbWeatherEffectsValueChanged(bool on);
    void OnCbBloodEffectValueChanged(bool on);
    // --- controls panel (MenuSettingsControls.cpp)
    void OnSettingsControlsButtonClicked();
    void OnControlsPanelCloseButtonClicked();
    void OnSteeringValueChanged(const std::string& item);
    void OnThrottleValueChanged(const std::string& item);
    void OnGearValueChanged(const std::string& item);
    void OnCbDetachBrakesValueChanged(bool on);
    void OnCbInvertControlsValueChanged(bool on);
    void OnSldSensitivityValueChanged(float value);
    void OnResetToDefaultsButtonClicked();
    // --- calibration panel (MenuSettingsControls.cpp)
    void OnCalibrateButtonClicked();
    void OnCalibrationPanelCloseButtonClicked();
    void OnCalibrationCalibrateClicked();
    void OnCalibrationResetClicked();

    PROBE_FIELDS(settingsInitialized, calibrationTime)

  private:
    void BindWidgets();
    void LoadWidgets();
    // Below High quality the weather effects are off and their toggle locked.
    void AdjustWeatherToggle();
    // What the steering scheme and throttle allow: the locked toggles are switched off, and the
    // settings with them even while the handlers are still muted.
    void UpdateControlsWrtSteering();
    settings_look::ControlLockWidgets LockWidgets() const;
    void UpdateControlsWrtThrottle();
    void AdjustPreview();
    void CountDownCalibration(float step);
    void ShowCalibrationResult(bool calibrated);
};
