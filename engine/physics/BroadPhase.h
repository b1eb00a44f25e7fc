// The cheap first pass of the trigger search: sorts the volumes' world boxes by their near end
// along z (the road's length) and sweeps once, so only boxes that share a stretch of road are
// compared. A ride spreads its volumes along z, so most pairs never meet.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace engine {

struct BoxPair {
    uint32_t first;   // the lower index
    uint32_t second;  // the higher index
    friend bool operator==(const BoxPair&, const BoxPair&) = default;
};

class BroadPhase {
  public:
    // Every pair of boxes whose bounds intersect (touching counts), ordered by first then
    // second: the same pairs, in the same order, as comparing every box with every other. A box
    // with a non-finite coordinate meets nothing. The result lives until the next call.
    const std::vector<BoxPair>& FindPairs(std::span<const Aabb> boxes);
    // Room for that many boxes and pairs, so calls up to those counts allocate nothing.
    void Reserve(size_t boxes, size_t pairs) {
        spans_.reserve(boxes);
        pairs_.reserve(pairs);
    }

  private:
    struct Span {
        float minZ, maxZ;
        uint32_t index;
    };
    std::vector<Span> spans_;  // kept between calls so a step allocates nothing
    std::vector<BoxPair> pairs_;
};

}  // namespace engine
