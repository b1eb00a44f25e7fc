#include "engine/ui/UiAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Each sprite sits in a cell with this many pixels around it; the edge pixels are copied into
// the first ring so filtering at a sprite's edge never reads a neighbour.
constexpr int kPadding = 2;
constexpr int kPlaceholderSize = 16;
constexpr int kGrowthRows = 64;

UiAtlas* g_current = nullptr;
}  // namespace

UiAtlas::UiAtlas(int pageWidth)
    : page_(std::max(64, pageWidth), std::max(64, pageWidth) / 4), packer_(page_.width(), kMaxPageHeight) {
    // Once a renderer has the page on the GPU, the page is kept packed until a sprite is added.
    page_.SetPackedOnceShown(true);
    // A magenta and black checker: impossible to mistake for real art.
    std::vector<uint8_t> checker(kPlaceholderSize * kPlaceholderSize * 4);
    for (int y = 0; y < kPlaceholderSize; ++y)
        for (int x = 0; x < kPlaceholderSize; ++x) {
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            uint8_t* p = &checker[static_cast<size_t>(y * kPlaceholderSize + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    int x = 0, y = 0;
    Place(kPlaceholderSize, kPlaceholderSize, x, y);
    sprites_.push_back({"", x, y, kPlaceholderSize, kPlaceholderSize, {}});
    for (int row = 0; row < kPlaceholderSize; ++row)
        std::copy_n(&checker[static_cast<size_t>(row * kPlaceholderSize) * 4], kPlaceholderSize * 4,
                    &page_.pixels()[(static_cast<size_t>(y + row) * page_.width() + x) * 4]);
    page_.Touch();
}

bool UiAtlas::Place(int width, int height, int& x, int& y) {
    const int cellW = width + 2 * kPadding, cellH = height + 2 * kPadding;
    int cellX = 0, cellY = 0;
    if (!packer_.Pack(cellW, cellH, cellX, cellY)) return false;
    // Grown a band of rows at a time rather than doubled: the page (and its copy on the GPU)
    // stays within a band of what the sprites use.
    const int needed = cellY + cellH;
    if (needed > page_.height())
        page_.Resize(page_.width(), (needed + kGrowthRows - 1) / kGrowthRows * kGrowthRows);
    x = cellX + kPadding;
    y = cellY + kPadding;
    return true;
}

bool UiAtlas::Add(const std::string& name, int width, int height, const uint8_t* rgba, SpriteBorder border) {
    if (name.empty() || width <= 0 || height <= 0 || !rgba) return false;
    int x = 0, y = 0;
    // A picture redrawn at its old size goes back into its own cell, so redrawing one again and
    // again does not grow the page.
    const AtlasSprite* old = Find(name);
    if (old && old->width == width && old->height == height) {
        x = old->x;
        y = old->y;
    } else if (!Place(width, height, x, y)) {
        Log::Write("UI atlas: sprite \"" + name + "\" does not fit in the page");
        return false;
    }
    auto& px = page_.pixels();
    const int pageW = page_.width();
    // Copy with a one-pixel ring of repeated edge pixels.
    for (int row = -1; row <= height; ++row) {
        const int srcRow = std::clamp(row, 0, height - 1);
        for (int col = -1; col <= width; ++col) {
            const int srcCol = std::clamp(col, 0, width - 1);
            const uint8_t* src = rgba + (static_cast<size_t>(srcRow) * width + srcCol) * 4;
            uint8_t* dst = &px[(static_cast<size_t>(y + row) * pageW + (x + col)) * 4];
            std::copy_n(src, 4, dst);
        }
    }
    page_.Touch({x - 1, y - 1, width + 2, height + 2});
    AtlasSprite sprite{name, x, y, width, height, border};
    if (auto it = index_.find(name); it != index_.end()) {
        sprites_[it->second] = sprite;
    } else {
        index_.emplace(name, sprites_.size());
        sprites_.push_back(sprite);
    }
    ++serial_;
    return true;
}

bool UiAtlas::Add(const std::string& name, const UiImage& picture, SpriteBorder border) {
    return Add(name, picture.width(), picture.height(), picture.pixels().data(), border);
}

const AtlasSprite* UiAtlas::Find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

const AtlasSprite& UiAtlas::Resolve(std::string_view name) const {
    if (const AtlasSprite* s = Find(name)) return *s;
    // Remembering the name keeps a widget that resolves it repeatedly from filling the log.
    if (reportedMissing_.find(name) == reportedMissing_.end()) {
        reportedMissing_.emplace(name);
        Log::Write("UI atlas: no sprite named \"" + std::string(name) + "\"; showing the placeholder");
    }
    return placeholder();
}

std::vector<std::string> UiAtlas::names() const {
    std::vector<std::string> all;
    // The map is ordered, so the names come out sorted.
    for (auto& [name, i] : index_) all.push_back(name);
    return all;
}

UiAtlas& UiAtlas::Current() {
    // Built on the first call and kept for the rest of the run, so there is an atlas to return
    // even before SetCurrent.
    static UiAtlas builtIn(64);
    return g_current ? *g_current : builtIn;
}

void UiAtlas::SetCurrent(UiAtlas* atlas) { g_current = atlas; }

}  // namespace engine
