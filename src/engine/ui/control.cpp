/*
 * Turns pointer events into hover, press and activation, and lets a control's size spring towards
 * what its state calls for. Hover and press are followed even while the control is not
 * interactable; only activation and the wanted size heed that. Toggles build on activation, and a
 * group lets a toggle find the others to switch off.
 */
#include "engine/ui/control.h"

#include "engine/ui/ui_events.h"

namespace scrimo {
namespace {

constexpr Vec2 pressedSquash{0.97f, 0.88f};
constexpr Vec2 hoveredSquash{1.03f, 1.03f};
constexpr float springStiffness = 0.35f;
constexpr float springDamping = 0.6f;
constexpr float springAtRest = 0.001f;

} // namespace

void Control::SetInteractable(bool isInteractable) {
    isInteractable_ = isInteractable;
    if (greysOut) {
        Object().GetOrAdd<UiRect>().grey = !isInteractable;
    }
}

void Control::Select() { PerWorld<UiEvents>().focus.Select(this); }

bool Control::Handles(PointerEventKind kind) const {
    using enum PointerEventKind;
    return kind == Enter || kind == Exit || kind == Down || kind == Up || kind == Click;
}

void Control::OnPointer(PointerEventKind kind, const PointerData& /*pointer*/) {
    using enum PointerEventKind;
    if (kind == Enter || kind == Exit) {
        isHovered_ = kind == Enter;
    }
    if (kind == Down || kind == Up) {
        isPressed_ = kind == Down;
    }
    // A running spring reads the wanted squash anew each frame, so it picks up the new state
    // without a restart.
    if (squashes && !spring_.IsRunning()) {
        spring_ = Start(Spring());
    }
    if (kind == Click && isInteractable_) {
        OnActivate();
    }
}

void Control::OnDisable() {
    isHovered_ = isPressed_ = false;
    if (auto* rect = Get<UiRect>()) {
        rect->squash = Vec2(1);
    }
}

Vec2 Control::WantedSquash() const {
    if (!isInteractable_) {
        return Vec2(1);
    }
    if (isPressed_) {
        return pressedSquash;
    }
    return isHovered_ ? hoveredSquash : Vec2(1);
}

Routine Control::Spring() {
    auto& rect = Require<UiRect>();
    Vec2 velocity{};
    // Speed counts as well as distance, so the spring does not end while it is swinging through
    // its goal.
    while (glm::distance(rect.squash, WantedSquash()) + glm::length(velocity) > springAtRest) {
        // Works per frame: from 1 towards 1.03, the first step is 0.03 × 0.35 = 0.0105 and the
        // second 0.0105 × 0.6 + 0.0195 × 0.35, about 0.0131.
        velocity = velocity * springDamping + (WantedSquash() - rect.squash) * springStiffness;
        rect.squash += velocity;
        co_await NextFrame();
    }
    rect.squash = WantedSquash();
}

void ToggleGroup::Add(Toggle& toggle) {
    toggles_.emplace_back(toggle);
    toggle.group_ = this;
}

bool ToggleGroup::AnyOn() const {
    return std::ranges::any_of(toggles_, [](const Toggle* toggle) { return toggle && toggle->IsOn(); });
}

void Toggle::SetOn(bool isOn) {
    if (isOn == isOn_) {
        return;
    }
    std::vector<Toggle*> changed;
    if (isOn && group_) {
        for (Toggle* other : group_->toggles_) {
            if (other && other->isOn_) {
                changed.push_back(other);
            }
        }
    }
    changed.push_back(this);
    // All flags and marks change before any listener hears of it, so a listener sees the group in
    // its final state. Those switched off are told before the one switched on.
    for (Toggle* toggle : changed) {
        toggle->isOn_ = !toggle->isOn_;
        toggle->ShowMark();
    }
    for (const Toggle* toggle : changed) {
        toggle->onValueChanged.Raise(toggle->isOn_);
    }
}

void Toggle::OnActivate() {
    // Where a group must keep one on, a click on the toggle that is on does nothing.
    if (!isOn_ || !group_ || group_->allowsNone) {
        SetOn(!isOn_);
    }
}

void Toggle::ShowMark() {
    if (mark) {
        mark->SetActive(isOn_);
    }
}

} // namespace scrimo
