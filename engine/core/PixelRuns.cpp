/*
 * Packs RGBA rows into one stream of 32-bit words and expands them again. The constructor writes
 * each row as runs and stretches of single pixels and notes where the row starts. UnpackRow walks
 * the words from that start up to the next row's, and Unpacked calls it for each row in turn.
 */
#include "engine/core/PixelRuns.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr uint32_t kSingles = 0x80000000u;

uint32_t PixelAt(const uint8_t* row, size_t i) {
    uint32_t p = 0;
    // Copied rather than cast, because a byte buffer need not be aligned for uint32_t; the bytes
    // keep their memory order, so copying the word back out restores them.
    std::memcpy(&p, row + i * 4, 4);
    return p;
}
}  // namespace

PixelRuns::PixelRuns(const std::vector<uint8_t>& rgba, int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    const size_t n = size_t(width_);
    std::vector<uint8_t> clearRow(n * 4, 0);
    rowStarts_.reserve(size_t(height_));
    for (int y = 0; y < height_; ++y) {
        rowStarts_.push_back(words_.size());
        const size_t offset = size_t(y) * n * 4;
        const uint8_t* row = offset + n * 4 <= rgba.size() ? rgba.data() + offset : clearRow.data();
        size_t i = 0;
        while (i < n) {
            const uint32_t first = PixelAt(row, i);
            size_t end = i + 1;
            while (end < n && PixelAt(row, end) == first) ++end;
            if (end - i >= 2) {
                words_.push_back(uint32_t(end - i));
                words_.push_back(first);
                i = end;
                continue;
            }
            // Single pixels up to where a run of two or more begins.
            while (end < n && !(end + 1 < n && PixelAt(row, end) == PixelAt(row, end + 1))) ++end;
            // The row A A B C C C packs as 2, A, kSingles | 1, B, 3, C: B stops counting as soon
            // as the pair of Cs begins.
            words_.push_back(kSingles | uint32_t(end - i));
            for (size_t k = i; k < end; ++k) words_.push_back(PixelAt(row, k));
            i = end;
        }
    }
    words_.shrink_to_fit();
}

void PixelRuns::UnpackRow(int y, uint8_t* out) const {
    // The last row has no successor in rowStarts_, so it ends with the stream.
    const size_t end = y + 1 < height_ ? rowStarts_[size_t(y) + 1] : words_.size();
    for (size_t w = rowStarts_[size_t(y)]; w < end;) {
        const uint32_t head = words_[w++];
        const size_t count = head & ~kSingles;
        if (head & kSingles) {
            std::memcpy(out, &words_[w], count * 4);
            w += count;
        } else {
            const uint32_t value = words_[w++];
            for (size_t k = 0; k < count; ++k) std::memcpy(out + k * 4, &value, 4);
        }
        out += count * 4;
    }
}

std::vector<uint8_t> PixelRuns::Unpacked() const {
    std::vector<uint8_t> rgba(size_t(width_) * size_t(height_) * 4);
    for (int y = 0; y < height_; ++y) UnpackRow(y, rgba.data() + size_t(y) * size_t(width_) * 4);
    return rgba;
}

}  // namespace engine
