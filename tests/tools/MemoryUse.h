#pragma once
#include <malloc.h>
#include <cstddef>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define KESTRAVA_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRAVA_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef KESTRAVA_HEAP_FROM_SANITIZER
// From the sanitizer runtime (its header ships with clang only).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tools {

// How much memory the process uses now: the bytes its live heap blocks hold (from the sanitizer's
// allocator when there is one, else from malloc) and its resident set.
struct MemoryUse {
    size_t heapBytes = 0;
    size_t residentBytes = 0;

    static MemoryUse Now() {
        MemoryUse m;
#ifdef KESTRAVA_HEAP_FROM_SANITIZER
        m.heapBytes = __sanitizer_get_current_allocated_bytes();
#else
        const struct mallinfo2 info = mallinfo2();
        m.heapBytes = info.uordblks + info.hblkhd;
#endif
        if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
            unsigned long size = 0, resident = 0;
            if (std::fscanf(f, "%lu %lu", &size, &resident) == 2) m.residentBytes = resident * 4096ul;
            std::fclose(f);
        }
        return m;
    }
};

}  // namespace tools
