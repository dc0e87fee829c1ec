#pragma once

#include "engine/ui/pointer.h"

namespace scrimo {

/// An on-screen stand-in for keys. It belongs to the finger that touched it first, until that one is lifted.
class TouchControl : public PointerHandler {
public:
    /// Raised with true at the touch, and with false when it is let go.
    Event<bool> onHeldChanged;

    bool Handles(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerData& pointer) override;
    void OnDisable() override { LetGo(); }

protected:
    virtual void OnTouch(const PointerData& pointer) = 0;
    virtual void OnLetGo() = 0;

private:
    void LetGo();

    std::optional<int> finger_;
};

/// Holds a named button of the input down while it is touched.
class TouchButton final : public TouchControl {
public:
    std::string control;

protected:
    void OnTouch(const PointerData& pointer) override;
    void OnLetGo() override;
};

/// Sets two named axes by where it is touched, counted from its middle.
class TouchPad final : public TouchControl {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// Fractions of the half size: nearer to the middle an axis reads 0, and farther out it is at full tilt.
    float deadZone = 0.18f;
    float fullTilt = 0.6f;

    /// From its middle to the last touch, in its own units.
    Vec2 Delta() const { return delta_; }
    Vec2 HalfSize() const { return Require<UiRect>().Size() / 2.0f; }

protected:
    void OnTouch(const PointerData& pointer) override;
    void OnLetGo() override { Tilt({}); }

private:
    void Tilt(Vec2 fraction) const;

    Vec2 delta_{};
};

} // namespace scrimo
