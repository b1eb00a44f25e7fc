// RGBA pixels the UI shows: the atlas page and the pictures of texture widgets. Rows run from the
// top of the picture down; the renderer uploads the image again whenever its version changes.
// Copies share their pixels until one of them is written (the renderer's copy of the atlas page
// costs no second page).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ChangedAreas.h"
#include "engine/core/LiveCounter.h"
#include "engine/core/Math.h"

namespace engine {

class UiImage {
  public:
    UiImage() = default;
    UiImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return *pixels_; }
    // For writing: the image's own pixels from here on (taken apart from any copy first).
    std::vector<uint8_t>& pixels();
    // The pixels as they are now, for a reader that keeps them: later writes to the image leave
    // them as they were.
    std::shared_ptr<const std::vector<uint8_t>> SharedPixels() const { return pixels_; }
    // Bumped by every change made through this class; call Touch after writing pixels() directly,
    // with the rectangle written when it is not the whole picture.
    uint64_t version() const { return version_; }
    void Touch();
    void Touch(PixelRect written);
    // The rectangles changed since a version, or nothing when the whole picture may have.
    std::optional<std::vector<PixelRect>> ChangedSince(uint64_t seen) const {
        return changes_.Since(seen, version_);
    }

    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Grows or shrinks the picture; kept pixels stay where they were, new ones are transparent.
    void Resize(int width, int height);
    // Images alive in the process (a copy counts as one).
    static long LiveCount() { return LiveCounter<UiImage>::Live(); }

  private:
    int width_ = 0, height_ = 0;
    std::shared_ptr<std::vector<uint8_t>> pixels_ = std::make_shared<std::vector<uint8_t>>();
    uint64_t version_ = 1;
    ChangedAreas changes_;
    [[no_unique_address]] LiveCounter<UiImage> live_;
};

}  // namespace engine
