#include "engine/sequence/FramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LANESPLIT_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LANESPLIT_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LANESPLIT_POISON(p, n) ((void)(p), (void)(n))
#define LANESPLIT_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::frame_pool {
namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are kept

struct FreeFrame {
    FreeFrame* next;
};

// A freed frame keeps only the link to the next one; the rest of it is poisoned under ASan, so
// a sequence touched after its end is still reported. The pool has no destructor: a sequence
// held by a static object may end after the thread's locals are gone, and its frame must still
// have somewhere to go.
struct Pool {
    std::array<FreeFrame*, kClasses> heads;
    std::size_t count;
};

constinit thread_local Pool t_pool{};

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

}  // namespace

void* Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeFrame* f = t_pool.heads[c]) {
        LANESPLIT_UNPOISON(f, sizeof(FreeFrame));
        t_pool.heads[c] = f->next;
        --t_pool.count;
        LANESPLIT_UNPOISON(f, (c + 1) * kStep);
        return f;
    }
    return ::operator new((c + 1) * kStep);
}

void Give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = t_pool.heads[c];
    t_pool.heads[c] = f;
    ++t_pool.count;
    LANESPLIT_POISON(reinterpret_cast<char*>(f) + sizeof(FreeFrame), (c + 1) * kStep - sizeof(FreeFrame));
}

std::size_t FreeFrames() { return t_pool.count; }

}  // namespace engine::frame_pool
