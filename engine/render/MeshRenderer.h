// Draws a mesh at its object's transform with a list of material slots: slot i draws part i of
// the mesh (a mesh part without a slot of its own uses the last slot; a null slot draws nothing).
//
// Shared and own materials. The slots hold materials by reference, usually assets shared by
// many objects: a change to a shared material reaches all of them. material() and materials()
// instead give this renderer its own copy of a slot, made on first use ("copy on first write")
// and kept until the slot is set again, so a change made through them stays on this object and
// dies with it; the asset, the other objects and the next ride never see it.
//
// Far detail: with a farMesh, the renderer draws it instead of mesh while its object is farther
// than farDistance from the camera (a wheel with fewer steps round, where a few pixels show it).
// The far mesh keeps the same parts and slots. farFromAncestor measures that distance from an
// ancestor's position instead (1: the parent), so the pieces of one model switch together.
// Without a farMesh, farParts can give the far form inside mesh itself: beyond farDistance only
// those runs of its indices are drawn, one per slot (a road part's first triangles, its small
// things left out), and the far form costs no copy of the vertices.
//
// Swaps by name: SwapMaterials puts a replacement into every slot whose material's name contains
// a given name; an instance's name carries its asset's name, so asset and instance match alike.
#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Mesh> farMesh;  // nullptr: mesh at every distance
    float farDistance = 0;
    std::vector<MeshPart> farParts;  // used only without a farMesh; empty: mesh at every distance
    int farFromAncestor = 0;         // 0: this object; past the top, the topmost
    bool visible = true;             // false hides it without disabling the component
    // Baked-light placement that scenery copies between renderers; this renderer draws no
    // lightmaps, so they only carry the values.
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    // What each slot draws with (assets or this renderer's instances), without copying.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0; nullptr when there are no slots.
    const std::shared_ptr<Material>& sharedMaterial() const;
    // Sets slot 0 (making it when there are no slots), leaving the other slots.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of slot 0 (made on first use); nullptr when the slot is empty.
    Material* material() { return MaterialInstance(0); }
    // This renderer's own copy of a slot (made on first use); nullptr when it is empty or past the end.
    Material* MaterialInstance(size_t slot);
    // Every slot as this renderer's own copy (made as needed): change them, or change the list
    // and give it back with SetMaterials.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> list) { SetSharedMaterials(std::move(list)); }
    // True when the slot holds a copy this renderer made.
    bool IsInstance(size_t slot) const;

    // Puts replacement into every slot whose material's name contains namePart and returns how
    // many changed. An empty namePart or a null replacement changes nothing.
    int SwapMaterials(std::string_view namePart, const std::shared_ptr<Material>& replacement);

  private:
    std::vector<std::shared_ptr<Material>> slots_;
    // The copies this renderer made that are still in a slot.
    std::vector<const Material*> own_;
};

}  // namespace engine
