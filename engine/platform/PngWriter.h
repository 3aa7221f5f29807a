#pragma once
#include <string>

struct SDL_Surface;

namespace engine {

// Writes a surface as a PNG file. False with the reason in *error; in the
// browser there is no file to write a screenshot to, so it always refuses.
bool writePng(SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace engine
