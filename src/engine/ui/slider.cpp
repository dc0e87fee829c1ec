/*
 * Keeps a number within a range and mirrors it in the anchors of the fill and the knob. Pointer
 * and keys both end in SetValue, which clamps, redraws and then raises the event, so listeners
 * find the bar up to date.
 */
#include "engine/ui/slider.h"

namespace scrimo {
namespace {

constexpr float keyStep = 0.1f;

} // namespace

void Slider::SetValue(float value) {
    // NaN equals nothing, itself included, so it would pass the check below as a change on every
    // call.
    value = std::isnan(value) ? min_ : Clamp(value, min_, max_);
    if (std::exchange(value_, value) == value) {
        return;
    }
    Show();
    onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
    // The fraction can change while the value does not: 5 moves from 0.5 to 0.25 when the range 0
    // to 10 becomes 0 to 20.
    Show();
}

bool Slider::Handles(PointerEventKind kind) const { return kind == PointerEventKind::Drag || Control::Handles(kind); }

void Slider::OnPointer(PointerEventKind kind, const PointerData& pointer) {
    Control::OnPointer(kind, pointer);
    if (!IsInteractable() || (kind != PointerEventKind::Down && kind != PointerEventKind::Drag)) {
        return;
    }
    const SceneObject& track = knob ? *knob->Object().Parent() : Object();
    const Area bounds = track.Require<UiRect>().Bounds();
    SetValue(Lerp(min_, max_, InverseLerp(bounds.min.x, bounds.max.x, track.PointFromWorld({pointer.position, 0}).x)));
}

bool Slider::OnStep(Vec2 direction) {
    SetValue(value_ + direction.x * keyStep * (max_ - min_));
    return direction.x != 0;
}

void Slider::Show() {
    if (fill) {
        Place place = fill->GetPlace();
        place.anchorMin.x = 0;
        place.anchorMax.x = Fraction();
        fill->SetPlace(place);
    }
    if (knob) {
        Place place = knob->GetPlace();
        place.anchorMin.x = place.anchorMax.x = Fraction();
        knob->SetPlace(place);
    }
}

} // namespace scrimo
