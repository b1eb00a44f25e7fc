#include "engine/platform/MemoryUse.h"

#include <malloc.h>

#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count of live bytes (GCC ships no header declaring it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {
namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
std::size_t StatusKilobytes(const char* name) {
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return 0;
    char line[256];
    std::size_t bytes = 0;
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, name, length) != 0 || line[length] != ':') continue;
        unsigned long long kilobytes = 0;
        if (std::sscanf(line + length + 1, "%llu", &kilobytes) == 1)
            bytes = static_cast<std::size_t>(kilobytes) * 1024;
        break;
    }
    std::fclose(file);
    return bytes;
}

std::size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator replaces malloc; it counts its own live bytes.
    return __sanitizer_get_current_allocated_bytes();
#else
    // The main arena (the frame loop's thread) and the large blocks mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace

MemoryUse ReadMemoryUse() {
    MemoryUse use;
    use.heapBytes = HeapBytes();
    use.residentBytes = StatusKilobytes("VmRSS");
    use.peakResidentBytes = StatusKilobytes("VmHWM");
    return use;
}

}  // namespace engine
