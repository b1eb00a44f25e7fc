#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {

long TweenRunner::Start(TweenSpec spec) {
    if (spec.key) StopKind(spec.key, spec.kind);
    const long id = nextId_++;
    tweens_.push_back({id, std::move(spec)});
    return id;
}

void TweenRunner::Stop(long id) {
    for (auto& t : tweens_)
        if (t.id == id) t.stopped = true;
}

void TweenRunner::StopKind(const void* key, int kind) {
    for (auto& t : tweens_)
        if (t.spec.key == key && t.spec.kind == kind) t.stopped = true;
}

bool TweenRunner::IsRunning(long id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return t.id == id && !t.stopped; });
}

void TweenRunner::Advance(float scaledDelta, float unscaledDelta) {
    // Index loop over the tweens alive at the start: callbacks may start or stop tweens.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (tweens_[i].stopped) continue;
        if (tweens_[i].spec.target && !tweens_[i].spec.target->alive) {
            tweens_[i].stopped = true;
            continue;
        }
        tweens_[i].elapsed += tweens_[i].spec.realTime ? unscaledDelta : scaledDelta;
        const float active = tweens_[i].elapsed - tweens_[i].spec.delay;
        if (active < 0) continue;
        const float duration = tweens_[i].spec.duration;
        const float p = duration > 0 ? std::min(1.0f, active / duration) : 1.0f;
        // Copy the callbacks: they may push tweens and move the vector.
        auto update = tweens_[i].spec.onUpdate;
        if (update) update(Evaluate(tweens_[i].spec.ease, p));
        if (p >= 1.0f && !tweens_[i].stopped) {
            tweens_[i].stopped = true;
            auto complete = std::move(tweens_[i].spec.onComplete);
            if (complete) complete();
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t.stopped; }),
                  tweens_.end());
}

}  // namespace engine
