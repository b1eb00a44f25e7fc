// Runs tweens: each one moves its eased progress from 0 to 1 over a duration after a delay,
// calling its update with the eased progress every frame and its completion once at the end
// (never for a looping or ping-pong tween). A tween keeps weak references to its target and ends
// quietly when the target is destroyed; a tween on a scene object waits while that object is
// inactive, as a component of it would.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;

enum class TweenLoop {
    Once,      // 0 to 1, then the completion
    Loop,      // 0 to 1 again and again
    PingPong,  // 0 to 1 to 0 and so on
};

enum class TweenTime {
    Auto,    // real time exactly when Time::timeScale is at most 0.9 when the tween starts
    Scaled,  // game time
    Real,    // unscaled time
};

struct TweenSpec {
    std::shared_ptr<LifeFlag> target;  // the tween ends when this dies; empty means "no target"
    Handle<GameObject> object;         // when set: ends with the object, waits while it is inactive
    const void* key = nullptr;         // with kind: starting a tween of the same key and kind
    int kind = 0;                      // restarts it (the old completion is dropped)
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::Once;
    TweenTime time = TweenTime::Auto;
    std::function<void(float easedProgress)> onUpdate;
    std::function<void()> onComplete;
};

class TweenRunner {
  public:
    // Starts the tween (its time base is decided now); returns its id.
    long Start(TweenSpec spec);
    void Stop(long id);
    // Stops the tween of this key and kind, if any, without its completion.
    void StopKind(const void* key, int kind);
    bool IsRunning(long id) const;
    bool IsRunningKind(const void* key, int kind) const;
    // True when the tween counts real time (decided when it started).
    bool IsRealTime(long id) const;
    // Advances every tween by this frame's time (scaled and unscaled).
    void Advance(float scaledDelta, float unscaledDelta);
    size_t count() const { return tweens_.size(); }

  private:
    struct Running {
        long id;
        TweenSpec spec;
        bool realTime = false;
        bool hasObject = false;  // spec.object was set (an empty handle and a dead one look alike)
        float elapsed = 0;
        bool stopped = false;
    };
    // Eased progress at this many seconds past the delay.
    static float Progress(const Running& t, float active, bool& finished);

    // Held by pointer so a callback that starts tweens never moves the one being advanced.
    std::vector<std::unique_ptr<Running>> tweens_;
    long nextId_ = 1;
};

}  // namespace engine
