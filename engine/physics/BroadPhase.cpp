#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool IsFinite(const Aabb& b) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(b.center[i]) || !std::isfinite(b.extents[i])) return false;
    return true;
}
}  // namespace

const std::vector<BoxPair>& BroadPhase::FindPairs(std::span<const Aabb> boxes) {
    spans_.clear();
    pairs_.clear();
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        // A NaN would break the sort's ordering; such a box cannot intersect anything anyway.
        if (!IsFinite(boxes[i])) continue;
        const float reach = std::fabs(boxes[i].extents.z);
        spans_.push_back({boxes[i].center.z - reach, boxes[i].center.z + reach, i});
    }
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
        return a.minZ < b.minZ || (a.minZ == b.minZ && a.index < b.index);
    });
    for (size_t i = 0; i < spans_.size(); ++i) {
        const Span& near = spans_[i];
        // Later spans start at or after this one; once one starts past its end, all do.
        for (size_t j = i + 1; j < spans_.size() && spans_[j].minZ <= near.maxZ; ++j) {
            const uint32_t a = near.index, b = spans_[j].index;
            if (!boxes[a].Intersects(boxes[b])) continue;
            pairs_.push_back(a < b ? BoxPair{a, b} : BoxPair{b, a});
        }
    }
    std::sort(pairs_.begin(), pairs_.end(), [](const BoxPair& x, const BoxPair& y) {
        return x.first < y.first || (x.first == y.first && x.second < y.second);
    });
    return pairs_;
}

}  // namespace engine
