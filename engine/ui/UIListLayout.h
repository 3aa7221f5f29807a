#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Lines up the object's active children from the top: one column (a list)
// or several (a grid), row after row, each child in a cell of cellSize with
// spacing between cells and padding inside the edges. A cell width of 0
// shares the available width among the columns; a cell height of 0 keeps
// each child's own height (rows are as tall as their tallest child). Every
// child is anchored at the top-left corner with its pivot in the middle, so
// its anchored y is its centre's offset from the top (negative downwards).
// With fitHeight the object's own height follows the rows (a scroll list's
// content). Applied every frame before the pointer events and before drawing.
class UIListLayout : public Component {
public:
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }
    int columns() const { return columns_; }
    void setColumns(int n) { columns_ = n > 0 ? n : 1; }
    Vec2 cellSize() const { return cell_; }
    void setCellSize(Vec2 size) { cell_ = size; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 s) { spacing_ = s; }
    void setPadding(float left, float right, float top, float bottom);
    bool fitHeight() const { return fitHeight_; }
    void setFitHeight(bool on) { fitHeight_ = on; }

    void apply();
    // Every enabled layout whose object is active, deepest first.
    static std::vector<UIListLayout*> active();

protected:
    void engineEnable() override;
    void engineDisable() override;

private:
    int columns_ = 1;
    Vec2 cell_{0, 0};
    Vec2 spacing_{0, 0};
    float padLeft_ = 0, padRight_ = 0, padTop_ = 0, padBottom_ = 0;
    bool fitHeight_ = false;
};

}  // namespace engine
