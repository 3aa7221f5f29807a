/*
 * Hands the stored sprite, positions, scale and colour to the renderer's instanced draw.
 */
#include "engine/render/InstancedBatch.h"

#include "engine/render/Renderer.h"

namespace engine {

void InstancedBatch::draw() const {
    Renderer::instance().drawInstanced(sprite_, positions_.data(), positions_.size(), scale_, color_);
}

}  // namespace engine
