/*
 * Turns touches into the virtual buttons and axes of the input. The base class keeps to one finger
 * and passes its touches to OnTouch; lifting it or disabling the control ends in LetGo, where
 * OnLetGo resets the input.
 */
#include "engine/ui/touch_controls.h"

#include "engine/input/input.h"

namespace scrimo {

bool TouchControl::Handles(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Drag || kind == PointerEventKind::Up;
}

void TouchControl::OnPointer(PointerEventKind kind, const PointerData& pointer) {
    if (kind == PointerEventKind::Down && !finger_) {
        finger_ = pointer.id;
        onHeldChanged.Raise(true);
    }
    // While no finger is held, this differs from every id, so a drag that began elsewhere does
    // nothing.
    if (finger_ != pointer.id) {
        return;
    }
    if (kind == PointerEventKind::Up) {
        LetGo();
    } else {
        OnTouch(pointer);
    }
}

void TouchControl::LetGo() {
    if (!std::exchange(finger_, std::nullopt)) {
        return;
    }
    OnLetGo();
    onHeldChanged.Raise(false);
}

void TouchButton::OnTouch(const PointerData& /*pointer*/) { PerWorld<Input>().SetVirtualButton(control, true); }

void TouchButton::OnLetGo() { PerWorld<Input>().SetVirtualButton(control, false); }

void TouchPad::OnTouch(const PointerData& pointer) {
    delta_ = Vec2(Object().PointFromWorld({pointer.position, 0})) - Require<UiRect>().Bounds().Center();
    // The lower bound keeps a pad without size from dividing by zero.
    Tilt(delta_ / glm::max(HalfSize(), 1.0f));
}

void TouchPad::Tilt(Vec2 fraction) const {
    // With the default limits, 0.39 of the half size to the left gives -0.5.
    auto axisValue = [this](float along) { return Sign(along) * InverseLerp(deadZone, fullTilt, std::abs(along)); };
    PerWorld<Input>().SetVirtualAxis(horizontalAxis, axisValue(fraction.x));
    PerWorld<Input>().SetVirtualAxis(verticalAxis, axisValue(fraction.y));
}

} // namespace scrimo
