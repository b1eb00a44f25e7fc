// GLSL 3.30 sources of the GL renderer's programs. Internal to the GL renderer.
#pragma once

namespace engine::glsl {

// Meshes: lit (directional, ambient, spot), unlit and transparent, all with fog. The bodies have
// no #version line: they are compiled with the defines MAIN_TEXTURE, MASK_TEXTURE, LIT, SPOT,
// FRESNEL and one of FOG_LINEAR, FOG_EXP, FOG_EXP2 for the features a draw uses; uOpaqueAlpha
// says whether the alpha is the colour's.
extern const char* const kMeshVertexBody;
extern const char* const kMeshFragmentBody;
// Full-screen gradient sky from the view direction.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Coloured, textured and glyph quads: UI, overlays, particles, lens flare, 3D text. Bodies with
// no #version line, compiled with TEXTURE_FILL and GLYPH_FILL as a run needs.
extern const char* const kQuadVertexBody;
extern const char* const kQuadFragmentBody;

}  // namespace engine::glsl
