#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"

namespace engine {

// A problem in an art source, with the file and line it was found on.
struct ArtError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

// How a frame sits in the world (see Sprite).
struct SpritePlacement {
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16.0f;
    Borders border;
};

// One named frame drawn as rows of palette characters.
struct PixelArtFrame {
    std::string name;
    Image image;
    SpritePlacement placement;
    int line = 0;
};

// A frame drawn by a generator from parameters (key=value words).
struct GeneratorRequest {
    std::string name;
    std::string generator;
    std::map<std::string, std::string> params;
    SpritePlacement placement;
    int line = 0;
};

// A named list of frames (an animation or a family of variants).
struct SpriteSequenceDecl {
    std::string name;
    std::vector<std::string> frames;
    int line = 0;
};

// Everything one art source declares, in file order.
struct PixelArtFile {
    std::string path;
    std::vector<PixelArtFrame> frames;
    std::vector<GeneratorRequest> generated;
    std::vector<SpriteSequenceDecl> sequences;
};

}  // namespace engine
