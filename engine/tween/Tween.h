// Tweens of scene objects: local and world position, rotation, scale, UI alpha, and a plain value.
// Each starts from the target's current value, runs on the engine's TweenRunner after the delay,
// and by default counts real time exactly when the time scale is at most 0.9 as it starts (so a
// tween started while the game is paused runs at full speed, and one started while running
// freezes with the game). Starting a tween of one kind on an object restarts that kind from the
// current value and drops its pending completion.
#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class GameObject;
class Object;

enum class TweenKind { Position = 1, Rotation, Scale, Alpha, Value };

struct TweenOptions {
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::Once;
    TweenTime time = TweenTime::Auto;
    std::function<void()> onComplete = nullptr;
};

class Tween {
  public:
    // Each returns the tween's id on the engine's runner.
    static long LocalPosition(GameObject& target, Vec3 to, TweenOptions options = {});
    static long WorldPosition(GameObject& target, Vec3 to, TweenOptions options = {});
    // Local Euler angles in degrees, each blended on its own (so 0 to 180 turns half a circle).
    static long Rotation(GameObject& target, Vec3 toDegrees, TweenOptions options = {});
    static long Scale(GameObject& target, Vec3 to, TweenOptions options = {});
    // Alpha of the object's Panel, else of its Widget's colour (see UiAlpha).
    static long Alpha(GameObject& target, float to, TweenOptions options = {});
    // A number from `from` to `to`, handed to onUpdate every frame. With an owner the tween ends
    // with it, and a new value tween of the same owner restarts it.
    static long Value(float from, float to, std::function<void(float)> onUpdate, TweenOptions options = {},
                      const Object* owner = nullptr);

    // Stops the object's tween of that kind without its completion.
    static void Stop(GameObject& target, TweenKind kind);
    static bool IsRunning(GameObject& target, TweenKind kind);
};

}  // namespace engine
