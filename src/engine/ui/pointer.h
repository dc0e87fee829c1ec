#pragma once

#include "engine/ui/ui_rect.h"

#include <map>

namespace scrimo {

enum class PointerEventKind { Enter, Exit, Down, Up, Click, Drag, Drop, Scroll, PotentialDrag, BeginDrag, EndDrag };

/// The mouse or a finger at the moment of an event. Positions are screen pixels.
struct PointerData {
    int id = 0;
    Vec2 position{};
    Vec2 delta{}; ///< Since the last event of this pointer.
    Vec2 pressPosition{};
    Vec2 wheel{}; ///< Notches, for `Scroll`.
};

/// A component that reacts to pointers; while it is enabled, its rectangle stops them. An event goes to the nearest
/// object at or above the one that was hit which handles its kind, and there to every such component.
class PointerHandler : public Component {
public:
    virtual bool Handles(PointerEventKind kind) const = 0;
    virtual void OnPointer(PointerEventKind kind, const PointerData& pointer) = 0;
};

/// Hands pointer events on to whoever binds them. An object may have several.
class EventTrigger final : public PointerHandler {
public:
    Event<const PointerData&>& On(PointerEventKind kind) { return entries_[kind]; }

    bool Handles(PointerEventKind kind) const override { return entries_.contains(kind); }
    void OnPointer(PointerEventKind kind, const PointerData& pointer) override { On(kind).Raise(pointer); }

private:
    std::map<PointerEventKind, Event<const PointerData&>> entries_;
};

} // namespace scrimo
