/*
 * Merges the meshes under an object into one, with a part per distinct material. Each source part
 * is moved into root's space and added to the builder part of its material, whose index is that
 * material's place in the list later given to the new renderer. The originals are hidden only once
 * the combined mesh exists.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>

#include "engine/render/MeshKit.h"

namespace engine {

namespace {
// Active between root and the object; root itself may still be inactive (a part being built).
bool ActiveBelow(const GameObject& o, const GameObject& root) {
    // Stops before testing root.
    for (const GameObject* p = &o; p && p != &root; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}
}  // namespace

StaticBatchResult CombineStatic(GameObject& root) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    // Cancels root's own placement: unrotated and unscaled, a root at x = 10 and a prop at x = 12
    // give a place of x = 2.
    const Mat4 toRoot = glm::inverse(root.transform().localToWorldMatrix());

    std::vector<std::shared_ptr<Material>> materials;
    MeshBuilder builder;
    std::vector<MeshRenderer*> merged;
    for (MeshRenderer* r : renderers) {
        const auto& slots = r->sharedMaterials();
        if (!r->enabled() || !ActiveBelow(r->gameObject(), root) || !r->visible || !r->mesh || slots.empty())
            continue;
        const Mat4 place = toRoot * r->gameObject().transform().localToWorldMatrix();
        const MeshData& data = r->mesh->Data();
        for (size_t i = 0; i < r->mesh->PartCount(); ++i) {
            const auto& material = slots[std::min(i, slots.size() - 1)];
            const MeshPart part = r->mesh->Part(i);
            if (!material || part.indexCount == 0) continue;
            auto it = std::find(materials.begin(), materials.end(), material);
            if (it == materials.end()) it = materials.insert(materials.end(), material);
            // Only this part's triangles, keeping every vertex (unused ones cost no draw).
            MeshData piece;
            piece.positions = data.positions;
            piece.normals = data.normals;
            piece.uvs = data.uvs;
            piece.colors = data.colors;
            // Indices stay valid unchanged because all the vertices were copied. A part with
            // firstIndex 6 and indexCount 3 takes entries 6, 7 and 8.
            piece.indices.assign(data.indices.begin() + part.firstIndex,
                                 data.indices.begin() + part.firstIndex + part.indexCount);
            builder.Part(int(it - materials.begin())).Add(piece, place, {}, true);
        }
        merged.push_back(r);
    }
    // Leaves root without an empty child and the originals visible.
    if (builder.Empty()) return {};
    GameObject* combined = root.AddChild("Combined");
    auto* renderer = combined->AddComponent<MeshRenderer>();
    renderer->mesh = builder.Build(root.name + " (Combined)");
    renderer->SetSharedMaterials(materials);
    for (MeshRenderer* r : merged) r->visible = false;
    return {renderer, int(merged.size()), int(materials.size())};
}

}  // namespace engine
