/*
 * Appends particle batches to one shared array and empties the frame's lists for reuse.
 */
#include "engine/render/RenderFrame.h"

namespace engine {

void RenderFrame::AddParticles(const Material* material, std::span<const Particle> batch, bool additive) {
    if (batch.empty()) return;
    // Recorded before the insert, while the array's size is still the batch's start: after 30
    // particles, a batch of 20 gets first 30, count 20.
    particleBatches.push_back({material, uint32_t(particles.size()), uint32_t(batch.size()), additive});
    particles.insert(particles.end(), batch.begin(), batch.end());
}

void RenderFrame::Clear() {
    draws.clear();
    particles.clear();
    particleBatches.clear();
    lensFlare.visible = false;
    texts.clear();
    ui.Clear();
    overlayTextures.clear();
    overlayTexts.clear();
}

}  // namespace engine
