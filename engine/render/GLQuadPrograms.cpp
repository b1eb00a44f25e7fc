#include "engine/render/GLQuadPrograms.h"

#include <string>

#include "engine/render/GLShaderSources.h"

namespace engine {

GLQuadPrograms::GLQuadPrograms() {
    for (uint32_t fills = 0; fills < programs_.size(); ++fills) {
        std::string defines = "#version 330 core\n";
        if (fills & kTextures) defines += "#define TEXTURE_FILL\n";
        if (fills & kGlyphs) defines += "#define GLYPH_FILL\n";
        const std::string vertex = defines + glsl::kQuadVertexBody,
                          fragment = defines + glsl::kQuadFragmentBody;
        auto& p = programs_[fills];
        p = std::make_unique<GLProgram>(vertex.c_str(), fragment.c_str(), "quad " + std::to_string(fills));
        p->Use();
        p->Set("uTexture", 0);
        p->Set("uAtlas", 1);
    }
}

uint32_t GLQuadPrograms::FillBit(QuadFill fill) {
    return fill == QuadFill::Texture ? kTextures : fill == QuadFill::Glyph ? kGlyphs : 0;
}

void GLQuadPrograms::SetAll(const Mat4& mvp, Vec2 atlasScale) {
    for (auto& p : programs_) {
        p->Use();
        p->Set("uMvp", mvp);
        p->Set("uAtlasScale", atlasScale);
    }
}

}  // namespace engine
