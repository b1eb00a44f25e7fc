// Placeholder bodies of the HUD entry points the ride calls; the real ones follow.
#include "hud/InGameHUDManager.h"

// Gives the HUD's entry points empty bodies: a call returns at once, whatever its arguments, and
// leaves the HUD, the input and the ride as they were. The parameters are unnamed because no body
// reads them. C++ allows one definition of a member function per program, so an empty body has to
// leave here in the same change that links a real one.
void InGameHUDManager::Awake() {}
void InGameHUDManager::Start() {}
void InGameHUDManager::FixedUpdate() {}
void InGameHUDManager::Update() {}
void InGameHUDManager::OnApplicationPause(bool) {}
// TutorialOkFollowUp calls this last, with the ride still paused, and relies on the countdown's
// "Go" to resume it.
void InGameHUDManager::StartCountdownAndRun() {}
void InGameHUDManager::ActivateMissionPanel() {}
void InGameHUDManager::SetComboText(const std::string&) {}
void InGameHUDManager::SetModalBackground1Enabled(bool) {}
// The settings panel passes true when it opens and false when it closes.
void InGameHUDManager::SetModalBackground2Enabled(bool) {}
void InGameHUDManager::HandleModalBackgrounds(float) {}
void InGameHUDManager::OnPauseButtonClicked() {}
void InGameHUDManager::OnContinueButtonClicked() {}
void InGameHUDManager::OnHomeButtonClicked() {}
void InGameHUDManager::OnRestartButtonClicked() {}
void InGameHUDManager::OnNextMissionButtonClicked() {}
void InGameHUDManager::OnLeaderboardsButtonClicked() {}
void InGameHUDManager::PrepareToChangeScene(bool) {}
void InGameHUDManager::HandleBackKey() {}
void InGameHUDManager::OnLeftButtonPressed() {}
void InGameHUDManager::OnLeftButtonReleased() {}
void InGameHUDManager::OnRightButtonPressed() {}
void InGameHUDManager::OnRightButtonReleased() {}
void InGameHUDManager::OnLeftBrakePressed() {}
void InGameHUDManager::OnLeftBrakeReleased() {}
void InGameHUDManager::OnLeftThrottlePressed() {}
void InGameHUDManager::OnLeftThrottleReleased() {}
void InGameHUDManager::OnRightBrakePressed() {}
void InGameHUDManager::OnRightBrakeReleased() {}
void InGameHUDManager::OnRightThrottlePressed() {}
void InGameHUDManager::OnRightThrottleReleased() {}
void InGameHUDManager::OnBottomBrakePressed() {}
void InGameHUDManager::OnBottomBrakeReleased() {}
void InGameHUDManager::OnWheeliePressed() {}
void InGameHUDManager::OnWheelieReleased() {}
void InGameHUDManager::OnHornPressed() {}
void InGameHUDManager::OnHornReleased() {}
void InGameHUDManager::OnLookLeftPressed() {}
void InGameHUDManager::OnLookLeftReleased() {}
void InGameHUDManager::OnLookRightPressed() {}
void InGameHUDManager::OnLookRightReleased() {}
void InGameHUDManager::OnGearUpButtonClicked() {}
void InGameHUDManager::OnGearDownButtonClicked() {}
// The steering, gear and inversion handlers call this after storing their value, so the buttons
// are to be worked out from ControllerStates rather than from an argument.
void InGameHUDManager::ActivateButtons() {}
void InGameHUDManager::ShowBottomControllers() {}
void InGameHUDManager::HideBottomControllers() {}
// From here to BindSettings, the settings entry points share their signatures with the bodies in
// hud/InGameHUDSettings.cpp, so a build can link only one of the two sets.
void InGameHUDManager::OnSettingsButtonClicked() {}
void InGameHUDManager::OnSettingsCloseButtonClicked() {}
void InGameHUDManager::OnCbMusicValueChanged(bool) {}
void InGameHUDManager::OnCbSoundFXValueChanged(bool) {}
void InGameHUDManager::OnSteeringValueChanged(const std::string&) {}
void InGameHUDManager::OnThrottleValueChanged(const std::string&) {}
void InGameHUDManager::OnGearValueChanged(const std::string&) {}
void InGameHUDManager::OnCbDetachBrakesValueChanged(bool) {}
void InGameHUDManager::OnCbInvertControlsValueChanged(bool) {}
void InGameHUDManager::OnSldSensitivityValueChanged(float) {}
void InGameHUDManager::UpdateControlsWrtSteering() {}
void InGameHUDManager::UpdateControlsWrtThrottle() {}
void InGameHUDManager::LoadSettingsWidgets() {}
void InGameHUDManager::BindButtons() {}
void InGameHUDManager::BindControls() {}
void InGameHUDManager::BindSettings() {}
void InGameHUDManager::UpdateReadouts() {}
void InGameHUDManager::UpdateWheelieBars() {}
void InGameHUDManager::UpdateScoreBoost() {}
void InGameHUDManager::UpdateMissionProgress() {}
void InGameHUDManager::UpdateCriticalTime() {}
void InGameHUDManager::UpdateTunnelColours() {}
void InGameHUDManager::PollGamepadButtons() {}
void InGameHUDManager::OnCountdownGo() {}
void InGameHUDManager::LayOutMissionTrack() {}
