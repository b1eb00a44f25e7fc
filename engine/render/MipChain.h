// Mipmap levels made on the CPU, so a texture's whole chain is uploaded with it and no driver
// pass has to make them. Each level halves the one above, its sizes rounded down and never below
// 1. A new texel is the mean of the 2x2 texels under it (the two of each row, then the two rows,
// each rounded half up); along an odd size (2n + 1 texels into n) it spans three, weighted by how
// much of each its footprint covers (n - i, n, i + 1 over 2n + 1), so every texel of the level
// above counts as much as the others.
#pragma once
#include <cstdint>

namespace engine {

// Levels of a full chain down to 1 x 1.
int MipLevelCount(int width, int height);
// A size at a level below the top one (level 0).
inline int MipSize(int size, int level) { return size >> level > 0 ? size >> level : 1; }

// Writes the whole level below an RGBA picture of width x height into dst
// (MipSize(width, 1) x MipSize(height, 1) texels).
void HalveRgba(const uint8_t* src, int width, int height, uint8_t* dst);

// The even case on a block: dst gets width x height texels, each the mean of the 2x2 texels under
// it in src. Strides count texels per row.
void HalveRgbaBlock(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int width, int height);

}  // namespace engine
