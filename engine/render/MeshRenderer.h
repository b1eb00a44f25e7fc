// Draws a mesh with a material at its object's transform. Materials are shared by reference: a
// change to one reaches every renderer that uses it.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool visible = true;  // false hides it without disabling the component
};

}  // namespace engine
