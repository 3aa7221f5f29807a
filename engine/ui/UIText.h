#pragma once
#include <string>
#include <string_view>

#include "engine/render/TextBlock.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class Texture;

// A text in the element's rectangle, drawn with the game's fonts (Japanese
// and English alike). Sizes are UI units: the glyphs are rendered at the
// canvas's scale, so they stay sharp on any window. Best fit shrinks the
// text from its font size down to the minimum until it fits the rectangle;
// wrapping breaks lines at the rectangle's width. Texts are not raycast
// targets unless switched on, so a label never steals its button's click.
class UIText : public UIGraphic {
public:
    UIText() : UIGraphic(false) {}
    explicit UIText(std::string_view text, int fontSize = 16) : UIGraphic(false), text_(text), fontSize_(fontSize) {}
    // The settings, not the rendered glyphs: a clone renders its own.
    UIText(const UIText& o)
        : UIGraphic(o),
          text_(o.text_),
          fontSize_(o.fontSize_),
          align_(o.align_),
          bestFit_(o.bestFit_),
          minFontSize_(o.minFontSize_),
          wrap_(o.wrap_),
          lineSpacing_(o.lineSpacing_) {}
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }

    void setText(const std::string& text) { text_ = text; }
    const std::string& text() const { return text_; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign align) { align_ = align; }
    bool bestFit() const { return bestFit_; }
    int minFontSize() const { return minFontSize_; }
    void setBestFit(bool on, int minFontSize = 8);
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s > 0 ? s : 1.0f; }

    // The size best fit picks for the current rectangle (UI units); the font
    // size itself without best fit.
    int fittedFontSize() const;
    // What a reader sees of it at `frame`: the font size in window pixels
    // that best fit picks (the font size at the frame's scale without best
    // fit), and whether the text fits its box at that size.
    struct Rendered {
        int fontPixels = 0;
        bool fits = true;
    };
    Rendered renderedAt(const UIFrame& frame) const;
    // How many times the glyphs were rendered (a changed text, size or box).
    int renderCount() const { return block_.renderCount(); }

    // Renders the glyphs now, for where the element sits (hidden or not), so
    // that showing it later costs nothing; drawing renders again only when
    // the text, its style or its box changed.
    void prepare();
    // The same, in the coming frames: as much as the renderer's time for new
    // texts leaves each frame (TextBlock::openFirstDrawBudget), so a screen
    // built hidden (a window the player may open) is ready by the time it
    // shows, without stalling the frame that built it.
    void prepareSoon();
    // Works through the texts asked to prepare soon (the canvas drawer calls it).
    static void prepareQueued();

    void draw(RenderContext& ctx, const UIFrame& frame) override;

private:
    bool glyphsFor(const UIFrame& frame);
    TextStyle styleAt(float scale) const;

    std::string text_;
    int fontSize_ = 16;
    TextAlign align_ = TextAlign::UpperLeft;
    bool bestFit_ = false;
    int minFontSize_ = 8;
    bool wrap_ = false;
    float lineSpacing_ = 1.0f;
    TextBlock block_;
};

}  // namespace engine
