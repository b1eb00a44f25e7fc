/*
 * Queues key, button, touch and focus events and folds them into per-frame state in BeginFrame, so
 * those queries give the same answer between two calls. Axes and acceleration bypass the queues: a
 * fed value is readable at once. All of it lives in the single State behind S(), which takes no
 * lock, so feeds, queries and BeginFrame belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {
struct KeyEvent {
    std::string name;
    bool down;
};
struct TouchEvent {
    int fingerId;
    Vec2 position;
    TouchPhase phase;
    PointerKind kind;
};

struct State {
    std::unordered_set<std::string> held, down, up;
    std::vector<KeyEvent> keyEvents;
    std::unordered_set<std::string> buttonsHeld, buttonsDown, buttonsUp;
    std::vector<KeyEvent> buttonEvents;
    std::unordered_map<std::string, float> axes;
    std::vector<Touch> touches;
    std::vector<TouchEvent> touchEvents;
    Vec3 acceleration{0, 0, -1};
    // The focus state as of the last BeginFrame; queued focus events are compared with it.
    bool focused = true;
    std::vector<bool> focusEvents;
    std::vector<bool> pauses;  // this frame's
};
State& S() {
    static State s;
    return s;
}

// Replays the queue in order against held. Only real changes count: pressing a name already held
// adds nothing to down, and releasing one not held adds nothing to up. A press and release queued
// for the same frame leave the name in both down and up but not in held.
void Apply(std::vector<KeyEvent>& events, std::unordered_set<std::string>& held,
           std::unordered_set<std::string>& down, std::unordered_set<std::string>& up) {
    down.clear();
    up.clear();
    for (auto& e : events) {
        if (e.down) {
            if (held.insert(e.name).second) down.insert(e.name);
        } else if (held.erase(e.name)) {
            up.insert(e.name);
        }
    }
    events.clear();
}
}  // namespace

bool Input::GetKeyDown(const std::string& key) { return S().down.count(key) > 0; }
bool Input::GetKey(const std::string& key) { return S().held.count(key) > 0; }
bool Input::GetKeyUp(const std::string& key) { return S().up.count(key) > 0; }

float Input::GetAxis(const std::string& axis) {
    // Uses find, not operator[], so asking for an axis that was never fed gives 0 without adding
    // an entry.
    auto it = S().axes.find(axis);
    return it == S().axes.end() ? 0.0f : it->second;
}
bool Input::GetButton(const std::string& b) { return S().buttonsHeld.count(b) > 0; }
bool Input::GetButtonDown(const std::string& b) { return S().buttonsDown.count(b) > 0; }
bool Input::GetButtonUp(const std::string& b) { return S().buttonsUp.count(b) > 0; }
const std::vector<Touch>& Input::touches() { return S().touches; }
Vec3 Input::acceleration() { return S().acceleration; }

void Input::FeedKey(const std::string& key, bool down) { S().keyEvents.push_back({key, down}); }
void Input::FeedAxis(const std::string& axis, float value) {
    S().axes[axis] = std::clamp(value, -1.0f, 1.0f);
}
void Input::FeedButton(const std::string& b, bool down) { S().buttonEvents.push_back({b, down}); }
void Input::FeedTouch(int fingerId, Vec2 position, TouchPhase phase, PointerKind kind) {
    S().touchEvents.push_back({fingerId, position, phase, kind});
}
void Input::FeedAcceleration(Vec3 g) { S().acceleration = g; }

// Queues releases instead of clearing the sets, so the next BeginFrame still reports the names as
// up and the touches as Canceled. Axes have no queue and drop to 0 here.
void Input::ReleaseAll() {
    auto& s = S();
    for (auto& k : s.held) s.keyEvents.push_back({k, false});
    for (auto& b : s.buttonsHeld) s.buttonEvents.push_back({b, false});
    for (auto& t : s.touches) s.touchEvents.push_back({t.fingerId, t.position, TouchPhase::Canceled, t.kind});
    for (auto& [name, value] : s.axes) value = 0;
}

void Input::FeedFocus(bool focused) {
    if (!focused) ReleaseAll();
    S().focusEvents.push_back(focused);
}

const std::vector<bool>& Input::ApplicationPauses() { return S().pauses; }

void Input::BeginFrame() {
    auto& s = S();
    s.pauses.clear();
    // Repeats of the current state are dropped: starting focused, the queue false, false, true
    // gives the pauses true, false.
    for (bool focused : s.focusEvents)
        if (focused != s.focused) {
            s.focused = focused;
            s.pauses.push_back(!focused);
        }
    s.focusEvents.clear();
    Apply(s.keyEvents, s.held, s.down, s.up);
    Apply(s.buttonEvents, s.buttonsHeld, s.buttonsDown, s.buttonsUp);
    // Touches that ended last frame go; the others become stationary until moved.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    // Must run before the events are replayed, as they overwrite the phase and add to the zeroed
    // delta.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    for (auto& e : s.touchEvents) {
        auto it = std::find_if(s.touches.begin(), s.touches.end(),
                               [&](auto& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::Began) {
            // Keeps each finger id in the list at most once.
            if (it != s.touches.end()) continue;
            s.touches.push_back({e.fingerId, e.position, {0, 0}, TouchPhase::Began, e.kind});
        } else if (it != s.touches.end()) {
            // Sums all moves of the frame: x going from 10 to 14 to 20 gives 4 + 6 = 10.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // A touch that began this frame keeps Began until it ends.
            if (e.phase != TouchPhase::Moved || it->phase != TouchPhase::Began) it->phase = e.phase;
        }
    }
    s.touchEvents.clear();
}

// Also discards events still queued and returns focused to true.
void Input::Reset() { S() = State(); }

}  // namespace engine
