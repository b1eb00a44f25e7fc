// One frame's layout of a UI root: every active, enabled widget with its canvas transform,
// inherited alpha and clip rectangle, in drawing order (back to front). Order: panels by depth
// (ties: tree order; the root counts as a panel of depth 0), and within a panel its widgets by
// depth (ties: tree order). Widgets wholly outside their clip rectangle are left out: they neither
// draw nor catch touches. Hit testing walks the same order front to back.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"

namespace engine {

class GameObject;
class UiRoot;
class Widget;

struct LaidOutWidget {
    Widget* widget = nullptr;
    int clip = -1;  // index of its clip rectangle, -1 when unclipped
};

class UiLayout {
  public:
    void Build(UiRoot& root);

    // Back to front. Pointers stay valid until the end of the frame (destruction is deferred).
    const std::vector<LaidOutWidget>& widgets() const { return widgets_; }
    const Vec4& clipRect(int index) const { return clips_[static_cast<size_t>(index)]; }
    // The topmost widget that catches touches at the canvas point, or nullptr.
    Widget* HitTest(Vec2 canvasPoint) const;

  private:
    struct Item {
        Widget* widget;
        int clip;
        int order;
    };
    struct Bucket {
        int depth = 0;
        int order = 0;
        std::vector<Item> items;
    };

    void Visit(GameObject& object, const Affine2& parentTransform, float parentAlpha, int clip, size_t bucket,
               bool isRoot);
    size_t NewBucket(int depth);

    UiRoot* root_ = nullptr;
    std::vector<Bucket> buckets_;  // reused frame to frame; the first usedBuckets_ are this frame's
    size_t usedBuckets_ = 0;
    std::vector<size_t> bucketOrder_;
    std::vector<Vec4> clips_;
    std::vector<LaidOutWidget> widgets_;
    int order_ = 0;
};

}  // namespace engine
