// Turns SDL events into the engine's input events: keys by lower-case name ("f9", "escape", "w",
// "left"), the mouse as touch 0, real touches, game controllers as the named axes and buttons the
// ride reads, and a desktop stand-in for the accelerometer.
//
// Controller layout: left stick x -> "HorizontalStick_Android", d-pad left/right ->
// "HorizontalDpad_Android" (-1 / 1), right trigger or A -> "Throttle_Android", left trigger or
// B -> "Brake_Android", X -> "Horn_Android", Y -> "Wheelie_Android", shoulders ->
// "LookLeft_Android" / "LookRight_Android"; Back or Start -> the "escape" key.
// Tilt stand-in: the left and right arrow keys lean the "device" to 0.3 g either way (eased), and
// a controller's left stick leans it in proportion.
#pragma once
#include <SDL.h>

#include <map>

namespace engine {

class SdlInputSource {
  public:
    SdlInputSource();
    ~SdlInputSource();

    // Feeds one event into engine::Input; returns true when it was an input event.
    bool Handle(const SDL_Event& event);
    // Once a frame: eases the tilt stand-in.
    void Update(float dt);

    static constexpr float kArrowTiltG = 0.3f;

  private:
    int FingerFor(SDL_FingerID id, bool create);
    void ControllerAxis(const SDL_ControllerAxisEvent& e);
    void ControllerButton(const SDL_ControllerButtonEvent& e);
    void MouseButton(const SDL_MouseButtonEvent& e);

    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
    bool secondDown_ = false;
    bool leftHeld_ = false, rightHeld_ = false;
    float stickTilt_ = 0;
    float tilt_ = 0;
    bool triggerThrottle_ = false, triggerBrake_ = false;
};

}  // namespace engine
