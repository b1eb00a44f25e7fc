// How much memory the process uses: the heap in use (live allocations, the figure to watch for
// growth: it does not move with the allocator's caches or the sanitizer's quarantine), and the
// resident set now and at its peak, as the system counts it. Linux; 0 where a figure cannot be read.
#pragma once
#include <cstddef>

namespace engine {

struct MemoryUse {
    std::size_t heapBytes = 0;          // bytes in live allocations
    std::size_t residentBytes = 0;      // resident set now
    std::size_t peakResidentBytes = 0;  // resident set at its highest so far
};

MemoryUse ReadMemoryUse();

}  // namespace engine
