#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

#include <span>

namespace scrimo {

// Questions about what is on the screen; `shown` comes from `Canvases::Shown`.

/// The element at which a pointer stops, or null.
const ShownElement* HitAt(std::span<const ShownElement> shown, Vec2 point);

/// The nearest object at or above `object` that handles one of these kinds of event, or null.
SceneObject* HandlerOf(SceneObject* object, std::initializer_list<PointerEventKind> kinds);

/// A pixel at which a pointer reaches the element, something that it holds, or the control that it is part of.
/// None while it is covered, locked or out of view.
std::optional<Vec2> PointToTap(std::span<const ShownElement> shown, const ShownElement& element);

/// The element's text without markup; empty unless it is a label that can be seen.
std::string VisibleText(const ShownElement& element);
/// The texts of all labels that can be seen, back to front.
std::vector<std::string> VisibleTexts();

} // namespace scrimo
