/*
 * Keeps an element's size and position in step with its parent's rectangle. `FollowParent` derives
 * both from the anchors, and `Resize` passes a new size down to the children, which may resize in
 * turn. A slot from `Occupy` takes over the position until the place or the parent changes.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"

namespace scrimo {
namespace {

constexpr float negligibleChange = 0.01f;

bool Differ(Vec2 a, Vec2 b) { return glm::distance(a, b) > negligibleChange; }

} // namespace

Place UiRect::GetPlace() const {
    Place place = place_;
    place.offset = Offset();
    return place;
}

void UiRect::SetPlace(const Place& place) {
    const bool pivotMoves = place.pivot != place_.pivot;
    place_ = place;
    slot_.reset();
    FollowParent();
    SetOffset(place.offset);
    // The pivot shifts `Bounds` even at an unchanged size, so the children have to follow here
    // too.
    if (pivotMoves) {
        Resize(size_);
    }
}

Vec2 UiRect::Offset() const { return Vec2(Object().LocalPosition()) - anchorPoint_; }

void UiRect::SetOffset(Vec2 offset) { MoveTo(anchorPoint_ + offset); }

void UiRect::SetSize(Vec2 size) {
    FollowParent();
    if (!Differ(size, size_)) {
        return;
    }
    // Inverts the sum in `FollowParent`. With a parent 400 wide, anchors at 0 and 0.5 and a wanted
    // width of 300, this stores 100, and 200 + 100 gives 300 again.
    place_.size = size - ParentBounds().Size() * (place_.anchorMax - place_.anchorMin);
    FollowParent();
}

void UiRect::Occupy(const Area& slot) {
    SetSize(slot.Size());
    const Vec2 position = slot.At(place_.pivot);
    // Compares with the last slot and not with the current position, so a repeated layout does not
    // undo a tween.
    if (slot_ && !Differ(*slot_, position)) {
        return;
    }
    slot_ = position;
    MoveTo(position);
}

void UiRect::FollowParent() {
    if (parent_.Get() != Object().Parent()) {
        parent_ = Object().Parent();
        slot_.reset();
    }
    const Area parent = ParentBounds();
    const Area anchors{parent.At(place_.anchorMin), parent.At(place_.anchorMax)};
    // Must be read before `anchorPoint_` is exchanged. At position 120 with the anchor point going
    // from 100 to 150, the offset of 20 puts the element at 170.
    const Vec2 offset = Offset();
    if (const Vec2 point = anchors.At(place_.pivot); point != std::exchange(anchorPoint_, point) && !slot_) {
        SetOffset(offset);
    }
    if (const Vec2 size = anchors.Size() + place_.size; Differ(size, size_)) {
        Resize(size);
    }
}

Area UiRect::ParentBounds() const {
    const UiRect* parent = Object().Parent() ? Object().Parent()->Get<UiRect>() : nullptr;
    return parent ? parent->Bounds() : Area{};
}

void UiRect::Resize(Vec2 size) {
    size_ = size;
    PerWorld<Canvases>().RequestLayout();
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->Get<UiRect>()) {
            rect->FollowParent();
        }
    }
}

void UiRect::MoveTo(Vec2 position) { Object().SetLocalPosition({position, Object().LocalPosition().z}); }

UiRect& PlaceAt(SceneObject& object, const Place& place) {
    auto& rect = object.GetOrAdd<UiRect>();
    rect.SetPlace(place);
    return rect;
}

SceneObject& AddElement(SceneObject& parent, std::string name, const Place& place) {
    return PlaceAt(parent.AddChild(std::move(name)), place).Object();
}

} // namespace scrimo
