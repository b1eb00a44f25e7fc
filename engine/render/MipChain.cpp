#include "engine/render/MipChain.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// The texels of the level above that one new texel reads along one axis, and their weights.
struct Taps {
    int first = 0, count = 1;
    std::array<uint32_t, 3> weight{1, 0, 0};
    uint32_t total = 1;
};

Taps TapsAt(int size, int i) {
    if (size == 1) return {};
    if (size % 2 == 0) return {2 * i, 2, {1, 1, 0}, 2};
    const uint32_t n = uint32_t(size / 2), u = uint32_t(i);
    return {2 * i, 3, {n - u, n, u + 1}, 2 * n + 1};
}

}  // namespace

int MipLevelCount(int width, int height) {
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
    return levels;
}

void HalveRgbaBlock(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int width, int height) {
    // Each row's pair first, then the two rows, each mean rounded half up: the order the software
    // rasteriser's own mipmaps take, so a texture looks as it did when it made them. Four channels
    // at once: per byte, (a + b + 1) / 2 is (a | b) - ((a ^ b) >> 1), the shift kept within bytes.
    auto meanUp = [](uint32_t a, uint32_t b) { return (a | b) - (((a ^ b) & 0xFEFEFEFEu) >> 1); };
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = src + size_t(2 * y) * size_t(srcStride) * 4;
        const uint8_t* b = a + size_t(srcStride) * 4;
        uint8_t* out = dst + size_t(y) * size_t(dstStride) * 4;
        for (int x = 0; x < width; ++x) {
            uint32_t t[2], u[2];
            std::memcpy(t, a + size_t(x) * 8, 8);
            std::memcpy(u, b + size_t(x) * 8, 8);
            const uint32_t mean = meanUp(meanUp(t[0], t[1]), meanUp(u[0], u[1]));
            std::memcpy(out + size_t(x) * 4, &mean, 4);
        }
    }
}

void HalveRgba(const uint8_t* src, int width, int height, uint8_t* dst) {
    const int w = MipSize(width, 1), h = MipSize(height, 1);
    if (width % 2 == 0 && height % 2 == 0) {
        HalveRgbaBlock(src, width, dst, w, w, h);
        return;
    }
    std::vector<Taps> columns(size_t(w), Taps{});
    for (int x = 0; x < w; ++x) columns[size_t(x)] = TapsAt(width, x);
    for (int y = 0; y < h; ++y) {
        const Taps rows = TapsAt(height, y);
        for (int x = 0; x < w; ++x) {
            const Taps& cols = columns[size_t(x)];
            // At most 255 * (2n + 1)^2 with n below 2^15: well inside 64 bits.
            const uint64_t total = uint64_t(rows.total) * cols.total;
            for (int c = 0; c < 4; ++c) {
                uint64_t sum = 0;
                for (int j = 0; j < rows.count; ++j) {
                    const uint8_t* row = src + size_t(rows.first + j) * size_t(width) * 4;
                    uint64_t across = 0;
                    for (int k = 0; k < cols.count; ++k)
                        across +=
                            uint64_t(cols.weight[size_t(k)]) * row[size_t(cols.first + k) * 4 + size_t(c)];
                    sum += across * rows.weight[size_t(j)];
                }
                dst[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(c)] = uint8_t((sum + total / 2) / total);
            }
        }
    }
}

}  // namespace engine
