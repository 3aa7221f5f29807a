#pragma once
#include <vector>

#include "engine/render/RenderVertex.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

// A sprite, or a plain colour without one, over the element's rectangle:
//  Simple  stretched over the rectangle (preserve aspect: the sprite's
//          proportions, fitted inside and aligned by the pivot);
//  Sliced  9-slice: the sprite's border insets keep their size (times the
//          border scale, UI units per sprite pixel), edges and middle stretch;
//  Filled  a 360-degree radial fill of fillAmount, starting at the fill
//          origin (top by default) and sweeping clockwise or not.
// The colour tints the sprite (alpha blends). A raycast target by default.
class UIImage : public UIGraphic {
public:
    enum class Type { Simple, Sliced, Filled };
    using FillOrigin = RadialFill::Origin;

    UIImage() : UIGraphic(true) {}
    explicit UIImage(const Sprite& sprite) : UIGraphic(true), sprite_(sprite) {}
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }

    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& s) { sprite_ = s; }
    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool cw) { fillClockwise_ = cw; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    float borderScale() const { return borderScale_; }
    void setBorderScale(float s) { borderScale_ = s > 0 ? s : 1.0f; }
    // Sizes the element to the sprite: one UI unit per sprite pixel.
    void setNativeSize();

    // The part of a rectangle the image covers (differs only with preserve aspect).
    UIRect drawnRect(const UIRect& rect) const;
    void draw(RenderContext& ctx, const UIFrame& frame) override;

private:
    void drawSimple(RenderContext& ctx, const UIFrame& frame, const Sprite& s, const Color& c);
    void drawSliced(RenderContext& ctx, const UIFrame& frame, const Sprite& s, const Color& c);
    void drawFilled(RenderContext& ctx, const UIFrame& frame, const Sprite& s, const Color& c);

    Sprite sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillOrigin fillOrigin_ = FillOrigin::Top;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float borderScale_ = 1.0f;
    std::vector<Vec2> fan_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
