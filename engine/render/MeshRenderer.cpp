/*
 * Keeps a list of material slots and, beside it, plain pointers to the copies this renderer made
 * itself. Changes that replace slots go through SetSharedMaterials, which drops pointers no longer
 * in a slot; MaterialInstance makes the copies and records them. A slot therefore counts as an own
 * copy exactly when its pointer is in own_.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots_ = std::move(materials);
    // Only copies still in a slot stay this renderer's own, so a pointer here is always alive.
    std::erase_if(own_, [this](const Material* m) {
        return std::none_of(slots_.begin(), slots_.end(), [m](const auto& s) { return s.get() == m; });
    });
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return slots_.empty() ? none : slots_[0];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Works on a copy of the list, so the other slots keep their materials and their instances
    // stay in own_.
    auto list = slots_;
    if (list.empty())
        list.push_back(std::move(material));
    else
        list[0] = std::move(material);
    SetSharedMaterials(std::move(list));
}

bool MeshRenderer::IsInstance(size_t slot) const {
    return slot < slots_.size() && slots_[slot] &&
           std::find(own_.begin(), own_.end(), slots_[slot].get()) != own_.end();
}

Material* MeshRenderer::MaterialInstance(size_t slot) {
    if (slot >= slots_.size() || !slots_[slot]) return nullptr;
    if (!IsInstance(slot)) {
        // Filling the slot and recording the copy belong together: an unrecorded copy would be
        // cloned again on the next call.
        slots_[slot] = slots_[slot]->Instantiate();
        own_.push_back(slots_[slot].get());
    }
    return slots_[slot].get();
}

std::vector<std::shared_ptr<Material>> MeshRenderer::materials() {
    for (size_t i = 0; i < slots_.size(); ++i) MaterialInstance(i);
    return slots_;
}

int MeshRenderer::SwapMaterials(std::string_view namePart, const std::shared_ptr<Material>& replacement) {
    if (namePart.empty() || !replacement) return 0;
    auto list = slots_;
    int changed = 0;
    for (auto& slot : list) {
        // A slot already holding the replacement is not counted, so repeating a swap returns 0.
        if (slot && slot != replacement && slot->NameContains(namePart)) {
            slot = replacement;
            ++changed;
        }
    }
    if (changed) SetSharedMaterials(std::move(list));
    return changed;
}

}  // namespace engine
