/*
 * Replaces the program's global operator new and delete so that each successful allocation is
 * tallied on the thread that made it. The throwing forms go through AllocateOrThrow and the
 * nothrow forms straight to Allocate, where the thread's counters are raised. ThisThread hands
 * those counters to Scope, which subtracts an earlier reading from a later one.
 */
#include "support/alloc/CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace alloc_count {
namespace {
// Plain data with no constructor: usable from the first allocation of the program on.
constinit thread_local Counts t_counts;

void* Allocate(std::size_t size, std::size_t alignment) noexcept {
    if (size == 0) size = 1;  // a distinct pointer for every new of zero bytes
    void* p = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        p = std::malloc(size);
    } else {
        // aligned_alloc wants a size that is a multiple of the alignment.
        p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    // Only a successful attempt counts, so retries after a failure add nothing.
    if (p) {
        ++t_counts.allocations;
        // Adds the size asked for, not the padded one: 100 bytes aligned to 64 reserve 128 but add
        // 100; a zero-byte request adds 1.
        t_counts.bytes += static_cast<long>(size);
    }
    return p;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    // A new-handler may free memory, so each return from it earns another try; the loop ends with
    // a block, or with an exception once no handler is set or the handler itself throws.
    for (;;) {
        if (void* p = Allocate(size, alignment)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}
}  // namespace

// Returned by value, so a stored reading stays fixed while the counters go on rising.
Counts ThisThread() { return t_counts; }

}  // namespace alloc_count

using alloc_count::Allocate;
using alloc_count::AllocateOrThrow;
constexpr std::size_t kDefault = alignof(std::max_align_t);

void* operator new(std::size_t size) { return AllocateOrThrow(size, kDefault); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kDefault); }
void* operator new(std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
// Failure gives null here, without calling the new-handler.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kDefault); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kDefault); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}

// Both malloc and aligned_alloc blocks are released by free, so every form ignores size and
// alignment. Counters are not lowered: a new and delete pair still counts as one allocation.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
