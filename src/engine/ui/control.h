#pragma once

#include "engine/ui/pointer.h"

namespace scrimo {

/// An element that the player operates: by pointer, or by keys and gamepad while it is the selected one.
class Control : public PointerHandler {
public:
    /// Whether keys and gamepads can move to it.
    bool takesFocus = true;
    /// Of the controls on a new screen, the one with the highest is selected first.
    int focusPriority = 0;
    /// Whether it turns grey, with all that it holds, while it is not interactable.
    bool greysOut = true;
    /// Whether it swells under the mouse and squashes when pressed.
    bool squashes = false;

    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool isInteractable);
    /// Makes it the selected control.
    void Select();

    bool Handles(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerData& pointer) override;
    void OnDisable() override;

    /// A direction was pressed while it is selected. True when it has used it up, so that the selection stays.
    virtual bool OnStep(Vec2 /*direction*/) { return false; }
    virtual void OnDeselect() {}

protected:
    /// It was clicked, or confirmed by key, while interactable.
    virtual void OnActivate() {}

private:
    Vec2 WantedSquash() const;
    Routine Spring();

    bool isInteractable_ = true;
    bool isHovered_ = false;
    bool isPressed_ = false;
    RoutineHandle spring_;
};

class Button final : public Control {
public:
    Event<> onClick;

protected:
    void OnActivate() override { onClick.Raise(); }
};

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allowsNone = false;

    void Add(Toggle& toggle);
    bool AnyOn() const;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> toggles_;
};

class Toggle final : public Control {
public:
    /// Active exactly while the toggle is on.
    Handle<SceneObject> mark;
    /// In a group it is raised once all toggles have their new values, first by the one that went off.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetOn(bool isOn);

    void OnCreate() override { ShowMark(); }

protected:
    void OnActivate() override;

private:
    friend class ToggleGroup;

    void ShowMark();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

} // namespace scrimo
