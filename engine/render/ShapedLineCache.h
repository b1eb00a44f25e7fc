// The lines a font shaped lately, by text and pixel size: the HUD shapes the same few dozen
// labels every frame, and shaping costs far more than looking a line up. A fixed table (a line
// goes in the slot its hash picks, replacing what was there) keeps memory bounded; every slot
// has room for a readout-sized line from the start and keeps what it grew to, so a frame whose
// numbers change allocates nothing.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

class ShapedLineCache {
  public:
    static constexpr size_t kSlots = 512;
    static constexpr size_t kRoomPerSlot = 32;  // characters and glyphs each slot has room for

    ShapedLineCache() {
        for (Slot& slot : slots_) {
            slot.text.reserve(kRoomPerSlot);
            slot.glyphs.reserve(kRoomPerSlot);
        }
    }

    // Copies the line's glyphs into out and returns true when the line at that size is held.
    bool Find(std::string_view line, int pixelSize, std::vector<ShapedGlyph>& out) const {
        const Slot& slot = slots_[SlotOf(line, pixelSize)];
        if (!slot.used || slot.pixelSize != pixelSize || slot.text != line) return false;
        out.assign(slot.glyphs.begin(), slot.glyphs.end());
        return true;
    }

    void Store(std::string_view line, int pixelSize, const std::vector<ShapedGlyph>& glyphs) {
        Slot& slot = slots_[SlotOf(line, pixelSize)];
        slot.used = true;
        slot.pixelSize = pixelSize;
        slot.text.assign(line);
        slot.glyphs.assign(glyphs.begin(), glyphs.end());
    }

  private:
    struct Slot {
        bool used = false;
        int pixelSize = 0;
        std::string text;
        std::vector<ShapedGlyph> glyphs;
    };

    static size_t SlotOf(std::string_view line, int pixelSize) {
        const size_t h =
            std::hash<std::string_view>{}(line) ^ (static_cast<size_t>(pixelSize) * 0x9E3779B97F4A7C15ULL);
        return h % kSlots;
    }

    std::array<Slot, kSlots> slots_;
};

}  // namespace engine
