/*
 * Puts one #define per feature bit in front of the shared shader bodies and compiles the result
 * into a table slot indexed by those same bits. Get marks the slot as used and fills it if empty.
 * DeleteUnused frees the unmarked slots and clears the marks, so a program survives a call only if
 * it was asked for since the one before.
 */
#include "engine/render/GLMeshPrograms.h"

#include <string>

#include "engine/render/GLShaderSources.h"

namespace engine {

namespace {

std::string Defines(uint32_t features) {
    using namespace mesh_feature;
    std::string source = "#version 330 core\n";
    if (features & kMainTexture) source += "#define MAIN_TEXTURE\n";
    if (features & kMaskTexture) source += "#define MASK_TEXTURE\n";
    if (features & kLit) source += "#define LIT\n";
    if (features & kSpot) source += "#define SPOT\n";
    if (features & kFresnel) source += "#define FRESNEL\n";
    static constexpr const char* kFog[] = {"", "#define FOG_LINEAR\n", "#define FOG_EXP\n",
                                           "#define FOG_EXP2\n"};
    // For features 69 = 64 + 4 + 1 (main texture, lit), 69 >> 5 is 2, which picks FOG_EXP.
    source += kFog[(features >> kFogShift) & 3u];
    return source;
}

}  // namespace

GLProgram& GLMeshPrograms::Get(uint32_t features) {
    features &= mesh_feature::kCount - 1;
    used_[features] = true;
    std::unique_ptr<GLProgram>& slot = programs_[features];
    if (!slot) {
        const std::string defines = Defines(features);
        const std::string vertex = defines + glsl::kMeshVertexBody,
                          fragment = defines + glsl::kMeshFragmentBody;
        slot =
            std::make_unique<GLProgram>(vertex.c_str(), fragment.c_str(), "mesh " + std::to_string(features));
        slot->Use();
        slot->Set("uMainTex", 0);
        slot->Set("uMaskTex", 1);
    }
    return *slot;
}

// A reference from Get may dangle after this, so fetch the program again.
void GLMeshPrograms::DeleteUnused() {
    for (uint32_t i = 0; i < mesh_feature::kCount; ++i) {
        if (!used_[i]) programs_[i].reset();
        used_[i] = false;
    }
}

}  // namespace engine
