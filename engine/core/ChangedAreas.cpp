#include "engine/core/ChangedAreas.h"

#include <algorithm>

namespace engine {

void ChangedAreas::NoteWhole(uint64_t version) {
    entries_.clear();
    wholeAt_ = latest_ = version;
}

void ChangedAreas::Note(uint64_t version, PixelRect area) {
    latest_ = version;
    if (area.Empty()) return;
    if (entries_.size() == kKept) {
        // A reader that saw less than the forgotten change can no longer be told what it was.
        wholeAt_ = std::max(wholeAt_, entries_.front().version);
        entries_.erase(entries_.begin());
    }
    entries_.push_back({version, area});
}

std::optional<std::vector<PixelRect>> ChangedAreas::Since(uint64_t seen, uint64_t current) const {
    if (seen == current) return std::vector<PixelRect>{};
    if (seen > current || latest_ != current || seen < wholeAt_) return std::nullopt;
    std::vector<PixelRect> areas;
    for (const Entry& e : entries_)
        if (e.version > seen) areas.push_back(e.area);
    return areas;
}

}  // namespace engine
