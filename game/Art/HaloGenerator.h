#pragma once

namespace Quillbrook::Mirelight {

// The art generator "halo": a frame with a light rim drawn around its
// silhouette, so a figure stands out on any ground and under any effect.
void registerHaloGenerator();

}  // namespace Quillbrook::Mirelight
