/*
 * Moves a panel's content by drags and pulls it back inside the clip rectangle. Each drag is
 * turned into the parent's units, limited to the allowed axes, applied, and then corrected at
 * once; the last release corrects with a spring instead. Both corrections use the same offset,
 * computed afresh from the bounds of the widgets below the panel.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr float kRestrictStrength = 13;

void Grow(const GameObject& o, const Affine2& toPanel, bool& any, Vec4& bounds) {
    // An inactive object drops its whole subtree, while a disabled widget drops only itself: its
    // children still count.
    if (!o.activeSelf()) return;
    for (const auto& c : o.components()) {
        auto* w = dynamic_cast<const Widget*>(c.get());
        if (!w || !w->enabled()) continue;
        const Vec2 lo = w->rectMin(), hi = w->rectMax();
        // All four corners are mapped because under rotation any of them may end up outermost.
        for (const Vec2& corner : {lo, Vec2{lo.x, hi.y}, hi, Vec2{hi.x, lo.y}}) {
            const Vec2 p = toPanel.Apply(corner);
            if (!any) {
                bounds = {p.x, p.y, p.x, p.y};
                any = true;
            } else {
                bounds = {std::min(bounds.x, p.x), std::min(bounds.y, p.y), std::max(bounds.z, p.x),
                          std::max(bounds.w, p.y)};
            }
        }
    }
    for (const auto& child : o.children())
        Grow(*child, toPanel * Affine2::FromLocal(child->transform()), any, bounds);
}

// The move along one axis that brings content [b0, b1] within window [c0, c1]: larger content
// must cover the window; smaller content sits at the window's start (left, or top).
float Constrain(float b0, float b1, float c0, float c1, bool startIsHigh) {
    // With a window of 0..100, content at 20..220 moves by -20 and content at -150..50 by +50.
    // Content at 10..40 is smaller, so it moves by -10, or by +60 when the start is the high end.
    if (b1 - b0 >= c1 - c0) {
        if (b0 > c0) return c0 - b0;
        if (b1 < c1) return c1 - b1;
        return 0;
    }
    return startIsHigh ? c1 - b1 : c0 - b0;
}

}  // namespace

Panel* ScrollView::panel() const { return gameObject().GetComponent<Panel>(); }

bool ScrollView::ContentBounds(Vec4& out) const {
    bool any = false;
    for (const auto& child : gameObject().children())
        Grow(*child, Affine2::FromLocal(child->transform()), any, out);
    return any;
}

Vec2 ScrollView::ConstraintOffset() const {
    const Panel* p = panel();
    Vec4 b;
    if (!p || !ContentBounds(b)) return {0, 0};
    const Vec4 c = p->ClipRect();
    Vec2 move{0, 0};
    if (axes != ScrollAxes::Vertical) move.x = Constrain(b.x, b.z, c.x, c.z, false);
    if (axes != ScrollAxes::Horizontal) move.y = Constrain(b.y, b.w, c.y, c.w, true);
    return move;
}

void ScrollView::Drag(Vec2 canvasDelta) {
    Panel* p = panel();
    if (!p) return;
    Vec2 delta = canvasDelta;
    // The panel moves in its parent's space, so the canvas delta is converted first; without a
    // parent or a root it is used unchanged.
    if (const GameObject* parent = gameObject().parent())
        if (UiRoot* root = UiRoot::Above(*parent))
            delta = root->CanvasTransformOf(*parent).Inverse().ApplyVector(canvasDelta);
    if (axes == ScrollAxes::Horizontal) delta.y = 0;
    if (axes == ScrollAxes::Vertical) delta.x = 0;
    p->MoveContent(delta);
    if (restrictWithinBounds) RestrictWithinBounds(true);
}

void ScrollView::RestrictWithinBounds(bool instant) {
    Panel* p = panel();
    const Vec2 move = ConstraintOffset();
    if (!p || move == Vec2(0, 0)) return;
    // The offset is in panel units but the position is in the parent's, so it is scaled: 10 units
    // at scale 2 move the panel by 20.
    const Vec3 scale = transform().localScale;
    const Vec2 parentMove{move.x * scale.x, move.y * scale.y};
    if (instant) {
        p->MoveContent(parentMove);
        return;
    }
    const Vec3 at = transform().localPosition;
    SpringPanel::Begin(gameObject(), {at.x + parentMove.x, at.y + parentMove.y, at.z}, kRestrictStrength);
}

void ScrollView::Awake() {
    if (Widget* w = gameObject().GetComponent<Widget>()) w->catchesTouches = true;
}

void ScrollView::OnPress(bool pressed, const PointerEvent&) {
    if (pressed) {
        ++pressCount_;
        SpringPanel::Stop(gameObject());
        return;
    }
    // Presses are counted, so lifting one of two fingers starts no spring; the floor at 0 absorbs
    // a release with no counted press.
    pressCount_ = std::max(0, pressCount_ - 1);
    if (pressCount_ == 0 && restrictWithinBounds) RestrictWithinBounds(false);
}

void ScrollView::OnDrag(const PointerEvent& e) { Drag(e.canvasDelta); }

}  // namespace engine
