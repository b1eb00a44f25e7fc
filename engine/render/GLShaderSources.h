// GLSL 3.30 sources of the GL renderer's programs. Internal to the GL renderer.
#pragma once

namespace engine::glsl {

// Meshes: lit (directional, ambient, spot), unlit and transparent, all with fog. Bodies with no
// version line: GLMeshPrograms puts the version and the variant's defines in front.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Full-screen gradient sky from the view direction.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Coloured, textured and glyph quads: UI, overlays, particles, lens flare, 3D text.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

}  // namespace engine::glsl
