// Writing a frame's stream (quads, merged meshes) into a GL buffer. Internal to the GL renderer.
#pragma once
#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

// Writes `bytes` from `data` into the bound buffer at `target`, whose storage only grows: a
// software driver would give a new store fresh pages (and free the old ones) every pass, and
// one that has drawn from a buffer has already read it.
void WriteGrowing(GLenum target, size_t& storage, const void* data, size_t bytes);

}  // namespace engine
