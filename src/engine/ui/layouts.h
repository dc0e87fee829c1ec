#pragma once

#include "engine/ui/ui_rect.h"

namespace scrimo {

enum class Flow { Across, Down };

/// Lines up the active children in a row or a column. A child keeps its size, unless it has a `flex`.
class Stack final : public LayoutRule {
public:
    Flow flow = Flow::Across;
    float spacing = 0;
    Margins padding;
    Vec2 alignment = anchor::center;
    /// Children are made as tall as a row, or as wide as a column.
    bool stretchesChildren = false;
    /// The stack takes the length of what it holds.
    bool fitsContent = false;

    void Arrange(UiRect& rect) override;
};

/// Puts the active children into equal cells, in reading order.
class Grid final : public LayoutRule {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Margins padding;
    int columns = 0; ///< 0: as many as there is room for.
    Vec2 alignment = anchor::top;
    /// The grid takes the height of its rows.
    bool fitsContent = false;

    void Arrange(UiRect& rect) override;
};

/// Makes the rectangle the largest of a given shape that fits in its parent's.
class AspectFitter final : public LayoutRule {
public:
    float Aspect() const { return aspect_; }
    void SetAspect(float widthOverHeight);

    void Arrange(UiRect& rect) override;

private:
    float aspect_ = 1;
};

} // namespace scrimo
