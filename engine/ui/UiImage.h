// RGBA pixels the UI shows: the atlas page and the pictures of texture widgets. Rows run from the
// top of the picture down; the renderer uploads the image again whenever its version changes.
// Copies share their pixels until one of them is written (the renderer's copy of the atlas page
// costs no second page). A picture whose copy lives on the GPU may be packed into runs of equal
// pixels while nobody reads it (the atlas page through a ride); any read or write unpacks it first.
// Not for two threads at once.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ChangedAreas.h"
#include "engine/core/LiveCounter.h"
#include "engine/core/Math.h"
#include "engine/core/PixelRuns.h"

namespace engine {

class UiImage {
  public:
    UiImage() = default;
    UiImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return Unpacked(); }
    // For writing: the image's own pixels from here on (taken apart from any copy first).
    std::vector<uint8_t>& pixels();
    // The pixels as they are now, for a reader that keeps them: later writes to the image leave
    // them as they were.
    std::shared_ptr<const std::vector<uint8_t>> SharedPixels() const {
        Unpacked();
        return pixels_;
    }

    // Whether a renderer that has the picture on the GPU may drop its own copy of the pixels and
    // have the picture packed (for a picture read back on the CPU only now and then).
    void SetPackedOnceShown(bool packed) { packedOnceShown_ = packed; }
    bool packedOnceShown() const { return packedOnceShown_; }
    // Keeps the pixels as these runs of the very same pixels (what a texture made from them
    // packed them into) until they are next read or written; neither the picture nor its version
    // changes. Does nothing while a reader still shares the pixels, or for runs of another size.
    void KeepPacked(std::shared_ptr<const PixelRuns> runs) const;
    bool packed() const { return !pixels_; }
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
    // The pixels, unpacked first when packed: which of the two forms is kept is no change to the
    // picture, so a const reader may switch it.
    const std::vector<uint8_t>& Unpacked() const;

    int width_ = 0, height_ = 0;
    mutable std::shared_ptr<std::vector<uint8_t>> pixels_ = std::make_shared<std::vector<uint8_t>>();
    mutable std::shared_ptr<const PixelRuns> runs_;  // set while packed (pixels_ is then empty)
    bool packedOnceShown_ = false;
    uint64_t version_ = 1;
    ChangedAreas changes_;
    [[no_unique_address]] LiveCounter<UiImage> live_;
};

}  // namespace engine
