/*
 * Turns each tween request into a TweenSpec and starts it on the current engine's runner. The
 * start value is read at the call and captured with the end value in an update function, which
 * blends the two by the eased progress the runner passes in. Key and kind identify the property
 * being animated, and that pair is what lets a new tween replace an older one.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiAlpha.h"

namespace engine {
namespace {

template <class T>
T Blend(const T& a, const T& b, float t) {
    // Linear blend: 10 to 20 at t = 0.25 gives 12.5.
    return a + (b - a) * t;
}

// Fills everything except onUpdate, which the caller adds. The options come by non-const reference
// because the completion is moved out of them, so onComplete must not be used afterwards.
TweenSpec SpecFor(GameObject& target, TweenKind kind, TweenOptions& options) {
    TweenSpec spec;
    spec.object = Handle<GameObject>(&target);
    // The object's address is the key that Stop and IsRunning look up later, so all three must
    // pass the same pointer.
    spec.key = &target;
    spec.kind = static_cast<int>(kind);
    spec.duration = options.duration;
    spec.delay = options.delay;
    spec.ease = options.ease;
    spec.loop = options.loop;
    spec.time = options.time;
    spec.onComplete = std::move(options.onComplete);
    return spec;
}

TweenRunner& Runner() { return Engine::Current().tweens(); }

}  // namespace

long Tween::LocalPosition(GameObject& target, Vec3 to, TweenOptions options) {
    TweenSpec spec = SpecFor(target, TweenKind::Position, options);
    // Read now, not when the delay ends: a move made by other code during the delay is overwritten
    // by the first update.
    const Vec3 from = target.transform().localPosition;
    GameObject* o = &target;  // the runner stops the tween before the object can go
    spec.onUpdate = [o, from, to](float p) { o->transform().localPosition = Blend(from, to, p); };
    return Runner().Start(std::move(spec));
}

long Tween::WorldPosition(GameObject& target, Vec3 to, TweenOptions options) {
    // Shares its kind with LocalPosition, so starting either one stops the other and they never
    // fight over the same transform.
    TweenSpec spec = SpecFor(target, TweenKind::Position, options);
    const Vec3 from = target.transform().position();
    GameObject* o = &target;
    spec.onUpdate = [o, from, to](float p) { o->transform().SetPosition(Blend(from, to, p)); };
    return Runner().Start(std::move(spec));
}

long Tween::Rotation(GameObject& target, Vec3 toDegrees, TweenOptions options) {
    TweenSpec spec = SpecFor(target, TweenKind::Rotation, options);
    // Angles are blended as plain numbers with no shortest-way correction: from 350 to 10 turns
    // back through 180 rather than forward by 20.
    const Vec3 from = target.transform().localEulerAngles();
    GameObject* o = &target;
    spec.onUpdate = [o, from, toDegrees](float p) {
        o->transform().SetLocalEulerAngles(Blend(from, toDegrees, p));
    };
    return Runner().Start(std::move(spec));
}

long Tween::Scale(GameObject& target, Vec3 to, TweenOptions options) {
    TweenSpec spec = SpecFor(target, TweenKind::Scale, options);
    const Vec3 from = target.transform().localScale;
    GameObject* o = &target;
    spec.onUpdate = [o, from, to](float p) { o->transform().localScale = Blend(from, to, p); };
    return Runner().Start(std::move(spec));
}

long Tween::Alpha(GameObject& target, float to, TweenOptions options) {
    TweenSpec spec = SpecFor(target, TweenKind::Alpha, options);
    const float from = UiAlpha::Get(target);
    GameObject* o = &target;
    spec.onUpdate = [o, from, to](float p) { UiAlpha::Set(*o, Blend(from, to, p)); };
    return Runner().Start(std::move(spec));
}

long Tween::Value(float from, float to, std::function<void(float)> onUpdate, TweenOptions options,
                  const Object* owner) {
    TweenSpec spec;
    // Without an owner the key stays null, so the runner replaces nothing, and such a tween can be
    // stopped only by its id.
    if (owner) {
        spec.target = owner->Life();
        spec.key = owner;
        spec.kind = static_cast<int>(TweenKind::Value);
    }
    spec.duration = options.duration;
    spec.delay = options.delay;
    spec.ease = options.ease;
    spec.loop = options.loop;
    spec.time = options.time;
    spec.onComplete = std::move(options.onComplete);
    spec.onUpdate = [from, to, update = std::move(onUpdate)](float p) {
        // An empty function is allowed; the tween then only keeps time until its completion.
        if (update) update(Blend(from, to, p));
    };
    return Runner().Start(std::move(spec));
}

void Tween::Stop(GameObject& target, TweenKind kind) { Runner().StopKind(&target, static_cast<int>(kind)); }

bool Tween::IsRunning(GameObject& target, TweenKind kind) {
    return Runner().IsRunningKind(&target, static_cast<int>(kind));
}

}  // namespace engine
