// Scene-wide render settings: fog, ambient light and the sky material. They belong to a scene:
// each scene's builder starts from the defaults, and what it sets (while the scene is built, in
// the background too) is kept with that scene and applied when the scene is switched to, so one
// scene's look never leaks into the next. While a scene is shown its components change the
// statics directly.
#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

namespace engine {

struct RenderSettingsValues {
    FogParams fog;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    std::shared_ptr<Material> skybox;
};

struct RenderSettings {
    static inline FogParams fog;
    static inline Color ambientLight = RenderSettingsValues{}.ambientLight;
    static inline std::shared_ptr<Material> skybox;

    static RenderSettingsValues Capture() { return {fog, ambientLight, skybox}; }
    static void Apply(const RenderSettingsValues& v) {
        fog = v.fog;
        ambientLight = v.ambientLight;
        skybox = v.skybox;
    }
    static void Reset() { Apply({}); }
};

}  // namespace engine
