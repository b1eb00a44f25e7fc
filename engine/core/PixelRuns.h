// RGBA pixels kept as runs of equal pixels, row by row, with the pixels between runs kept as they
// are: a picture that is mostly clear or flat (a UI page whose copy is on the GPU) takes a
// fraction of its size while nobody reads it, comes back byte for byte, and a row of it can be
// read alone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PixelRuns {
  public:
    PixelRuns() = default;
    // rgba holds width x height pixels, rows from the top; a shorter buffer reads as clear past
    // its end.
    PixelRuns(const std::vector<uint8_t>& rgba, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<uint8_t> Unpacked() const;
    // Writes row y (0 <= y < height) into out, width() pixels.
    void UnpackRow(int y, uint8_t* out) const;
    size_t PackedBytes() const {
        return words_.size() * sizeof(uint32_t) + rowStarts_.size() * sizeof(size_t);
    }

  private:
    // A word with the top bit clear counts the pixels of a run and is followed by its pixel; with
    // the top bit set it counts the pixels that follow it one by one. No run crosses a row.
    std::vector<uint32_t> words_;
    std::vector<size_t> rowStarts_;  // the first word of each row
    int width_ = 0, height_ = 0;
};

}  // namespace engine
