/*
 * Computes the rectangles of rows, columns, grids and elements of a fixed shape. Stack and Grid
 * collect the children that take part, resize their own rectangle first if it is to fit them, and
 * then place the children from the top left corner of an aligned block. AspectFitter resizes only
 * its own rectangle, within its parent's.
 */
#include "engine/ui/layouts.h"

#include "engine/ui/canvas.h"

namespace scrimo {
namespace {

std::vector<UiRect*> Members(const SceneObject& group) {
    std::vector<UiRect*> members;
    for (const SceneObject* child : group.Children()) {
        auto* rect = child->Get<UiRect>();
        if (rect && child->IsActive() && !rect->ignoresLayout) {
            members.push_back(rect);
        }
    }
    return members;
}

/// The top left corner of a block of that size, aligned in `room`.
Vec2 CornerOf(Vec2 block, const Area& room, Vec2 alignment) {
    return room.At(alignment) + (anchor::topLeft - alignment) * block;
}

// Since y is up, the rectangle reaches down from its top left corner.
Area Hanging(Vec2 topLeft, Vec2 size) { return {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}; }

} // namespace

void Stack::Arrange(UiRect& rect) {
    const int along = flow == Flow::Across ? 0 : 1;
    const int across = 1 - along;
    const auto members = Members(Object());
    // There is one gap fewer than members; the lower bound keeps an empty stack from getting a
    // negative length.
    float fixedLength = spacing * std::max(static_cast<float>(members.size()) - 1, 0.0f);
    float shares = 0;
    for (const UiRect* member : members) {
        shares += member->flex;
        // The present length of a flexible member is left out, because the loop below replaces it.
        if (member->flex <= 0) {
            fixedLength += member->Size()[along];
        }
    }
    // This must come before the room is measured. Flexible members add no length here, so in a
    // stack that fits its content they find no spare room.
    if (fitsContent) {
        Vec2 size = rect.Size();
        size[along] = fixedLength + padding.Total()[along];
        rect.SetSize(size);
    }

    const Area room = rect.Bounds().Inset(padding);
    // In a room 330 long, take four members 10 apart: two are 50 long and two have a flex of 1 and
    // 3. That leaves 200 spare, shared out as 50 and 150.
    const float spare = shares > 0 ? std::max(room.Size()[along] - fixedLength, 0.0f) : 0;
    float next = CornerOf(Vec2(fixedLength + spare), room, alignment)[along];
    for (UiRect* member : members) {
        Vec2 size = member->Size();
        if (member->flex > 0) {
            size[along] = spare * member->flex / shares;
        }
        if (stretchesChildren) {
            size[across] = room.Size()[across];
        }
        Vec2 corner = CornerOf(size, room, alignment);
        corner[along] = next;
        member->Occupy(Hanging(corner, size));
        // A column runs towards smaller y.
        next += (size[along] + spacing) * (flow == Flow::Across ? 1.0f : -1.0f);
    }
}

void Grid::Arrange(UiRect& rect) {
    const auto members = Members(Object());
    const auto count = static_cast<int>(members.size());
    const Vec2 pitch = cellSize + spacing;
    // A row of n cells has only n - 1 gaps, so one spacing is added before dividing; the half unit
    // absorbs rounding. A width of 320 with cells of 100 and gaps of 10 gives 330.5 / 110, so 3
    // cells.
    const int fitting = FloorToInt((rect.Size().x - padding.Total().x + spacing.x + 0.5f) / pitch.x);
    // Capped by the count so that a single short row is aligned by its real width, and at least 1
    // because it is a divisor below.
    const int perRow = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
    // The rows are rounded up: 7 members at 3 per row take 3. The lower bound matters for an empty
    // grid, whose height would be minus one gap.
    const Vec2 block = glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing, 0.0f);
    if (fitsContent) {
        rect.SetSize({rect.Size().x, block.y + padding.Total().y});
    }

    const Vec2 corner = CornerOf(block, rect.Bounds().Inset(padding), alignment);
    int index = 0;
    for (UiRect* member : members) {
        member->Occupy(Hanging(corner + Vec2(index % perRow, -(index / perRow)) * pitch, cellSize));
        ++index;
    }
}

void AspectFitter::SetAspect(float widthOverHeight) {
    // Also turns away NaN. Arrange divides by the aspect, so it has to stay positive and finite.
    if (!(widthOverHeight > 0 && widthOverHeight < infinity)) {
        return;
    }
    aspect_ = widthOverHeight;
    PerWorld<Canvases>().RequestLayout();
}

void AspectFitter::Arrange(UiRect& rect) {
    const Vec2 room = Object().Parent()->Require<UiRect>().Size();
    // In a parent of 200 by 100, an aspect of 4 is limited by the width and gives 200 by 50; an
    // aspect of 1 is limited by the height and gives 100 by 100.
    const float height = std::min(room.y, room.x / aspect_);
    rect.SetSize({height * aspect_, height});
}

} // namespace scrimo
