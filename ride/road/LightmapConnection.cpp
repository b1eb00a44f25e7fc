/*
 * Copies a lightmap index and scale-offset onto this object's own renderer when Start runs, so
 * sources and stored values have to be set before then.
 */
#include "ride/road/LightmapConnection.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void LightmapConnection::AddRendererConnection(engine::MeshRenderer* renderer) {
    connectedRenderer = engine::Handle<engine::MeshRenderer>(renderer);
}

void LightmapConnection::Start() {
    auto* own = gameObject().GetComponent<engine::MeshRenderer>();
    if (!own) return;
    // With the override switched on, connectedRenderer is not used as a fallback.
    const engine::MeshRenderer* source = useoverrideObject ? overrideObject.Get() : connectedRenderer.Get();
    if (useoverrideObject && !source) return;  // an override that is gone leaves the renderer as it was
    own->lightmapIndex = source ? source->lightmapIndex : lightmapIndex;
    own->lightmapScaleOffset = source ? source->lightmapScaleOffset : lightmapScaleOffset;
}
