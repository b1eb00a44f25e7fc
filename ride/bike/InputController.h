// The ride's input: turns the chosen steering scheme (tilt, buttons, on-screen handlebar or
// gamepad), the throttle mode and the current presses into the three values the bike and the
// camera read every frame: tilt (-1 full left .. 1 full right), gasPressed and brakePressed.
// The on-screen controls and the keyboard set the press flags through the On... operations.
#pragma once
#include <string>

#include "core/Enums.h"
#include "core/SceneSingleton.h"
#include "core/StateProbeFields.h"

class InputController : public SceneSingleton<InputController>, public ProbedComponent {
  public:
    float tilt = 0;
    bool gasPressed = false;
    bool brakePressed = false;
    bool everBrakePressedInGame = false;  // a brake control was pressed this ride
    bool leftBrakePressed = false;
    bool rightBrakePressed = false;
    bool leftThrottlePressed = false;
    bool rightThrottlePressed = false;
    bool leftButtonPressed = false;  // steer left
    bool rightButtonPressed = false;
    bool isHandlebarPressed = false;
    float handlebarTilt = 0;
    float oldTilt = 0;
    float tiltDamping = 30;  // per second
    std::string extentionStr = "_Android";
    PROBE_FIELDS(tilt, gasPressed, brakePressed, everBrakePressedInGame, isHandlebarPressed, handlebarTilt)

    // Steering gain from the sensitivity setting: 3 at 0, 5 at 0.5, 7 at 1.
    static float Gain(float sensitivity) { return sensitivity * 4 + 3; }

    void OnLeftButtonPressed() { leftButtonPressed = true; }
    void OnLeftButtonReleased() { leftButtonPressed = false; }
    void OnRightButtonPressed() { rightButtonPressed = true; }
    void OnRightButtonReleased() { rightButtonPressed = false; }
    void OnLeftThrottlePressed() { leftThrottlePressed = true; }
    void OnLeftThrottleReleased() { leftThrottlePressed = false; }
    void OnRightThrottlePressed() { rightThrottlePressed = true; }
    void OnRightThrottleReleased() { rightThrottlePressed = false; }
    void OnLeftBrakePressed() { leftBrakePressed = everBrakePressedInGame = true; }
    void OnLeftBrakeReleased() { leftBrakePressed = false; }
    void OnRightBrakePressed() { rightBrakePressed = everBrakePressedInGame = true; }
    void OnRightBrakeReleased() { rightBrakePressed = false; }

    // One frame of input with frame time dt (Update calls it with the scaled frame time).
    void Tick(float dt);

    void Start() override;
    void Update() override;

  private:
    // The gamepad's input names with the platform suffix, made once per suffix: a ride that
    // steers by gamepad reads them every frame and must not build strings while riding.
    struct GamepadNames {
        std::string suffix, dpad, stick, brake, throttle;
    };
    const GamepadNames& Names() const;
    mutable GamepadNames names_;

    float RawSteering(float dt) const;
    void HandleKeyReleases();
};
