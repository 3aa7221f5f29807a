#pragma once

namespace Quillbrook::Mirelight {

// Registers the "glow" sprite generator: a soft round light in a few flat
// rings of falling opacity (pixel-art light for lanterns, sunsets, steam and
// spotlights in the event stills). Keys: size (16), color (#ffffff), alpha
// at the centre 0..1 (0.5), rings (4). Call before the art bake.
void registerGlowGenerator();

}  // namespace Quillbrook::Mirelight
