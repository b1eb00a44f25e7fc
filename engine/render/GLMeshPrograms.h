// The mesh programs, one for each mix of what a draw needs (lit or not, textures, alpha, rim
// light, spot light, fog mode), each built from the mesh shaders the first time a draw asks for
// it. Internal to the GL renderer.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/GLProgram.h"

namespace engine {

struct MeshVariant {
    bool lit = true;
    bool textured = false;     // a main texture
    bool masked = false;       // a transparency map
    bool transparent = false;  // blended by alpha
    bool fresnel = false;
    bool spot = false;  // the spot light is on and the mesh is lit
    int fogMode = 0;    // 0 off, 1 linear, 2 exponential, 3 exponential squared

    uint32_t Key() const;
};

class GLMeshPrograms {
  public:
    static constexpr size_t kVariants = 256;

    // The variant's program, built now when no draw has asked for it before.
    GLProgram& Get(const MeshVariant& variant);

  private:
    std::array<std::unique_ptr<GLProgram>, kVariants> programs_;
};

}  // namespace engine
