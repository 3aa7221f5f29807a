#include "engine/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

MemoryFigures readMemoryFigures() {
    MemoryFigures m;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 mi = mallinfo2();
    m.allocated = mi.uordblks + mi.hblkhd;
    m.reserved = mi.arena + mi.hblkhd;
    m.reservedFree = mi.fordblks;
#endif
    return m;
}

}  // namespace engine
