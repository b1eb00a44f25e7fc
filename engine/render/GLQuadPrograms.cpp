/*
 * Compiles variants of the quad shader from a mask of fill bits and keeps each in the slot of that
 * mask. The constructor makes three, and Get makes others when asked. SetAll writes the transform
 * and atlas scale into the programs that exist and remembers both, so a program made later starts
 * with the same values.
 */
#include "engine/render/GLQuadPrograms.h"

#include <string>

#include "engine/render/GLShaderSources.h"

namespace engine {

GLQuadPrograms::GLQuadPrograms() {
    for (uint32_t fills : {0u, kTextures, kGlyphs}) Make(fills);
}

void GLQuadPrograms::Make(uint32_t fills) {
    std::string defines = "#version 330 core\n";
    if (fills & kTextures) defines += "#define TEXTURE_FILL\n";
    if (fills & kGlyphs) defines += "#define GLYPH_FILL\n";
    if (fills & kOutlines) defines += "#define OUTLINE_FILL\n";
    const std::string vertex = defines + glsl::kQuadVertexBody, fragment = defines + glsl::kQuadFragmentBody;
    auto& p = programs_[fills];
    p = std::make_unique<GLProgram>(vertex.c_str(), fragment.c_str(), "quad " + std::to_string(fills));
    // Uniform writes go to the program in use, so Use comes first; Make leaves its program
    // current.
    p->Use();
    p->Set("uTexture", 0);
    p->Set("uAtlas", 1);
    p->Set("uMvp", mvp_);
    p->Set("uAtlasScale", atlasScale_);
}

GLProgram& GLQuadPrograms::Get(uint32_t fills) {
    fills &= kAllFills;
    if (!programs_[fills]) Make(fills);
    return *programs_[fills];
}

uint32_t GLQuadPrograms::FillBit(QuadFill fill) {
    switch (fill) {
        case QuadFill::Color:
            return 0;
        case QuadFill::Texture:
            return kTextures;
        case QuadFill::Glyph:
            return kGlyphs;
        case QuadFill::GlyphOutline:
            return kOutlines;
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

void GLQuadPrograms::SetAll(const Mat4& mvp, Vec2 atlasScale) {
    mvp_ = mvp;
    atlasScale_ = atlasScale;
    for (auto& p : programs_) {
        if (!p) continue;
        p->Use();
        p->Set("uMvp", mvp);
        p->Set("uAtlasScale", atlasScale);
    }
}

}  // namespace engine
