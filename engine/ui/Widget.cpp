/*
 * Places anchored widgets, answers bounds and hit questions, and builds the quads that widgets
 * draw. An anchor is worked out in canvas units and then converted to the parent's units, because
 * the result is written to the object's local position. Each widget remembers the canvas serial
 * its anchor was last applied for, so enabling it or laying it out again leaves it alone until
 * that serial changes. Bounds and drawing rely on transforms from the layout, not on the anchor
 * itself.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/WidgetDrawList.h"

namespace engine {
namespace {
long g_enableSerial = 0;
}  // namespace

void Widget::AnchorTo(Vec2 point, Vec2 offset, Widget* target) {
    anchor_ = {};
    anchor_.mode = AnchorMode::Point;
    anchor_.target = Handle<Widget>(target);
    anchor_.point = point;
    anchor_.offset = offset;
    // No longer matches the root's serial, so the anchor stays due if there is no root yet and
    // OnEnable applies it later.
    anchorCanvasSerial_ = -1;
    ApplyAnchor();
}

void Widget::StretchTo(Vec4 insets, Widget* target) {
    anchor_ = {};
    anchor_.mode = AnchorMode::Stretch;
    anchor_.target = Handle<Widget>(target);
    anchor_.insets = insets;
    anchorCanvasSerial_ = -1;
    ApplyAnchor();
}

void Widget::ClearAnchor() { anchor_ = {}; }

void Widget::OnEnable() {
    // One counter serves all widgets and is raised before use, so 0 means never enabled and no two
    // enables share a number.
    enableSerial_ = ++g_enableSerial;
    if (UiRoot* root = FindRoot()) ApplyAnchorIfDue(*root);
}

void Widget::ApplyAnchorIfDue(UiRoot& root) {
    if (anchor_.mode != AnchorMode::None && anchorCanvasSerial_ != root.canvasSerial()) ApplyAnchor();
}

bool Widget::ApplyAnchor() {
    if (anchor_.mode == AnchorMode::None || applyingAnchor_) return false;
    UiRoot* root = FindRoot();
    if (!root) return false;
    applyingAnchor_ = true;  // a target anchored back to this widget must not loop

    Vec2 lo = -root->canvasSize() * 0.5f, hi = root->canvasSize() * 0.5f;
    if (Widget* target = anchor_.target.Get()) {
        // The target's own anchor must be settled first, or this widget would be held to its place
        // on the old canvas. A target already placed for this canvas stays where it is, even if it
        // was moved since.
        target->ApplyAnchorIfDue(*root);
        const Affine2 m = root->CanvasTransformOf(target->gameObject());
        const Vec2 a = m.Apply(target->rectMin()), b = m.Apply(target->rectMax());
        // A rotated or mirrored target can swap its corners, so they are put in order again.
        lo = glm::min(a, b);
        hi = glm::max(a, b);
    }
    Transform& t = transform();
    const GameObject* parent = gameObject().parent();
    const bool isRootObject = &gameObject() == &root->gameObject();
    const Affine2 toParent =
        (parent && !isRootObject) ? root->CanvasTransformOf(*parent).Inverse() : Affine2{};

    if (anchor_.mode == AnchorMode::Point) {
        // On an 800 by 600 canvas, point (1, 0) with offset (-20, 10) gives (400 - 20, -300 + 10)
        // = (380, -290).
        const Vec2 q = lo + anchor_.point * (hi - lo) + anchor_.offset;
        const Vec2 local = toParent.Apply(q);
        t.localPosition.x = local.x;
        t.localPosition.y = local.y;
    } else {
        const Vec4& in = anchor_.insets;
        const Vec2 a = toParent.Apply({lo.x + in.x, lo.y + in.y});
        const Vec2 b = toParent.Apply({hi.x - in.z, hi.y - in.w});
        const Vec2 mn = glm::min(a, b), mx = glm::max(a, b);
        // Size is measured before the object's own scale, so the extent is divided by it: 400
        // parent units at scale 2 need a size of 200. The sign is dropped to keep sizes positive
        // under mirroring, and a zero scale counts as 1 to avoid dividing by zero.
        const Vec2 scale{t.localScale.x != 0 ? std::abs(t.localScale.x) : 1.0f,
                         t.localScale.y != 0 ? std::abs(t.localScale.y) : 1.0f};
        size = (mx - mn) / scale;
        const Vec2 p = mn + pivot * (mx - mn);
        t.localPosition.x = p.x;
        t.localPosition.y = p.y;
    }
    anchorCanvasSerial_ = root->canvasSerial();
    applyingAnchor_ = false;
    return true;
}

bool Widget::ContainsLocalPoint(Vec2 p) const {
    const Vec2 lo = rectMin(), hi = rectMax();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

Vec4 Widget::CanvasBounds() const {
    const Vec2 lo = rectMin(), hi = rectMax();
    const Vec2 c[4] = {canvasTransform_.Apply(lo), canvasTransform_.Apply({lo.x, hi.y}),
                       canvasTransform_.Apply(hi), canvasTransform_.Apply({hi.x, lo.y})};
    // All four corners are needed, since under rotation any of them may be the outermost.
    Vec2 mn = c[0], mx = c[0];
    for (const Vec2& p : c) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    return {mn.x, mn.y, mx.x, mx.y};
}

UiRoot* Widget::FindRoot() const { return UiRoot::Above(gameObject()); }

void Widget::AppendQuad(const WidgetDrawContext& ctx, WidgetDrawList& out, Vec2 min, Vec2 max, Vec2 uvTopLeft,
                        Vec2 uvBottomRight, const UiImage* image, std::string_view name, Color bottom,
                        Color top) const {
    UiDrawCommand& cmd = out.commands.emplace_back();
    cmd.kind = UiDrawKind::Quad;
    cmd.color = WithAlpha(bottom, ctx);
    cmd.colorTop = WithAlpha(top, ctx);
    cmd.clipped = ctx.clipped;
    cmd.clipRect = ctx.clipRect;
    cmd.depth = depth;
    cmd.corners[0] = ctx.transform.Apply(min);
    cmd.corners[1] = ctx.transform.Apply({min.x, max.y});
    cmd.corners[2] = ctx.transform.Apply(max);
    cmd.corners[3] = ctx.transform.Apply({max.x, min.y});
    // Image v runs downward while canvas y runs upward, so the bottom corners take the v of
    // uvBottomRight.
    cmd.uvs[0] = {uvTopLeft.x, uvBottomRight.y};
    cmd.uvs[1] = uvTopLeft;
    cmd.uvs[2] = {uvBottomRight.x, uvTopLeft.y};
    cmd.uvs[3] = uvBottomRight;
    cmd.image = image;
    cmd.spriteName = name;
}

}  // namespace engine
