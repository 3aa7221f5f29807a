#pragma once
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Quillbrook::Mirelight {

// The icons of the installed web app, drawn from the hero's portrait
// (`chara0_bust`, the sprite the level-up window shows) in whole pixels, so
// the pixel art stays sharp at every size.
class AppIcon {
public:
    struct Kind {
        std::string file;  // "icon-192" (the tool adds the extension)
        int size = 0;      // square, in pixels
        // Filled with the page's colour and the portrait kept inside the
        // middle: a launcher may cut a maskable icon to a circle of 80 % of
        // its size, a phone rounds its home-screen icons' corners.
        bool padded = false;
        const char* purpose = "any";  // the web app manifest's word for it
    };
    // The page's background colour (web/index.html, the manifest).
    static constexpr engine::Rgba kBackground{0x10, 0x18, 0x20, 0xff};
    static constexpr const char* kSprite = "chara0_bust";

    // Every icon the page and its manifest name.
    static const std::vector<Kind>& Kinds();
    // One icon from the baked sprite library; empty when the portrait is missing.
    static engine::Image Draw(const Kind& kind);
};

}  // namespace Quillbrook::Mirelight
