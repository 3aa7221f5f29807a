#pragma once
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform: the sprite's pivot on the
// position, turned by the rotation, sized by the sprite's pixels per unit
// times the scale; tinted by colour (RGBA, alpha blends), mirrored by the
// flips. Off-screen sprites are skipped before sorting.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite& sprite) : sprite_(sprite) {}
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }

    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& sprite) { sprite_ = sprite; }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    // World size at the current scale.
    Vec2 size() const;

    bool prepareDraw(const CameraView& view, DrawItem& item) override;

private:
    Sprite sprite_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
