// Scene-wide render settings: fog, ambient light and the sky material. Scenes set them when they
// load; they stay until changed.
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

namespace engine {

struct RenderSettings {
    static inline FogParams fog;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    static inline std::shared_ptr<Material> skybox;
    static void Reset() {
        fog = {};
        ambientLight = {0.2f, 0.2f, 0.2f, 1};
        skybox.reset();
    }
};

}  // namespace engine
