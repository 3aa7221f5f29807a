/*
 * Fills the heap figures from the C library's allocator and, on Linux, the resident size from
 * procfs; a figure with no source keeps its default.
 */
#include "engine/platform/Memory.h"

#include <cstdio>

#if defined(__linux__)
#include <unistd.h>
#endif

#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif

namespace engine {

MemoryFigures readMemoryFigures() {
    MemoryFigures m;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 mi = mallinfo2();
    // Blocks mapped on their own (hblkhd) are not part of arena or uordblks, so both sums add
    // them: 3 MB in use plus 5 MB mapped is 8 MB allocated.
    m.allocated = mi.uordblks + mi.hblkhd;
    m.reserved = mi.arena + mi.hblkhd;
    m.reservedFree = mi.fordblks;
#elif defined(__EMSCRIPTEN__)
    // The browser build's allocator (dlmalloc) inside the module's memory.
    struct mallinfo mi = mallinfo();
    m.allocated = static_cast<uint64_t>(mi.uordblks);
    m.reserved = static_cast<uint64_t>(mi.arena);
    m.reservedFree = static_cast<uint64_t>(mi.fordblks);
#endif
#if defined(__linux__)
    // Resident pages: the heap figures miss what drivers map for themselves.
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        unsigned long long size = 0, resident = 0;
        // The second field counts pages, not bytes: 1000 pages of 4096 bytes give 4096000.
        if (std::fscanf(f, "%llu %llu", &size, &resident) == 2)
            m.resident = resident * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
        std::fclose(f);
    }
#endif
    return m;
}

}  // namespace engine
