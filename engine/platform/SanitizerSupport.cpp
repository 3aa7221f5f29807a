/*
 * Opens a list of Mesa software drivers once per process, in Linux builds made with
 * AddressSanitizer.
 */
#include "engine/platform/SanitizerSupport.h"

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#endif

namespace engine {

void keepGraphicsDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
    static bool done = false;
    if (done) return;
    done = true;
    const char* drivers[] = {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                             "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
                             "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so",
                             "/usr/lib/aarch64-linux-gnu/dri/kms_swrast_dri.so",
                             "libEGL_mesa.so.0",
                             "libGLX_mesa.so.0"};
    // RTLD_NODELETE keeps a library mapped even after a later dlclose. A path this machine lacks
    // only makes dlopen return null, so both architectures can be listed.
    for (const char* d : drivers) dlopen(d, RTLD_LAZY | RTLD_NODELETE);
#endif
}

}  // namespace engine
