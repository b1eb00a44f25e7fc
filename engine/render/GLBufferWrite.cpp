/*
 * Copies bytes to the start of the bound buffer, enlarging its store first when they don't fit.
 */
#include "engine/render/GLBufferWrite.h"

#include <algorithm>
#include <cstring>

namespace engine {

void WriteGrowing(GLenum target, size_t& storage, const void* data, size_t bytes) {
    if (bytes > storage) {
        // At least doubling makes regrowth rare: from 1000, a request for 1200 gives 2000.
        storage = std::max(bytes, storage * 2);
        glBufferData(target, GLsizeiptr(storage), nullptr, GL_STREAM_DRAW);
    }
    if (bytes == 0) return;
    void* store =
        glMapBufferRange(target, 0, GLsizeiptr(bytes), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (store) {
        std::memcpy(store, data, bytes);
        glUnmapBuffer(target);
    } else {
        glBufferSubData(target, 0, GLsizeiptr(bytes), data);
    }
}

}  // namespace engine
