/*
 * Translates SDL events into Input feeds. Handle dispatches each event to a helper that maps SDL's
 * codes, ids and coordinates to the engine's, while the held flags and the finger map remember
 * what is down, so repeats and stray releases can be filtered out. The arrow flags and the stick
 * position only set a target tilt; Update, called once a frame, moves the acceleration towards it.
 */
#include "engine/input/SdlInputSource.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
// Share of the trigger's travel that counts as pressed. The comparison is strict, so with a full
// range of 32767 the first raw value that presses is 16384.
constexpr float kTriggerDown = 0.5f;
// Fastest change of tilt, in g per second: going from level to 0.3 g takes 0.075 s.
constexpr float kTiltEasePerSecond = 4.0f;

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // tolower needs a value in unsigned char range; a plain negative char would be undefined
    // behaviour. "Left" becomes "left".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// SDL measures y downwards from the top, Input upwards from the bottom: at height 720, y 100
// becomes 620.
Vec2 ToScreen(float x, float y) { return {x, static_cast<float>(Screen::height) - y}; }

// Returns nullptr for a button without a mapping, which ControllerButton then ignores.
const char* ButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "Throttle_Android";
        case SDL_CONTROLLER_BUTTON_B:
            return "Brake_Android";
        case SDL_CONTROLLER_BUTTON_X:
            return "Horn_Android";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Wheelie_Android";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LookLeft_Android";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "LookRight_Android";
        default:
            return nullptr;
    }
}
}  // namespace

SdlInputSource::SdlInputSource() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

SdlInputSource::~SdlInputSource() {
    // Controllers are closed while the subsystem is still running, before the quit that pairs with
    // the constructor's init.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Maps SDL's finger id to a small id of our own. With create false an unknown finger gives -1,
// which Handle takes as "drop this event".
int SdlInputSource::FingerFor(SDL_FingerID id, bool create) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int next = 1;  // 0 is the mouse
    // One above the highest id in use, so a live finger's id is never handed out twice: with 1 and
    // 3 down, the next is 4. Once the map is empty, numbering restarts at 1.
    for (auto& [sdl, ours] : fingers_) next = std::max(next, ours + 1);
    fingers_[id] = next;
    return next;
}

void SdlInputSource::ControllerAxis(const SDL_ControllerAxisEvent& e) {
    // The raw range reaches -32768, which divides to slightly below -1, hence the clamp.
    const float v = std::clamp(e.value / 32767.0f, -1.0f, 1.0f);
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            Input::FeedAxis("HorizontalStick_Android", v);
            stickTilt_ = v;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            // The trigger sends a stream of values, but a button event is fed only when it crosses
            // the threshold.
            if ((v > kTriggerDown) != triggerThrottle_) {
                triggerThrottle_ = v > kTriggerDown;
                Input::FeedButton("Throttle_Android", triggerThrottle_);
            }
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            if ((v > kTriggerDown) != triggerBrake_) {
                triggerBrake_ = v > kTriggerDown;
                Input::FeedButton("Brake_Android", triggerBrake_);
            }
            break;
        default:
            break;
    }
}

void SdlInputSource::ControllerButton(const SDL_ControllerButtonEvent& e) {
    const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    if (e.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT || e.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        const float dir = e.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT ? -1.0f : 1.0f;
        // Releasing either direction centres the axis.
        Input::FeedAxis("HorizontalDpad_Android", down ? dir : 0.0f);
    } else if (e.button == SDL_CONTROLLER_BUTTON_BACK || e.button == SDL_CONTROLLER_BUTTON_START) {
        Input::FeedKey("escape", down);
    } else if (const char* name = ButtonName(e.button)) {
        Input::FeedButton(name, down);
    }
}

// The first button is finger 0 (it presses widgets); the second is a pointer of its own that
// only drags (the menu camera hears it).
void SdlInputSource::MouseButton(const SDL_MouseButtonEvent& e) {
    // SDL also synthesizes mouse events from touches; these are skipped because the finger events
    // already report the same contact.
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    const bool first = e.button == SDL_BUTTON_LEFT;
    if (!first && e.button != SDL_BUTTON_RIGHT) return;
    bool& held = first ? mouseDown_ : secondDown_;
    // Drops a release whose press is no longer tracked, such as a button let go after losing focus
    // cleared the flag.
    if (held == down) return;
    held = down;
    Input::FeedTouch(first ? 0 : kSecondMouseButtonFinger, ToScreen(e.x, e.y),
                     down ? TouchPhase::Began : TouchPhase::Ended,
                     first ? PointerKind::FirstMouseButton : PointerKind::SecondMouseButton);
}

bool SdlInputSource::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is swallowed but still reported as an input event.
            if (e.key.repeat) return true;
            const bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_LEFT) leftHeld_ = down;
            if (e.key.keysym.sym == SDLK_RIGHT) rightHeld_ = down;
            Input::FeedKey(KeyName(e.key.keysym.sym), down);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MouseButton(e.button);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            // No kind is passed here: BeginFrame keeps the one stored when the touch began.
            if (mouseDown_) Input::FeedTouch(0, ToScreen(e.motion.x, e.motion.y), TouchPhase::Moved);
            if (secondDown_)
                Input::FeedTouch(kSecondMouseButtonFinger, ToScreen(e.motion.x, e.motion.y),
                                 TouchPhase::Moved);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger-down may create an id. Motion or lift of a finger forgotten on focus
            // loss finds none and is dropped.
            const int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) return true;
            // SDL gives finger positions as fractions of the window, so they are scaled to pixels
            // before the flip.
            const Vec2 at = ToScreen(e.tfinger.x * Screen::width, e.tfinger.y * Screen::height);
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            Input::FeedTouch(finger, at, phase);
            // Forgotten only after the Ended event has been fed with its id.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index, but the removal event carries an instance id, so the
            // map is keyed by instance id.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            ControllerAxis(e.caxis);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            ControllerButton(e.cbutton);
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // Forgets what was held, in step with FeedFocus(false), which queues the cancels.
                // Later motion then feeds nothing until a new press.
                mouseDown_ = secondDown_ = false;
                leftHeld_ = rightHeld_ = false;
                fingers_.clear();
                Input::FeedFocus(false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                Input::FeedFocus(true);
            }
            // False even when focus was handled, since a window event is not input.
            return false;
        default:
            return false;
    }
}

void SdlInputSource::Update(float dt) {
    // Both arrows together cancel out. Arrow and stick add up: right arrow plus a stick fully
    // right targets 0.6 g.
    const float keys = (rightHeld_ ? kArrowTiltG : 0.0f) - (leftHeld_ ? kArrowTiltG : 0.0f);
    const float target = std::clamp(keys + stickTilt_ * kArrowTiltG, -1.0f, 1.0f);
    const float step = kTiltEasePerSecond * dt;
    // Moves at most one step towards the target and never past it. At dt 0.02 the step is 0.08, so
    // 0 to 0.3 goes 0.08, 0.16, 0.24, 0.3.
    tilt_ += std::clamp(target - tilt_, -step, step);
    Input::FeedAcceleration({tilt_, 0, -1});
}

}  // namespace engine
