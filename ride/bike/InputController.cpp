#include "ride/bike/InputController.h"

#include <algorithm>

#include "core/ControllerStates.h"
#include "core/GameStateManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ride/GameManager.h"
#include "ride/RideHud.h"

using engine::Input;

void InputController::Start() {
    tilt = oldTilt = 0;
    gasPressed = brakePressed = false;
    // A key held since before the ride (from the menu, through a restart) counts as pressed: the
    // player should not have to let go and press again.
    if (Input::GetKey("left")) OnLeftButtonPressed();
    if (Input::GetKey("right")) OnRightButtonPressed();
    if (Input::GetKey("up")) OnLeftThrottlePressed();
    if (Input::GetKey("down")) OnLeftBrakePressed();
}

void InputController::Update() {
    HandleKeyReleases();
    Tick(engine::Time::deltaTime);
}

// Releases are handled here rather than by the bike, whose frame stops early while it is
// crashed: a key let go in that window must not leave a pedal, the steering or the horn held.
void InputController::HandleKeyReleases() {
    if (Input::GetKeyUp("r")) SceneRideHud().OnHornReleased();
    if (Input::GetKeyUp("left")) OnLeftButtonReleased();
    if (Input::GetKeyUp("right")) OnRightButtonReleased();
    if (Input::GetKeyUp("up")) OnLeftThrottleReleased();
    if (Input::GetKeyUp("down")) OnLeftBrakeReleased();
}

const InputController::GamepadNames& InputController::Names() const {
    if (names_.dpad.empty() || names_.suffix != extentionStr) {
        names_.suffix = extentionStr;
        names_.dpad = "HorizontalDpad" + extentionStr;
        names_.stick = "HorizontalStick" + extentionStr;
        names_.brake = "Brake" + extentionStr;
        names_.throttle = "Throttle" + extentionStr;
    }
    return names_;
}

float InputController::RawSteering(float dt) const {
    const float gain = Gain(ControllerStates.sensitivity);
    switch (ControllerStates.steeringType) {
        case SteeringType::Gamepad: {
            const float dpad = Input::GetAxis(Names().dpad);
            if (dpad < -0.1f || dpad > 0.1f) return dpad;
            return std::clamp(Input::GetAxis(Names().stick) * gain * 0.175f, -1.0f, 1.0f);
        }
        case SteeringType::Handlebar:
            return isHandlebarPressed ? handlebarTilt : 0.0f;
        case SteeringType::Buttons: {
            const float step = 6 * dt;
            if (leftButtonPressed && !rightButtonPressed) return std::max(-1.0f, tilt - step);
            if (rightButtonPressed && !leftButtonPressed) return std::min(1.0f, tilt + step);
            return tilt > 0 ? std::max(0.0f, tilt - step) : std::min(0.0f, tilt + step);
        }
        case SteeringType::Tilt:
        default:
            return std::clamp((Input::acceleration().x - ControllerStates.calibrationOffset) * gain, -1.0f,
                              1.0f);
    }
}

void InputController::Tick(float dt) {
    float steering = RawSteering(dt);
    const bool gamepad = ControllerStates.steeringType == SteeringType::Gamepad;
    if (GameStateManager.gameState == GameState::Finished) {
        steering = 0;
    } else {
        brakePressed = gamepad ? Input::GetButton(Names().brake) : (leftBrakePressed || rightBrakePressed);
        // The touch and key presses count themselves; the gamepad's brake counts here.
        if (gamepad && brakePressed) everBrakePressedInGame = true;
        if (ControllerStates.throttleType == ThrottleType::Manual)
            gasPressed =
                gamepad ? Input::GetButton(Names().throttle) : (leftThrottlePressed || rightThrottlePressed);
        else
            gasPressed = !brakePressed;
    }
    if (const GameManager* rules = GameManager::Find(); rules && rules->isOnFirstCountdown)
        brakePressed = gasPressed = false;
    tilt = oldTilt + (steering - oldTilt) * std::clamp(tiltDamping * dt, 0.0f, 1.0f);
    oldTilt = tilt;
}
