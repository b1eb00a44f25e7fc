// Scenery that shares baked light with another renderer: when the scene starts it gives its own
// renderer the lightmap index and scale-offset of an override renderer, of a connected renderer,
// or its stored values, in that order of preference.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class MeshRenderer;
}

class LightmapConnection : public engine::Component {
  public:
    bool useoverrideObject = false;
    engine::Handle<engine::MeshRenderer> overrideObject;
    engine::Handle<engine::MeshRenderer> connectedRenderer;
    int lightmapIndex = -1;
    engine::Vec4 lightmapScaleOffset{1, 1, 0, 0};

    void Start() override;
    // Store values only; Start applies them.
    void AddData(int index, engine::Vec4 scaleOffset) {
        lightmapIndex = index;
        lightmapScaleOffset = scaleOffset;
    }
    void AddRendererConnection(engine::MeshRenderer* renderer);
};
