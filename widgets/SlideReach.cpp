/*
 * Works out a slide's extra length from how far the canvas outgrows its design size, and keeps it
 * until the screen serial or the offset changes.
 */
#include "widgets/SlideReach.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiRoot.h"

namespace {
float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
}  // namespace

engine::Vec3 SlideReach::For(const engine::GameObject& moved, const engine::Vec3& offset) {
    const long serial = engine::UiRoot::screenSerial();
    if (known_ && serial == screenSerial_ && offset == offset_) return extra_;
    // Stored before the root lookup, so a zero result for an object without a root is kept too.
    // The object is not compared, so an instance should serve just one.
    known_ = true;
    screenSerial_ = serial;
    offset_ = offset;
    extra_ = {0, 0, 0};
    const engine::GameObject* parent = moved.parent();
    const engine::UiRoot* root = parent ? engine::UiRoot::Above(*parent) : nullptr;
    if (!root) return extra_;
    // A canvas 480 units wider than the design gives 240 per side; a smaller one gives 0.
    const engine::Vec2 beyond = glm::max(root->canvasSize() - root->designSize, engine::Vec2(0)) * 0.5f;
    if (beyond.x == 0 && beyond.y == 0) return extra_;
    // Canvas lengths in the parent's units, which the slide's offsets are given in.
    const engine::Affine2 toParent = root->CanvasTransformOf(*parent).Inverse();
    // Length drops direction, so the offset alone sets the sign.
    const float alongX = glm::length(toParent.ApplyVector({beyond.x, 0}));
    const float alongY = glm::length(toParent.ApplyVector({0, beyond.y}));
    extra_ = {Sign(offset.x) * alongX, Sign(offset.y) * alongY, 0};
    return extra_;
}

bool SlideReach::Stale() const { return known_ && engine::UiRoot::screenSerial() != screenSerial_; }
