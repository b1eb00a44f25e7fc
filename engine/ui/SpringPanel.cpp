/*
 * Eases an object towards a target in per-frame steps while the component is enabled; arrival or
 * Stop disables it, and Begin reuses an existing one, so a second call retargets the spring.
 */
#include "engine/ui/SpringPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {
constexpr float kSnapDistance = 0.05f;  // canvas units: closer than this is there
}

SpringPanel* SpringPanel::Begin(GameObject& object, Vec3 localTarget, float strength) {
    SpringPanel* spring = object.GetComponent<SpringPanel>();
    if (!spring) spring = object.AddComponent<SpringPanel>();
    spring->target = localTarget;
    spring->strength = strength;
    // A retargeted spring must not call the previous run's listener; callers set theirs after
    // Begin returns.
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Stop(GameObject& object) {
    if (SpringPanel* spring = object.GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

void SpringPanel::Update() {
    Transform& t = transform();
    const float dt = std::min(Time::unscaledDeltaTime, 1.0f);
    const Vec3 before = t.localPosition;
    // The remaining distance shrinks by e^(-strength x dt), so the pace does not depend on the
    // frame rate: strength 13 at 1/60 s covers about a fifth.
    Vec3 after = before + (target - before) * (1.0f - std::exp(-strength * dt));
    const bool arrived = glm::length(target - after) < kSnapDistance;
    if (arrived) after = target;
    if (Panel* panel = gameObject().GetComponent<Panel>()) {
        panel->MoveContent({after.x - before.x, after.y - before.y});
        t.localPosition.z = after.z;
    } else {
        t.localPosition = after;
    }
    if (!arrived) return;
    // Disabled before the listener runs, so that a spring it starts with Begin stays enabled.
    SetEnabled(false);
    auto finished = onFinished;  // a listener may start another spring
    if (finished) finished();
}

}  // namespace engine
