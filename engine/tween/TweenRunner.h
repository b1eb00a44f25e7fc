// Runs tweens: each one moves a value from 0 to 1 of its eased progress over a duration after a
// delay, calling its update with the eased progress and its completion once at the end. A tween
// keeps a life flag of its target and ends quietly when the target is destroyed.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Easing.h"

namespace engine {

struct TweenSpec {
    std::shared_ptr<LifeFlag> target;  // the tween ends when this dies; empty means "no target"
    const void* key = nullptr;         // with kind: starting a tween of the same key and kind
    int kind = 0;                      // restarts it (the old completion is dropped)
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool realTime = false;  // count unscaled time instead of scaled
    std::function<void(float easedProgress)> onUpdate;
    std::function<void()> onComplete;
};

class TweenRunner {
public:
    // Starts the tween; returns its id.
    long Start(TweenSpec spec);
    void Stop(long id);
    // Stops the tween of this key and kind, if any, without its completion.
    void StopKind(const void* key, int kind);
    bool IsRunning(long id) const;
    // Advances every tween by this frame's time (scaled and unscaled).
    void Advance(float scaledDelta, float unscaledDelta);
    size_t count() const { return tweens_.size(); }

private:
    struct Running {
        long id;
        TweenSpec spec;
        float elapsed = 0;
        bool stopped = false;
    };
    std::vector<Running> tweens_;
    long nextId_ = 1;
};

}  // namespace engine
