#include "engine/platform/PngWriter.h"

#include <SDL.h>

#include "engine/core/RegularFile.h"
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

namespace engine {

bool writePng(SDL_Surface* surface, const std::string& path, std::string* error) {
#ifdef __EMSCRIPTEN__
    (void)surface;
    if (error) *error = "cannot write " + path + ": the browser build writes no screenshots";
    return false;
#else
    // Never onto a named pipe or a device: the write would wait or go astray.
    if (std::string why = RegularFile::whyNotWritable(path); !why.empty()) {
        if (error) *error = "cannot write " + path + ": it " + why;
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) == 0) return true;
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
#endif
}

}  // namespace engine
