// An RGBA8 picture in memory (first row at the top): what a renderer reads back, and what a
// screenshot writes as PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    bool Empty() const { return width <= 0 || height <= 0; }
    // Colour of a pixel (x from the left, y from the top); the point must be inside.
    Color Pixel(int x, int y) const;
};

// Writes img as a PNG file; false when it is empty or cannot be written (errno then says why).
bool SavePng(const Image& img, const std::string& path);

}  // namespace engine
