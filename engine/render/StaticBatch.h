// Static batching: the meshes under one object that never move on their own (a road part's
// posts, signs, rails and trees) merged into one mesh with one part per distinct material, so
// the whole group costs one draw per material instead of one per prop.
//
// What a caller may rely on: Combine looks at the enabled, visible MeshRenderers under root
// whose objects are active below root (root's own included; root may be inactive still), merges their meshes
// in root's frame, adds one MeshRenderer on a new child "Combined" of root that draws them, and hides the
// originals (visible = false) so they keep their components and data. Moving root moves the batch; moving a
// prop inside it afterwards does not. Materials are grouped by identity (the same shared material), in order
// of first use; renderers whose slots are instances stay apart like any other material.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

struct StaticBatchResult {
    MeshRenderer* renderer = nullptr;  // nullptr when there was nothing to merge
    int mergedRenderers = 0;
    int draws = 0;  // draws of the batch: one per distinct material
};

StaticBatchResult CombineStatic(GameObject& root);

}  // namespace engine
