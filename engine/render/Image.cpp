#include "engine/render/Image.h"

#include <stb/stb_image_write.h>

namespace engine {

Color Image::Pixel(int x, int y) const {
    const size_t i = (size_t(y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

bool SavePng(const Image& img, const std::string& path) {
    // The caller tells the user; errno says why the file could not be opened.
    if (img.Empty() || img.rgba.size() != size_t(img.width) * img.height * 4) return false;
    return stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4) != 0;
}

}  // namespace engine
