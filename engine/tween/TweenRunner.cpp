/*
 * Keeps the list of active tweens and moves them forward once per Advance call. Stopping only
 * marks an entry; Advance skips marked entries and erases them after its loop, so callbacks can
 * stop or start tweens without shifting the indexes in use.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

long TweenRunner::Start(TweenSpec spec) {
    // The older tween must be marked before the new one joins the list, or the new one would be
    // stopped as well.
    if (spec.key) StopKind(spec.key, spec.kind);
    auto running = std::make_unique<Running>();
    running->id = nextId_++;
    // Remembered now because an empty handle later means "destroyed" only if it once held an
    // object.
    running->hasObject = spec.object.Get() != nullptr;
    running->realTime =
        spec.time == TweenTime::Real || (spec.time == TweenTime::Auto && Time::timeScale <= 0.9f);
    running->spec = std::move(spec);
    const long id = running->id;
    tweens_.push_back(std::move(running));
    return id;
}

void TweenRunner::Stop(long id) {
    for (auto& t : tweens_)
        if (t->id == id) t->stopped = true;
}

void TweenRunner::StopKind(const void* key, int kind) {
    for (auto& t : tweens_)
        if (t->spec.key == key && t->spec.kind == kind) t->stopped = true;
}

bool TweenRunner::IsRunning(long id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->id == id && !t->stopped; });
}

bool TweenRunner::IsRunningKind(const void* key, int kind) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](auto& t) { return t->spec.key == key && t->spec.kind == kind && !t->stopped; });
}

bool TweenRunner::IsRealTime(long id) const {
    for (auto& t : tweens_)
        if (t->id == id) return t->realTime;
    return false;
}

float TweenRunner::Progress(const Running& t, float active, bool& finished) {
    const float duration = t.spec.duration;
    finished = false;
    if (t.spec.loop == TweenLoop::Once) {
        // A zero duration jumps straight to the end and finishes on the first update.
        const float p = duration > 0 ? std::min(1.0f, active / duration) : 1.0f;
        finished = p >= 1.0f;
        return Evaluate(t.spec.ease, p);
    }
    if (duration <= 0) return Evaluate(t.spec.ease, 1.0f);
    // With a duration of 2, 3.5 seconds give 1.75 cycles: whole is 1 and p is 0.75. One is odd, so
    // a ping-pong tween is on its way back and uses 0.25.
    const float cycles = active / duration;
    const float whole = std::floor(cycles);
    float p = cycles - whole;
    if (t.spec.loop == TweenLoop::PingPong && static_cast<long>(whole) % 2 == 1) p = 1 - p;
    return Evaluate(t.spec.ease, p);
}

void TweenRunner::Advance(float scaledDelta, float unscaledDelta) {
    // Index loop over the tweens alive at the start: callbacks may start or stop tweens.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Running& t = *tweens_[i];
        if (t.stopped) continue;
        GameObject* object = t.spec.object.Get();
        if ((t.spec.target && !t.spec.target->alive) || (t.hasObject && !object)) {
            t.stopped = true;
            continue;
        }
        // Skipped before time is added, so an inactive object freezes the delay as well as the
        // progress.
        if (object && (!object->activeInHierarchy() || object->isDestroyRequested())) continue;
        t.elapsed += t.realTime ? unscaledDelta : scaledDelta;
        // Time beyond the delay is kept: 0.5 elapsed with a delay of 0.3 starts the tween 0.2
        // seconds in.
        const float active = t.elapsed - t.spec.delay;
        if (active < 0) continue;
        bool finished = false;
        const float eased = Progress(t, active, finished);
        if (t.spec.onUpdate) t.spec.onUpdate(eased);
        // onUpdate may have stopped this tween, and then its completion must not run.
        if (finished && !t.stopped) {
            // Marked before the completion is called, so that callback already sees the tween as
            // not running and may start its successor.
            t.stopped = true;
            auto complete = std::move(t.spec.onComplete);
            if (complete) complete();
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->stopped; }),
                  tweens_.end());
}

}  // namespace engine
