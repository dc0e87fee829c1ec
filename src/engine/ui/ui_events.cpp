/*
 * Turns pointer events, the wheel and the menu keys into calls on the handlers of scene objects,
 * once a frame and in that order. Each Pointer remembers what it hovers, presses and drags, so
 * that Exit, Up and EndDrag reach the object that got the matching Enter, Down and BeginDrag,
 * wherever the pointer is by then. Send ignores a null target, which lets the other functions pass
 * on the result of a search unchecked.
 */
#include "engine/ui/ui_events.h"

#include "engine/input/input.h"
#include "engine/ui/ui_query.h"

namespace scrimo {
namespace {

using Kind = PointerEventKind;

/// In canvas units: a finger that moves less than this is still tapping.
constexpr float dragThreshold = 12;

void Send(SceneObject* target, Kind kind, const PointerData& pointer) {
    if (!target) {
        return;
    }
    for (PointerHandler* handler : target->GetAll<PointerHandler>()) {
        // Asked of each handler just before its call, because an earlier one may have changed
        // whether it is ready.
        if (handler->Handles(kind) && handler->ReadyForCallback()) {
            handler->OnPointer(kind, pointer);
        }
    }
}

SceneObject* ObjectAt(Vec2 point) {
    const auto shown = PerWorld<Canvases>().Shown();
    const ShownElement* hit = HitAt(shown, point);
    // A hit that is not interactable gives null; nothing behind it is tried, so it blocks the
    // point.
    return hit && hit->interactable ? &hit->Object() : nullptr;
}

// Press and Release share this search, so that its results can be compared to tell a click.
SceneObject* PressTarget(SceneObject* hit) { return HandlerOf(hit, {Kind::Down, Kind::Up, Kind::Click}); }

Vec2 DirectionOf(MenuStep step) {
    switch (step) {
    case MenuStep::Up:
        return {0, 1};
    case MenuStep::Down:
        return {0, -1};
    case MenuStep::Left:
        return {-1, 0};
    case MenuStep::Right:
        return {1, 0};
    case MenuStep::None:
        break;
    }
    return {};
}

} // namespace

UiEvents::UiEvents(World& world) {
    world.Get<Input>();
    world.Schedule(Phase::UiEvents, [this] { Update(); });
}

void UiEvents::Update() {
    const Input& input = PerWorld<Input>();
    const auto& events = input.PointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // A fast mouse reports many moves a frame, and only the last needs a hit test.
        const bool isOvertaken = i + 1 < events.size() && events[i].phase == PointerPhase::Move &&
                                 events[i + 1].phase == PointerPhase::Move && events[i + 1].id == events[i].id;
        if (!isOvertaken) {
            Apply(events[i]);
        }
    }
    if (input.Wheel() != Vec2(0)) {
        // A copy, so that the wheel does not stay in the mouse's stored data and show up in later
        // events.
        PointerData mouse = pointers_[PointerEvent::mouse].data;
        mouse.wheel = input.Wheel();
        Send(HandlerOf(ObjectAt(mouse.position), {Kind::Scroll}), Kind::Scroll, mouse);
    }
    UpdateKeys();
}

void UiEvents::UpdateKeys() {
    Input& input = PerWorld<Input>();
    // A key that moves the selection, or operates a control, is the menu's: a fighter bound to the same part of a
    // gamepad does not also step or jump. One that only shows the selection still serves the fighter.
    if (input.Navigation() != MenuStep::None && focus.Step(DirectionOf(input.Navigation()))) {
        input.ClaimStep();
    }
    Control* control = input.Pressed("Submit") ? focus.Confirm() : nullptr;
    if (control) {
        // Claimed even if the control handles Drag and so gets none of the events below.
        input.Claim("Submit");
        const Vec2 position(control->Position());
        for (const Kind kind : {Kind::Down, Kind::Up, Kind::Click}) {
            // A slider or a list would take the press for a grip.
            if (!control->Handles(Kind::Drag)) {
                Send(&control->Object(), kind, {.position = position, .pressPosition = position});
            }
        }
    }
    focus.KeepAlive();
}

void UiEvents::Apply(const PointerEvent& event) {
    Pointer& pointer = pointers_[event.id];
    pointer.data.id = event.id;
    // The exchange stores the new position and yields the old one: from x = 10 to x = 14 the delta
    // is 4.
    pointer.data.delta = event.position - std::exchange(pointer.data.position, event.position);
    // A cancelled touch hits nothing, so Release sends Up and EndDrag, but neither Click nor Drop.
    SceneObject* hit = event.phase == PointerPhase::Cancel ? nullptr : ObjectAt(event.position);
    Hover(pointer, hit);
    if (event.phase == PointerPhase::Down) {
        return Press(pointer, hit);
    }
    if (event.phase == PointerPhase::Move) {
        return Drag(pointer);
    }
    Release(pointer, hit);
    // A lifted finger hovers nowhere, while the mouse stays where it is. Erasing must come last,
    // since it leaves `pointer` dangling.
    if (event.id != PointerEvent::mouse) {
        Hover(pointer, nullptr);
        pointers_.erase(event.id);
    }
}

void UiEvents::Hover(Pointer& pointer, SceneObject* hit) {
    SceneObject* const target = HandlerOf(hit, {Kind::Enter, Kind::Exit});
    // Handlers are compared, not hits: moving between two elements that share a handler sends
    // neither Exit nor Enter.
    if (target == pointer.hovered.Get()) {
        return;
    }
    Send(std::exchange(pointer.hovered, target), Kind::Exit, pointer.data);
    Send(target, Kind::Enter, pointer.data);
}

void UiEvents::Press(Pointer& pointer, SceneObject* hit) {
    // Ends a press that is still open when another Down arrives; with no hit it cannot become a
    // click.
    Release(pointer, nullptr);
    // The way from the pointer's last position to the press is not part of a movement.
    pointer.data.delta = {};
    pointer.data.pressPosition = pointer.data.position;
    pointer.pressed = PressTarget(hit);
    pointer.dragged = HandlerOf(hit, {Kind::PotentialDrag, Kind::BeginDrag, Kind::Drag, Kind::EndDrag});

    Control* control = pointer.pressed ? pointer.pressed->Get<Control>() : nullptr;
    focus.Hide();
    // Keys act on the control that was pressed last; a press elsewhere selects nothing.
    focus.Select(control && control->IsInteractable() ? control : nullptr);
    Send(pointer.pressed, Kind::Down, pointer.data);
    Send(pointer.dragged, Kind::PotentialDrag, pointer.data);
}

void UiEvents::Drag(Pointer& pointer) {
    if (!pointer.dragged) {
        return;
    }
    if (!pointer.isDragging) {
        // What was both pressed and dragged follows at once. A list waits, and then takes the press from its button.
        if (pointer.pressed.Get() != pointer.dragged.Get()) {
            const float moved = glm::distance(pointer.data.position, pointer.data.pressPosition);
            // At a scale of 2 the drag begins after 24, at 0.5 after 6.
            if (moved < dragThreshold * pointer.dragged->Scale().x) {
                return;
            }
            // With `pressed` emptied, the later Release sends no second Up and no Click. An object
            // both pressed and dragged keeps its press and can still be clicked after the drag.
            Send(std::exchange(pointer.pressed, nullptr), Kind::Up, pointer.data);
        }
        pointer.isDragging = true;
        Send(pointer.dragged, Kind::BeginDrag, pointer.data);
    }
    Send(pointer.dragged, Kind::Drag, pointer.data);
}

void UiEvents::Release(Pointer& pointer, SceneObject* hit) {
    // Both are emptied before anything is sent, so a handler called from here finds the pointer
    // already free of them.
    SceneObject* const pressed = std::exchange(pointer.pressed, nullptr);
    SceneObject* const dragged = std::exchange(pointer.dragged, nullptr);
    Send(pressed, Kind::Up, pointer.data);
    // A click needs the release to find the same target as the press. Two nulls also match, and
    // then Send does nothing.
    if (pressed == PressTarget(hit)) {
        Send(pressed, Kind::Click, pointer.data);
    }
    if (std::exchange(pointer.isDragging, false)) {
        // Drop precedes EndDrag, so the receiver has acted by the time the dragged object hears of
        // the end.
        Send(HandlerOf(hit, {Kind::Drop}), Kind::Drop, pointer.data);
        Send(dragged, Kind::EndDrag, pointer.data);
    }
}

} // namespace scrimo
