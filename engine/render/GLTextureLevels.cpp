#include "engine/render/GLTextureLevels.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/MipChain.h"

namespace engine {

namespace {

// A changed block is aligned to 2^this texels of the picture: small enough that a block is little
// more than the change, deep enough that the kept level is a few kilobytes.
constexpr int kMaxBlockLevels = 5;

bool HasTextureStorage() {
    static const bool has = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
    return has;
}

// Times both sizes halve without a remainder, up to kMaxBlockLevels.
int ExactHalvings(int width, int height) {
    int n = 0;
    while (n < kMaxBlockLevels && (width >> n) % 2 == 0 && (height >> n) % 2 == 0) ++n;
    return n;
}

void SubImage(int level, PixelRect area, int stride, const uint8_t* first) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
    glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

void GLTextureLevels::UploadAll(int width, int height, const uint8_t* rgba, bool mipmapped) {
    width_ = width;
    height_ = height;
    levels_ = mipmapped ? MipLevelCount(width, height) : 1;
    keptLevel_ = mipmapped ? ExactHalvings(width, height) : 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const bool storage = mipmapped && HasTextureStorage();
    if (storage) {
        // Storage for every level at once, in the size it ends at.
        glTexStorage2D(GL_TEXTURE_2D, levels_, GL_RGBA8, width, height);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    if (!mipmapped) return;
    if (!storage) {
        for (int level = 1; level < levels_; ++level)
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, MipSize(width, level), MipSize(height, level), 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels_ - 1);
    UploadBelow(0, rgba);
}

void GLTextureLevels::UploadBelow(int level, const uint8_t* rgba) {
    // Two buffers in turn: the first holds the largest level made, the second the next.
    std::vector<uint8_t> buffers[2];
    buffers[0].resize(size_t(MipSize(width_, level + 1)) * size_t(MipSize(height_, level + 1)) * 4);
    buffers[1].resize(size_t(MipSize(width_, level + 2)) * size_t(MipSize(height_, level + 2)) * 4);
    const uint8_t* above = rgba;
    for (int next = level + 1; next < levels_; ++next) {
        uint8_t* made = buffers[(next - level - 1) % 2].data();
        const int w = MipSize(width_, next), h = MipSize(height_, next);
        HalveRgba(above, MipSize(width_, next - 1), MipSize(height_, next - 1), made);
        SubImage(next, {0, 0, w, h}, w, made);
        if (next == keptLevel_) kept_.assign(made, made + size_t(w) * size_t(h) * 4);
        above = made;
    }
}

void GLTextureLevels::UploadBlockLevels(const uint8_t* rgba, PixelRect area) {
    // The block of whole kept-level texels around the area, in the picture's texels.
    const int align = 1 << keptLevel_;
    const int x0 = area.x / align * align, y0 = area.y / align * align;
    const int x1 = std::min(width_, (area.x + area.width + align - 1) / align * align);
    const int y1 = std::min(height_, (area.y + area.height + align - 1) / align * align);
    std::vector<uint8_t> buffers[2];
    const uint8_t* above = rgba + (size_t(y0) * size_t(width_) + size_t(x0)) * 4;
    int aboveStride = width_;
    for (int level = 1; level <= keptLevel_; ++level) {
        const PixelRect block{x0 >> level, y0 >> level, (x1 - x0) >> level, (y1 - y0) >> level};
        std::vector<uint8_t>& made = buffers[level % 2];
        made.resize(size_t(block.width) * size_t(block.height) * 4);
        HalveRgbaBlock(above, aboveStride, made.data(), block.width, block.width, block.height);
        SubImage(level, block, block.width, made.data());
        above = made.data();
        aboveStride = block.width;
    }
    // Into the kept level, which the levels below are made from.
    const int keptWidth = MipSize(width_, keptLevel_);
    const int bx = x0 >> keptLevel_, by = y0 >> keptLevel_, bw = (x1 - x0) >> keptLevel_;
    for (int row = 0; row < (y1 - y0) >> keptLevel_; ++row)
        std::copy_n(above + size_t(row) * size_t(bw) * 4, size_t(bw) * 4,
                    kept_.begin() + (long(by + row) * keptWidth + bx) * 4);
}

void GLTextureLevels::UploadChanged(const uint8_t* rgba, const std::vector<PixelRect>& changed) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    std::vector<PixelRect> areas;
    for (const PixelRect& r : changed)
        if (PixelRect c = r.Within(width_, height_); !c.Empty()) areas.push_back(c);
    if (areas.empty()) return;
    for (const PixelRect& a : areas)
        SubImage(0, a, width_, rgba + (size_t(a.y) * size_t(width_) + size_t(a.x)) * 4);
    if (levels_ == 1) return;
    // Without a level that halves exactly, every level below is made again from the picture.
    if (keptLevel_ == 0) {
        UploadBelow(0, rgba);
        return;
    }
    for (const PixelRect& a : areas) UploadBlockLevels(rgba, a);
    if (keptLevel_ + 1 < levels_) UploadBelow(keptLevel_, kept_.data());
}

}  // namespace engine
