/*
 * Registers a drawable with the renderer while enabled; the destructor removes one whose slot_ is
 * still non-negative.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace engine {

Drawable::~Drawable() {
    if (slot_ >= 0) Renderer::instance().removeDrawable(this);
}

void Drawable::engineEnable() { Renderer::instance().addDrawable(this); }
void Drawable::engineDisable() { Renderer::instance().removeDrawable(this); }

}  // namespace engine
