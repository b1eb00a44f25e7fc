// The settings' controls panel (steering, throttle and gear modes, detached brakes, inverted
// controls, sensitivity and the live preview of the ride's on-screen controls) and the tilt
// calibration panel.
#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/ControllerStates.h"
#include "core/MenuGlobals.h"
#include "core/SaveManager.h"
#include "core/SettingChoices.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "hud/ControllerGUIManager.h"
#include "menu/MenuSettingsManager.h"
#include "widgets/MenuItemTweener.h"
#include "widgets/SettingsWidgetLook.h"

using namespace settings_look;

namespace {
void ClickSound() {
    if (auto* audio = AudioManager::Find()) audio->PlayButtonClick();
}

// The result of a calibration stays up this long, and goes once this little is left of it.
constexpr float kCalibrationResultTime = 1.5f;
// With 1.5 to start from, the result is visible for about 1.4 seconds.
constexpr float kCalibrationResultEnd = 0.1f;
// The tilt offset a calibration may take, in g.
constexpr float kCalibrationLimit = 0.5f;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// Redraws the preview from the settings as they stand, so callers write ControllerStates first.
void MenuSettingsManager::AdjustPreview() {
    if (controllerGUIManager) controllerGUIManager->AdjustControllerGUI();
}

// Controls sit on the level 2 background and calibration, opened from here, on level 3; each
// panel's close drops only its own level.
void MenuSettingsManager::OnSettingsControlsButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    MenuGlobals.isModalBackgroundLevel2Active = true;
    if (panelControlsTweener) panelControlsTweener->MoveIn(0, true, true);
    MenuGlobals.isControlsActive = true;
}

// The handlers have already written every change into ControllerStates, so closing only makes them
// permanent. There is no way back to the earlier values from here.
void MenuSettingsManager::OnControlsPanelCloseButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    SaveManager::SaveControllerStates();
    SaveManager::SaveAllGameData();
    MenuGlobals.isModalBackgroundLevel2Active = false;
    if (panelControlsTweener) panelControlsTweener->MoveOut(0, false);
    MenuGlobals.isControlsActive = false;
}

// The handlers of the three lists share one shape: ignore events while muted or without an item,
// turn the item into its enum value, act only on a real change, then refresh the captions in
// either case.
void MenuSettingsManager::OnSteeringValueChanged(const std::string& item) {
    if (!settingsInitialized || item.empty()) return;
    const SteeringType steering = SteeringFromItem(item);
    if (steering != ControllerStates.steeringType) {
        ControllerStates.steeringType = steering;
        AdjustPreview();
        // This adjusts the preview once more after the locks are applied, since a lock can switch
        // detached brakes or inverted controls off.
        UpdateControlsWrtSteering();
    }
    RefreshComboTexts();
}

void MenuSettingsManager::OnThrottleValueChanged(const std::string& item) {
    if (!settingsInitialized || item.empty()) return;
    const ThrottleType throttle = ThrottleFromItem(item);
    if (throttle != ControllerStates.throttleType) {
        ControllerStates.throttleType = throttle;
        AdjustPreview();
        UpdateControlsWrtThrottle();
    }
    RefreshComboTexts();
}

void MenuSettingsManager::OnGearValueChanged(const std::string& item) {
    if (!settingsInitialized || item.empty()) return;
    const GearType gear = GearFromItem(item);
    // The gear mode touches neither the locks nor the preview, so storing it is enough.
    if (gear != ControllerStates.gearType) ControllerStates.gearType = gear;
    RefreshComboTexts();
}

// The value is stored before the preview is adjusted. The mute check also keeps the click sound
// from playing while the widgets are being loaded.
void MenuSettingsManager::OnCbDetachBrakesValueChanged(bool on) {
    if (!settingsInitialized) return;
    ClickSound();
    ControllerStates.detachBrakes = on;
    AdjustPreview();
}

void MenuSettingsManager::OnCbInvertControlsValueChanged(bool on) {
    if (!settingsInitialized) return;
    ClickSound();
    ControllerStates.invertControls = on;
    AdjustPreview();
}

// No click sound here: a drag can report many values in a row.
void MenuSettingsManager::OnSldSensitivityValueChanged(float value) {
    if (settingsInitialized) ControllerStates.sensitivity = value;
}

// Gathers the handles that the lock rules in settings_look work on, so those rules need not know
// this class. A control added to the locks has to be entered here as well.
settings_look::ControlLockWidgets MenuSettingsManager::LockWidgets() const {
    settings_look::ControlLockWidgets w;
    w.detachBrakes = cbDetachBrakes;
    w.invertControls = cbInvertControls;
    w.detachBrakesBtn = cbDetachBrakesBtn;
    w.calibrateBtn = btnCalibrateBtn;
    w.sensitivityBtn = sldSensitivityBtn;
    w.invertControlsBtn = cbInvertControlsBtn;
    w.detachBrakesLabel = lblDetachBrakes;
    w.calibrateLabel = lblCalibrate;
    w.sensitivityLabel = lblSensitivity;
    w.invertControlsLabel = lblInvertControls;
    w.sensitivityImage = imgSensitivity;
    return w;
}

// Locks first, preview second: the preview has to show the settings that the locks leave behind.
void MenuSettingsManager::UpdateControlsWrtSteering() {
    ApplySteeringLocks(LockWidgets());
    AdjustPreview();
}

void MenuSettingsManager::UpdateControlsWrtThrottle() {
    ApplyThrottleLocks(LockWidgets());
    AdjustPreview();
}

// Puts every control setting back to the values of a fresh ControllerStatesHolder, except the tilt
// calibration, which belongs to the device and how it is held. Nothing is saved until the controls
// panel closes.
void MenuSettingsManager::OnResetToDefaultsButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    // Taken out before the assignment below, which overwrites the whole holder.
    const float keptOffset = ControllerStates.calibrationOffset;
    ControllerStates = ControllerStatesHolder{};
    ControllerStates.calibrationOffset = keptOffset;
    // The holder already has the defaults when the widgets are set, so a list handler that runs
    // because of this finds no difference and changes nothing.
    if (comboSteering) comboSteering->Set(NameOf(ControllerStates.steeringType));
    if (comboThrottle) comboThrottle->Set(NameOf(ControllerStates.throttleType));
    if (comboGear) comboGear->Set(NameOf(ControllerStates.gearType));
    if (cbDetachBrakes) cbDetachBrakes->Set(ControllerStates.detachBrakes);
    if (cbInvertControls) cbInvertControls->Set(ControllerStates.invertControls);
    if (sldSensitivity) sldSensitivity->SetValue(ControllerStates.sensitivity);
    AdjustPreview();
    // The defaults may allow other controls than the previous scheme did, so the locks are worked
    // out again.
    UpdateControlsWrtSteering();
    RefreshComboTexts();
}

void MenuSettingsManager::OnCalibrateButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    MenuGlobals.isModalBackgroundLevel3Active = true;
    if (panelCalibrationTweener) panelCalibrationTweener->MoveIn(0, true, true);
    MenuGlobals.isCalibrationActive = true;
}

// Saves the offset by itself, so it is kept even if the controls panel below is never closed.
void MenuSettingsManager::OnCalibrationPanelCloseButtonClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    SaveManager::SaveControllerStates();
    MenuGlobals.isModalBackgroundLevel3Active = false;
    if (panelCalibrationTweener) panelCalibrationTweener->MoveOut(0, false);
    MenuGlobals.isCalibrationActive = false;
}

// Swaps the instructions for one of the two result texts and starts the timer that
// CountDownCalibration runs down. A new press while a result is up starts the full time again.
void MenuSettingsManager::ShowCalibrationResult(bool calibrated) {
    SetShown(lblCalibrationDescription, false);
    SetShown(lblCalibrationSuccess, calibrated);
    SetShown(lblCalibrationReset, !calibrated);
    calibrationTime = kCalibrationResultTime;
}

void MenuSettingsManager::OnCalibrationCalibrateClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    // Takes a single reading at the moment of the press, so the device has to be held in its
    // neutral position then.
    const float x = engine::Input::acceleration().x;
    // A reading that is not a number would steer the bike by itself for good.
    ControllerStates.calibrationOffset =
        std::isfinite(x) ? std::clamp(x, -kCalibrationLimit, kCalibrationLimit) : 0;
    ShowCalibrationResult(true);
}

void MenuSettingsManager::OnCalibrationResetClicked() {
    if (!MenuGlobals.IsButtonsReady()) return;
    ClickSound();
    ControllerStates.calibrationOffset = 0;
    ShowCalibrationResult(false);
}

// Called on each physics step with the step's length. At zero or below no result is up, and the
// step costs nothing.
void MenuSettingsManager::CountDownCalibration(float step) {
    if (calibrationTime <= 0) return;
    calibrationTime -= step;
    if (calibrationTime <= kCalibrationResultEnd) {
        SetShown(lblCalibrationDescription, true);
        SetShown(lblCalibrationSuccess, false);
        SetShown(lblCalibrationReset, false);
        // Back to the idle value, so the texts are switched once and not on every later step.
        calibrationTime = -1;
    }
}
