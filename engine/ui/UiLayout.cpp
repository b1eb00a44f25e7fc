/*
 * Flattens the object tree under a root into one back-to-front list. Visit walks the tree, handing
 * transform, alpha, clip and bucket down to the children and dropping widgets into buckets, one
 * for the root and one for each further panel. Build then sorts the buckets, sorts the widgets
 * inside each and joins them. HitTest reads that list and the clip rectangles from the last Build.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

bool Inside(const Vec4& r, Vec2 p) { return p.x >= r.x && p.x <= r.z && p.y >= r.y && p.y <= r.w; }

bool Overlaps(const Vec4& a, const Vec4& b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }

}  // namespace

size_t UiLayout::NewBucket(int depth) {
    // Callers get an index, not a reference, because growing the vector here may move the buckets.
    // Clearing the items keeps their storage for the next frame.
    if (usedBuckets_ == buckets_.size()) buckets_.emplace_back();
    Bucket& b = buckets_[usedBuckets_];
    b.depth = depth;
    b.order = order_++;
    b.items.clear();
    return usedBuckets_++;
}

void UiLayout::Build(UiRoot& root) {
    root_ = &root;
    usedBuckets_ = 0;
    order_ = 0;
    clips_.clear();
    widgets_.clear();
    const size_t rootBucket = NewBucket(0);
    // The root's own transform is left out: it places the canvas in the world, while everything
    // here is measured on the canvas.
    Visit(root.gameObject(), Affine2{}, 1.0f, -1, rootBucket, true);

    bucketOrder_.clear();
    for (size_t i = 0; i < usedBuckets_; ++i) bucketOrder_.push_back(i);
    std::sort(bucketOrder_.begin(), bucketOrder_.end(), [&](size_t a, size_t b) {
        const Bucket &x = buckets_[a], &y = buckets_[b];
        // std::sort does not keep equal elements in place, so the running order number settles
        // ties. Buckets compete across the whole tree: a panel of depth -1 nested in one of depth
        // 5 still draws behind it.
        return x.depth != y.depth ? x.depth < y.depth : x.order < y.order;
    });
    for (size_t bi : bucketOrder_) {
        auto& items = buckets_[bi].items;
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.widget->depth != b.widget->depth ? a.widget->depth < b.widget->depth : a.order < b.order;
        });
        for (const Item& it : items) widgets_.push_back({it.widget, it.clip});
    }
}

void UiLayout::Visit(GameObject& object, const Affine2& parentTransform, float parentAlpha, int clip,
                     size_t bucket, bool isRoot) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.activeSelf() || object.isDestroyRequested()) return;
    const auto& components = object.components();

    // Anchors place the object before its transform is read.
    for (const auto& c : components)
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->isActiveAndEnabled())
            w->ApplyAnchorIfDue(*root_);

    const Affine2 transform = isRoot ? Affine2{} : parentTransform * Affine2::FromLocal(object.transform());
    float alpha = parentAlpha;

    for (const auto& c : components) {
        auto* panel = dynamic_cast<Panel*>(c.get());
        if (!panel || !panel->isActiveAndEnabled()) continue;
        alpha *= panel->alpha;
        // A panel of depth 0 on the root itself shares the bucket Build opened. The parameter is
        // this call's own copy, so the new bucket reaches the children but not the siblings.
        if (!isRoot || panel->depth != 0) bucket = NewBucket(panel->depth);
        if (panel->clipping) {
            const Vec4 r = panel->ClipRect();
            const Vec2 corners[4] = {transform.Apply({r.x, r.y}), transform.Apply({r.x, r.w}),
                                     transform.Apply({r.z, r.w}), transform.Apply({r.z, r.y})};
            // Clip rectangles stay aligned to the canvas axes, so a turned panel clips to the box
            // around its corners: a 100 x 100 panel turned by 45 degrees clips to about 141 x 141.
            Vec2 mn = corners[0], mx = corners[0];
            for (const Vec2& p : corners) {
                mn = glm::min(mn, p);
                mx = glm::max(mx, p);
            }
            Vec4 rect{mn.x, mn.y, mx.x, mx.y};
            // Nested clips narrow each other: 0 to 100 inside an outer 40 to 200 leaves 40 to 100.
            if (clip >= 0) {
                const Vec4& outer = clips_[static_cast<size_t>(clip)];
                rect = {std::max(rect.x, outer.x), std::max(rect.y, outer.y), std::min(rect.z, outer.z),
                        std::min(rect.w, outer.w)};
            }
            clips_.push_back(rect);
            clip = static_cast<int>(clips_.size()) - 1;
        }
        break;  // one panel per object
    }

    float childAlpha = alpha;
    bool firstWidget = true;
    for (const auto& c : components) {
        auto* w = dynamic_cast<Widget*>(c.get());
        if (!w || !w->isActiveAndEnabled()) continue;
        w->PrepareLayout();
        // Stored before the clip test, so a widget left out of the list still carries this frame's
        // transform and alpha.
        w->canvasTransform_ = transform;
        w->inheritedAlpha_ = alpha;
        // Only the object's first active widget fades the children, and its own colour is not part
        // of what it inherits. With a panel alpha of 0.5 and a widget alpha of 0.5, the widget
        // inherits 0.5 and the children 0.25.
        if (firstWidget) childAlpha = alpha * w->color.a;
        firstWidget = false;
        // Skips this widget alone; the children are still visited, as they may reach into the
        // clip.
        if (clip >= 0 && !Overlaps(w->CanvasBounds(), clips_[static_cast<size_t>(clip)])) continue;
        buckets_[bucket].items.push_back({w, clip, order_++});
    }

    // Index loop over a count taken now: children are not added during layout, but stay safe.
    const auto& children = object.children();
    for (size_t i = 0; i < children.size(); ++i)
        Visit(*children[i], transform, childAlpha, clip, bucket, false);
}

Widget* UiLayout::HitTest(Vec2 p) const {
    for (size_t i = widgets_.size(); i-- > 0;) {
        const LaidOutWidget& e = widgets_[i];
        Widget* w = e.widget;
        if (!w->catchesTouches) continue;
        if (e.clip >= 0 && !Inside(clips_[static_cast<size_t>(e.clip)], p)) continue;
        // A flattened transform has no inverse, so the point could not be brought into the
        // widget's space.
        if (w->canvasTransform().IsDegenerate()) continue;
        if (w->ContainsLocalPoint(w->CanvasToLocal(p))) return w;
    }
    return nullptr;
}

}  // namespace engine
