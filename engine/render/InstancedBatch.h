#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// Many copies of one sprite in one draw call: one sprite, one scale, one
// colour and a list of positions (z is kept for the caller; copies are drawn
// in list order, after the world's sprites and before the UI). Fill the
// positions each frame and call draw(); the renderer copies them, so the
// list may be cleared and refilled at once. No rotation per copy.
class InstancedBatch {
public:
    InstancedBatch() = default;
    explicit InstancedBatch(const Sprite& sprite, Vec3 scale = {1, 1, 1}) : sprite_(sprite), scale_(scale) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& sprite) { sprite_ = sprite; }
    Vec3 scale() const { return scale_; }
    void setScale(Vec3 scale) { scale_ = scale; }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }

    void clear() { positions_.clear(); }
    void add(Vec3 position) { positions_.push_back(position); }
    std::vector<Vec3>& positions() { return positions_; }
    const std::vector<Vec3>& positions() const { return positions_; }
    size_t size() const { return positions_.size(); }

    // Queues this frame's draw (nothing when empty or without a sprite).
    void draw() const;

private:
    Sprite sprite_;
    Vec3 scale_{1, 1, 1};
    Color color_ = Color::white();
    std::vector<Vec3> positions_;
};

}  // namespace engine
