// Which parts of a picture changed between two of its versions, for a reader that keeps a copy
// (a renderer's texture) and would rather refresh those parts than the whole picture. The picture
// notes each change under its new version; a reader asks with the version it last copied.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/PixelRect.h"

namespace engine {

class ChangedAreas {
  public:
    // The picture changed as a whole (a new size, new pixels everywhere) at this version.
    void NoteWhole(uint64_t version);
    // Only this rectangle changed at this version (one version may note several).
    void Note(uint64_t version, PixelRect area);
    // The rectangles changed after `seen` up to the picture's `current` version, or nothing when
    // the whole may have changed: a whole change came since, the notes reach back no further, or
    // the picture changed without a note.
    std::optional<std::vector<PixelRect>> Since(uint64_t seen, uint64_t current) const;

  private:
    // A reader a few frames behind finds its changes here; one further back copies everything.
    static constexpr size_t kKept = 16;
    struct Entry {
        uint64_t version = 0;
        PixelRect area;
    };
    std::vector<Entry> entries_;  // oldest first
    uint64_t wholeAt_ = 0, latest_ = 0;
};

}  // namespace engine
