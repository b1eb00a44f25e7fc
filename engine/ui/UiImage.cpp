/*
 * Holds a picture in one of two forms, a shared byte buffer or packed runs, and switches between
 * them on demand. Reads and writes pass through Unpacked, which rebuilds the bytes and drops the
 * runs; writers then take the buffer apart from its other holders. Touch, SetPixel and Resize
 * raise the version first and record the changed area under the new number, which ChangedSince
 * looks up.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Rounds to nearest rather than cutting off, so a byte read as 128 / 255 and written back is 128
// again even when float error lands just below it.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

UiImage::UiImage(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(std::make_shared<std::vector<uint8_t>>(
          static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0)) {}

const std::vector<uint8_t>& UiImage::Unpacked() const {
    if (!pixels_) {
        // A moved-from picture has neither form: it reads as empty.
        pixels_ = runs_ ? std::make_shared<std::vector<uint8_t>>(runs_->Unpacked())
                        : std::make_shared<std::vector<uint8_t>>();
        runs_.reset();
    }
    return *pixels_;
}

void UiImage::KeepPacked(std::shared_ptr<const PixelRuns> runs) const {
    // While another holder shares the bytes, dropping this pointer would free nothing.
    if (!pixels_ || pixels_.use_count() > 1 || !runs || runs->width() != width_ || runs->height() != height_)
        return;
    runs_ = std::move(runs);
    pixels_.reset();
}

std::vector<uint8_t>& UiImage::pixels() {
    Unpacked();
    // A count above one means a copied image or a SharedPixels reader holds this buffer. Unpacked
    // has to run first, as a packed picture has no buffer to copy.
    if (pixels_.use_count() > 1) pixels_ = std::make_shared<std::vector<uint8_t>>(*pixels_);
    return *pixels_;
}

void UiImage::Touch() { changes_.NoteWhole(++version_); }

void UiImage::Touch(PixelRect written) { changes_.Note(++version_, written.Within(width_, height_)); }

Color UiImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Four bytes per pixel, row by row: in a picture 10 wide, (3, 2) starts at (2 * 10 + 3) * 4 =
    // 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    const std::vector<uint8_t>& px = Unpacked();
    return {px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, px[i + 3] / 255.0f};
}

void UiImage::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    std::vector<uint8_t>& px = pixels();
    px[i] = ToByte(c.r);
    px[i + 1] = ToByte(c.g);
    px[i + 2] = ToByte(c.b);
    px[i + 3] = ToByte(c.a);
    changes_.Note(++version_, {x, y, 1, 1});
}

void UiImage::Resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    auto next = std::make_shared<std::vector<uint8_t>>(
        static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    const int w = std::min(width, width_), h = std::min(height, height_);
    // The loop reads pixels_ directly, so it must be filled by now. Going from 4x4 to 6x2 copies
    // two rows of 16 bytes, 16 apart in the old buffer and 24 apart in the new.
    Unpacked();
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels_->begin() + static_cast<long>(y) * width_ * 4, static_cast<size_t>(w) * 4,
                    next->begin() + static_cast<long>(y) * width * 4);
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
    changes_.NoteWhole(++version_);
}

}  // namespace engine
