#pragma once

#include "engine/ui/control.h"

namespace scrimo {

/// A value along a horizontal bar. Disabled, it is a plain progress bar that still shows what it is given.
class Slider final : public Control {
public:
    /// Each is anchored within its own parent: the fill from the left to the value, the knob at the value.
    Handle<UiRect> fill;
    Handle<UiRect> knob;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Kept within the range; what is not a number counts as the lowest value.
    void SetValue(float value);
    void SetRange(float min, float max);
    /// The value from 0 to 1.
    float Fraction() const { return InverseLerp(min_, max_, value_); }

    void OnCreate() override { Show(); }
    bool Handles(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerData& pointer) override;
    bool OnStep(Vec2 direction) override;

private:
    void Show();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

} // namespace scrimo
