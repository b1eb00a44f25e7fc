// Input state the game reads: keys by name ("f9", "escape", "w", "left" ...), named axes and
// buttons ("HorizontalStick_Android" ...), touches (the mouse counts as touch 0) and tilt. The
// window and the headless script feed the same events; BeginFrame turns them into this frame's
// down/held/up states (frame order step 2); a lost focus becomes the application's pause.
#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What a touch is: a finger on a touch screen, or a held mouse button (the window feeds the first
// button as finger 0 and the second as kSecondMouseButtonFinger). The values are the ones drag
// reports carry.
enum class PointerKind { Touch = 0, FirstMouseButton = 1, SecondMouseButton = 2 };
// The finger id of the second mouse button while it is held; no touch screen hands out negatives.
inline constexpr int kSecondMouseButtonFinger = -1;

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};       // screen pixels, origin bottom-left
    Vec2 deltaPosition{0, 0};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    PointerKind kind = PointerKind::Touch;  // set when the touch begins
};

class Input {
  public:
    // --- queries (game code)
    static bool GetKeyDown(const std::string& key);
    static bool GetKey(const std::string& key);
    static bool GetKeyUp(const std::string& key);
    static float GetAxis(const std::string& axis);
    static bool GetButton(const std::string& button);
    static bool GetButtonDown(const std::string& button);
    static bool GetButtonUp(const std::string& button);
    static const std::vector<Touch>& touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    // Accelerometer reading in g; on the desktop a stand-in fed from keys or a stick.
    static Vec3 acceleration();

    // --- events (window, script, tests); they take effect at the next BeginFrame
    static void FeedKey(const std::string& key, bool down);
    static void FeedAxis(const std::string& axis, float value);
    static void FeedButton(const std::string& button, bool down);
    // The kind counts when the touch begins; later events of that finger keep it.
    static void FeedTouch(int fingerId, Vec2 position, TouchPhase phase,
                          PointerKind kind = PointerKind::Touch);
    static void FeedAcceleration(Vec3 g);
    // Releases every held key, button and touch (focus lost).
    static void ReleaseAll();
    // The window lost the player (focus lost or minimised: false) or has them again (true). A loss
    // also releases everything held, as the player's hands have left the game.
    static void FeedFocus(bool focused);
    // This frame's changes of the application's pause (true: paused), oldest first.
    static const std::vector<bool>& ApplicationPauses();

    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
