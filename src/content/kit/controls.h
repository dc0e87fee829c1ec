#pragma once

#include "content/kit/pieces.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

// What the player operates. All of it squashes, clicks, and works by keys too.
namespace scrimo::kit {

/// Makes any element a button: a card, a row, a portrait.
Button& MakePressable(SceneObject& element);

struct ButtonDesign {
    std::string caption;
    std::string_view icon;
    Tone tone = Tone::Sky;
};

struct ButtonParts {
    Button& button;
    Label& caption;
    SceneObject& row; ///< Holds the icon and the caption; a price can join them.
    SceneObject& object;
};

/// A gold one is the first to be selected by keys.
ButtonParts PushButton(SceneObject& parent, std::string name, const Place& place, const ButtonDesign& design);
Button& IconButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon,
                   Tone tone = Tone::Sky);

/// A blank card that lights up in gold while it is the chosen one of its group. The first of a group starts chosen.
Toggle& Choice(SceneObject& parent, std::string name, const Place& place, ToggleGroup& group, Tone tone = Tone::Dusk);
/// A row of choices with captions, which are also their names.
std::vector<Toggle*> Tabs(SceneObject& parent, const Place& place, const std::vector<std::string>& captions);
Toggle& CheckBox(SceneObject& parent, std::string name, const Place& place, std::string caption);

/// The place is the area that takes the pointer; the bar runs through its middle.
Slider& DragBar(SceneObject& parent, std::string name, const Place& place, Tone tone = Tone::Mint);
TextField& Field(SceneObject& parent, std::string name, const Place& place, std::string hint);

struct ListParts {
    ScrollView& view;
    SceneObject& content; ///< The parent of the entries.
};

/// Entries of their own length that scroll; they are made as wide (or as tall) as the list.
ListParts List(SceneObject& parent, std::string name, const Place& place, Flow flow = Flow::Down, float spacing = 12);
/// Equal cells that scroll downward, as many in a row as there is room for.
ListParts CellList(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize, float spacing = 12);

/// Dims all of the parent and stops the pointer there. Put a dialog beside it, not inside.
Image& Veil(SceneObject& parent, float opacity = 0.72f);

struct DialogParts {
    SceneObject& object; ///< Veil and panel together.
    SceneObject& body;   ///< The free room on the panel: its size less 56 across and 88 down.
    Label& title;
    Button& close; ///< Bind it, or switch its object off.
};

/// A titled panel that pops up over a veil.
DialogParts Dialog(SceneObject& parent, std::string name, std::string title, Vec2 size, Tone tone = Tone::Cream);

} // namespace scrimo::kit
