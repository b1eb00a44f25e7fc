/*
 * Holds the picture in one of two forms, plain bytes or packed runs, and moves between them on
 * demand. Constructors and factories all end in the shared-pointer SetPixels, which checks the
 * size and drops any packed runs. Packing and unpacking happen in const methods and leave the
 * version alone, so only SetPixels makes a change visible to renderers.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Clamping first keeps the rounded value within 0..255: 0.5 gives 127.5, stored as 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) {
    SetPixels(width, height, std::move(rgba));
}

Texture::Texture(int width, int height, std::shared_ptr<const std::vector<uint8_t>> rgba) {
    SetPixels(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba)
        throw std::invalid_argument("texture needs a positive size and pixels");
    return std::make_shared<Texture>(width, height,
                                     std::vector<uint8_t>(rgba, rgba + size_t(width) * height * 4));
}

std::shared_ptr<Texture> Texture::Solid(Color c) {
    return std::make_shared<Texture>(
        1, 1, std::vector<uint8_t>{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    SetPixels(width, height, std::make_shared<const std::vector<uint8_t>>(std::move(rgba)));
}

void Texture::SetPixels(int width, int height, std::shared_ptr<const std::vector<uint8_t>> rgba) {
    // Checked before any member is written, so a rejected call leaves the old picture intact.
    if (width <= 0 || height <= 0 || !rgba || rgba->size() != size_t(width) * height * 4)
        throw std::invalid_argument("texture pixels must be width * height * 4 bytes");
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    runs_.reset();
    MarkChanged();
    changes_.NoteWhole(Version());
}

void Texture::SetPixels(std::shared_ptr<const std::vector<uint8_t>> rgba,
                        const std::vector<PixelRect>& changed) {
    if (!rgba || rgba->size() != size_t(width_) * height_ * 4)
        throw std::invalid_argument("changed texture pixels must keep the texture's size");
    pixels_ = std::move(rgba);
    runs_.reset();
    MarkChanged();
    // Noted even when changed is empty, so this version still has an entry.
    changes_.Note(Version(), {});
    for (const PixelRect& area : changed) changes_.Note(Version(), area);
}

// The reference lasts only until the pixels are next packed or replaced, unless another owner
// keeps them.
const std::vector<uint8_t>& Texture::Pixels() const {
    if (!pixels_) {
        pixels_ = std::make_shared<const std::vector<uint8_t>>(runs_->Unpacked());
        runs_.reset();
    }
    return *pixels_;
}

void Texture::PackPixels() const {
    // Already packed: the existing runs stay.
    if (!pixels_) return;
    runs_ = std::make_shared<const PixelRuns>(*pixels_, width_, height_);
    pixels_.reset();
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Four bytes a pixel, row by row: at width 4, (1, 2) starts at byte 36. Reading a packed
    // texture here unpacks all of it.
    const uint8_t* p = &Pixels()[(size_t(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
