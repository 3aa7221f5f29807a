#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelArt.h"

namespace engine {

// Reads the text pixel-art format of assets/art/*.art (assets/README.md):
//
//   ppu 16                 defaults for the frames below (pixels per unit,
//   pivot 0.5 0.5          pivot from the bottom-left, 0..1)
//   color K #1a1026        palette: one character -> #rrggbb[aa] or transparent
//   sprite slime_0         a frame: optional pivot/ppu/slice/color lines,
//   pivot 0.5 0            then rows of palette characters, then "end"
//   ..KKKK..
//   .KggggK.
//   end
//   generate gem panel size=8 border=2 fill=#40c0ff   a generated frame
//   sequence slime slime_0 slime_1                     a named frame list
//
// Every problem is collected with its line; false when there was any.
class PixelArtParser {
public:
    static bool parse(std::string_view text, const std::string& file, PixelArtFile& out, std::vector<ArtError>& errors);
};

}  // namespace engine
