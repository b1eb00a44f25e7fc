// The settings every widget animator's tween shares: one animation length
// (MenuGlobals.animationDuration) after the caller's delay, the animator's easing, and the
// engine's automatic time base (real time when started while the game is paused).
#pragma once
#include <functional>

#include "core/MenuGlobals.h"
#include "engine/tween/Tween.h"

inline engine::TweenOptions WidgetTweenOptions(float delay, engine::Ease ease,
                                               std::function<void()> onComplete = nullptr) {
    engine::TweenOptions options;
    options.duration = MenuGlobals.animationDuration;
    options.delay = delay;
    options.ease = ease;
    options.time = engine::TweenTime::Auto;
    options.onComplete = std::move(onComplete);
    return options;
}
