/*
 * A pop stores its arguments in members, then starts two sequences and one or two tweens that run
 * side by side. The sequences handle the input gate and the object's position, the tweens its
 * scale and alpha. They are lined up only by using the same delay and animation length.
 */
#include "widgets/MenuItemScaler.h"

#include "core/MenuGlobals.h"
#include "engine/core/GameObject.h"
#include "widgets/WidgetTweenOptions.h"

namespace {
// A delay up to this long closes the gate and unparks on the frame of the call.
constexpr float kImmediateDelay = 0.1f;
}  // namespace

void MenuItemScaler::Start() { Initialise(); }

void MenuItemScaler::Initialise() {
    if (initialised_) return;
    initialised_ = true;
    // Read before startOutside moves the object, or the parking place itself would become the
    // position to return to.
    orjPos = transform().localPosition;
    if (startBig) transform().localScale = engine::Vec3(scaleBig, scaleBig, scaleBig);
    if (startOutside) transform().localPosition = outPos;
}

void MenuItemScaler::ScaleToBig(float delay, bool blockButtons, bool goOutWhenFinished, AlphaTweenType att) {
    ScaleTo(scaleBig, delay, blockButtons, goOutWhenFinished, att);
}

void MenuItemScaler::ScaleToSmall(float delay, bool blockButtons, bool goOutWhenFinished,
                                  AlphaTweenType att) {
    ScaleTo(scaleSmall, delay, blockButtons, goOutWhenFinished, att);
}

void MenuItemScaler::ScaleTo(float scale, float delay, bool blockButtons, bool goOutWhenFinished,
                             AlphaTweenType att) {
    Initialise();
    lastDelay_ = delay;
    lastBlockButtons_ = blockButtons;
    lastGoOutWhenFinished_ = goOutWhenFinished;
    lastAlphaTweenType_ = att;
    StartSequence(GateAndUnpark());
    StartSequence(ParkWhenFinished());
    engine::Tween::Scale(gameObject(), engine::Vec3(scale, scale, scale),
                         WidgetTweenOptions(delay, engine::Ease::InQuad));
    if (att != AlphaTweenType::None)
        engine::Tween::Alpha(gameObject(), att == AlphaTweenType::ToZero ? 0.0f : 1.0f,
                             WidgetTweenOptions(delay, engine::Ease::InQuad));
}

engine::Sequence MenuItemScaler::GateAndUnpark() {
    // A delay of 0.05 skips this wait, while 0.5 waits in full; the tweens use the given delay in
    // both cases.
    if (lastDelay_ > kImmediateDelay) co_await engine::WaitSeconds(lastDelay_);
    if (lastBlockButtons_) MenuGlobals.BlockButtons();
    if (startOutside) transform().localPosition = orjPos;
}

engine::Sequence MenuItemScaler::ParkWhenFinished() {
    // With a delay of 0.5 and an animation length of 0.3 this resumes after 0.8 s, when the scale
    // tween has had its full time.
    co_await engine::WaitSeconds(lastDelay_ + MenuGlobals.animationDuration);
    if (lastGoOutWhenFinished_) transform().localPosition = outPos;
}
