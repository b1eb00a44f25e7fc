// A 2D RGBA8 texture built from memory (first row at the top). Pixels stay readable on the
// CPU (a colour picker reads its spectrum picture); renderers upload again after a change.
// Shared by std::shared_ptr between materials and widgets.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ChangedAreas.h"
#include "engine/core/LiveCounter.h"
#include "engine/core/Math.h"
#include "engine/core/PixelRuns.h"
#include "engine/render/RenderResource.h"

namespace engine {

enum class TextureFilter { Nearest, Bilinear };
enum class TextureWrap { Repeat, Clamp };

class Texture : public RenderResource {
  public:
    // rgba holds width * height * 4 bytes; throws std::invalid_argument otherwise.
    Texture(int width, int height, std::vector<uint8_t> rgba);
    // Pixels kept by someone else too (never written through this texture).
    Texture(int width, int height, std::shared_ptr<const std::vector<uint8_t>> rgba);
    static std::shared_ptr<Texture> FromRgba(int width, int height, const uint8_t* rgba);
    // A 1x1 texture of one colour.
    static std::shared_ptr<Texture> Solid(Color color);

    std::string name;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    // For a large picture read on the CPU only now and then (a UI page): once a renderer has made
    // its GPU copy it packs the pixels (PackPixels), and they are unpacked when next read.
    bool packOnceUploaded = false;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Unpacked first when packed.
    const std::vector<uint8_t>& Pixels() const;
    // Keeps the pixels as runs of equal pixels until they are next read; the picture and its
    // version stay, so a const holder (the renderer) may pack them.
    void PackPixels() const;
    // The runs while packed, else nothing: a reader of a few rows reads them from here.
    const std::shared_ptr<const PixelRuns>& PackedPixels() const { return runs_; }
    // Colour at (x, y), clamped to the edges; y counts from the top row.
    Color GetPixel(int x, int y) const;
    // Textures alive in the process.
    static long LiveCount() { return LiveCounter<Texture>::Live(); }
    // Replaces every pixel (same size rule as the constructor).
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    void SetPixels(int width, int height, std::shared_ptr<const std::vector<uint8_t>> rgba);
    // Pixels of the same size that differ from the ones before only inside `changed`, so a
    // renderer refreshes only those parts of its copy.
    void SetPixels(std::shared_ptr<const std::vector<uint8_t>> rgba, const std::vector<PixelRect>& changed);
    // The rectangles changed since a version, or nothing when the whole picture may have.
    std::optional<std::vector<PixelRect>> ChangedSince(uint64_t seen) const {
        return changes_.Since(seen, Version());
    }

  private:
    int width_ = 0, height_ = 0;
    mutable std::shared_ptr<const std::vector<uint8_t>> pixels_;
    mutable std::shared_ptr<const PixelRuns> runs_;  // set while packed (pixels_ is then empty)
    ChangedAreas changes_;
    [[no_unique_address]] LiveCounter<Texture> live_;
};

}  // namespace engine
