#pragma once

#include "engine/scene/component.h"
#include "engine/ui/place.h"

namespace scrimo {

/// Makes its object an element of an interface: a rectangle that is anchored to that of the parent.
///
/// The object's local placement stays its own, so tweens and game code move, turn and scale an element like anything
/// else; when the parent's rectangle changes, the element moves by as much as its anchors do. On a screen canvas the
/// world position is the screen pixel. To give an element another parent, keep its local placement.
class UiRect final : public Component {
public:
    /// Nothing below it is seen or hit outside the rectangle.
    bool clipsChildren = false;
    float clipInset = 0;
    /// It and everything below it lose their colour, except what `keepsColor`.
    bool grey = false;
    bool keepsColor = false;
    /// A scale about its middle that only shows, and leaves the object's own scale to others.
    Vec2 squash{1, 1};

    /// Stacks and grids leave it where its anchors put it.
    bool ignoresLayout = false;
    /// Its share of the length that a stack has left over; at 0 it keeps its own length.
    float flex = 0;

    Place GetPlace() const;
    void SetPlace(const Place& place);
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    Vec2 Size() const { return size_; }
    /// Keeps the pivot where it is.
    void SetSize(Vec2 size);
    /// The rectangle in the object's own space.
    Area Bounds() const { return {-place_.pivot * size_, (1.0f - place_.pivot) * size_}; }

    /// For stacks and grids: gives it an area of the parent. While that stays the same, others may move it away.
    void Occupy(const Area& slot);
    /// Catches up with a new or resized parent.
    void FollowParent();

private:
    Area ParentBounds() const;
    void Resize(Vec2 size);
    void MoveTo(Vec2 position);

    Place place_; ///< Its offset is not kept up: the object's position is the truth.
    Vec2 size_ = place_.size;
    Vec2 anchorPoint_{}; ///< In the parent's space.
    std::optional<Vec2> slot_;
    Handle<SceneObject> parent_;
};

/// Gives an object a rectangle, or a new place for the one it has.
UiRect& PlaceAt(SceneObject& object, const Place& place);

/// A new, empty element.
SceneObject& AddElement(SceneObject& parent, std::string name, const Place& place = place::Fill());

/// Works out sizes or places. It is asked only after something in the interface has changed, children first.
class LayoutRule : public Component {
public:
    virtual void Arrange(UiRect& rect) = 0;
};

} // namespace scrimo
