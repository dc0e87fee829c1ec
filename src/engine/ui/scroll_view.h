#pragma once

#include "engine/ui/control.h"
#include "engine/ui/layouts.h"

namespace scrimo {

/// Moves long content behind a clipping window, by drag, flick, wheel or keys, and springs back at its ends.
///
/// The content's local position is the scroll position, so others may set or tween it: zero at the start, then y
/// rising as a list goes down, or x falling as it goes across.
class ScrollView final : public Control {
public:
    Flow flow = Flow::Down;
    Handle<UiRect> content; ///< Its parent is the window.
    Handle<UiRect> thumb;   ///< Optional: shows within its parent which part of the content is in view.

    float Scrolled() const;
    /// How far it can scroll; 0 when everything is in view.
    float Range() const;
    void ScrollTo(float distance);
    /// Glides until that element of the content is in view.
    void Reveal(const UiRect& element);

    bool Handles(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerData& pointer) override;
    bool OnStep(Vec2 direction) override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    UiRect& Window() const { return content->Object().Parent()->Require<UiRect>(); }
    /// How far a movement of the content scrolls.
    float Along(Vec2 movement) const { return flow == Flow::Down ? movement.y : -movement.x; }
    float WithinRange(float distance) const { return Clamp(distance, 0, Range()); }
    void Put(float distance);
    void GlideBy(float distance);
    void ShowThumb();

    bool isHeld_ = false;
    float dragged_ = 0; ///< In this frame.
    float speed_ = 0;   ///< Units a frame.
    std::optional<float> goal_;
};

/// Makes an element a scroll view, with a window and an empty content that is as wide (or tall) as the window.
ScrollView& MakeScrollView(SceneObject& element, Flow flow);

} // namespace scrimo
