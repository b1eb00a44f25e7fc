#include "engine/render/GLMeshPrograms.h"

#include <algorithm>
#include <string>

#include "engine/render/GLShaderSources.h"

namespace engine {

uint32_t MeshVariant::Key() const {
    return uint32_t(lit) | uint32_t(textured) << 1 | uint32_t(masked) << 2 | uint32_t(transparent) << 3 |
           uint32_t(fresnel) << 4 | uint32_t(spot) << 5 | uint32_t(std::clamp(fogMode, 0, 3)) << 6;
}

GLProgram& GLMeshPrograms::Get(const MeshVariant& variant) {
    const uint32_t key = variant.Key();
    std::unique_ptr<GLProgram>& program = programs_[key];
    if (program) return *program;
    const auto define = [](const char* name, int value) {
        return std::string("#define ") + name + " " + std::to_string(value) + "\n";
    };
    const std::string head = "#version 330 core\n" + define("LIT", variant.lit) +
                             define("TEXTURED", variant.textured) + define("MASK", variant.masked) +
                             define("TRANSPARENT", variant.transparent) + define("FRESNEL", variant.fresnel) +
                             define("SPOT", variant.spot) + define("FOG_MODE", std::clamp(variant.fogMode, 0, 3));
    program = std::make_unique<GLProgram>((head + glsl::kMeshVertex).c_str(), (head + glsl::kMeshFragment).c_str(),
                                          "mesh " + std::to_string(key));
    program->Use();
    program->Set("uMainTex", 0);
    program->Set("uMaskTex", 1);
    return *program;
}

}  // namespace engine
