/*
 * Builds the menu controls from the shapes, looks and texts of the kit. A builder adds an element
 * under a parent, dresses it, puts the acting component on it and returns that component, or a
 * struct of parts when callers need more than one. Buttons get their squash and click sound in
 * MakePressable, toggles in AddToggle, and both kinds of list their scrolling in AddList. What a
 * press leads to is left to the caller, who binds to what is returned.
 */
#include "content/kit/controls.h"

#include "content/kit/motions.h"
#include "engine/audio/audio.h"

namespace scrimo::kit {
namespace {

/// Room round the entries of a list, so that their shadows, badges and selection rings are not cut off.
constexpr Margins listPadding{14, 14, 18, 14};

void PlayClick() { PlaySound("sfx_clickBeep"); }

Toggle& AddToggle(SceneObject& element, SceneObject& mark) {
    auto& toggle = element.Add<Toggle>();
    toggle.squashes = true;
    toggle.mark = mark;
    // Sounds as soon as the pointer goes down, whereas MakePressable sounds on the click.
    element.Add<EventTrigger>().On(PointerEventKind::Down).Bind(PlayClick);
    return toggle;
}

ListParts AddList(SceneObject& parent, std::string name, const Place& place, Flow flow) {
    SceneObject& list = AddElement(parent, std::move(name), place);
    ScrollView& view = MakeScrollView(list, flow);
    const Place track = flow == Flow::Down ? place::Right(7, {0, 12, 4, 12}) : place::Bottom(7, {12, 0, 12, 2});
    view.thumb = Shape(AddElement(list, "Track", track), "Thumb", place::Fill(),
                       {.top = Color::Hex(0xA98BDD), .radius = infinity})
                     .Rect();
    return {view, view.content->Object()};
}

} // namespace

Button& MakePressable(SceneObject& element) {
    auto& button = element.Add<Button>();
    button.squashes = true;
    button.onClick.Bind(PlayClick);
    return button;
}

ButtonParts PushButton(SceneObject& parent, std::string name, const Place& place, const ButtonDesign& design) {
    const PanelStyle look = ButtonLook(design.tone);
    SceneObject& object = Shape(parent, std::move(name), place, look).Object();
    Button& button = MakePressable(object);
    // Focus ranks: gold 2, other tones 0, and the close button of a dialog -1.
    button.focusPriority = design.tone == Tone::Gold ? 2 : 0;

    const Vec2 size = object.Require<UiRect>().Size();
    SceneObject& row = Row(object, "Row", place::Fill({.bottom = look.lip + 1}), 8).Object();
    // A button 90 high gets an icon of 54; from 100 on the size stays at 60. An empty name gives
    // 0, and no icon is made.
    const float iconSize = design.icon.empty() ? 0 : std::min(size.y * 0.6f, 60.0f);
    if (iconSize > 0) {
        Icon(row, design.icon, place::Sized(iconSize, iconSize));
    }
    // For 300 by 90 with an icon this leaves 300 - 54 - 32 = 214 for the words. If nothing is
    // left, the caption goes unlimited rather than get a negative width.
    const float room = size.x - iconSize - 32;
    Label& caption =
        Words(row, design.caption, text::label.Sized(std::min(size.y * 0.45f, 42.0f)), room > 0 ? room : infinity);
    return {button, caption, row, object};
}

Button& IconButton(SceneObject& parent, std::string name, const Place& place, std::string_view icon, Tone tone) {
    SceneObject& object = Shape(parent, std::move(name), place, ButtonLook(tone)).Object();
    Icon(object, icon, place::Between({0.18f, 0.24f}, {0.82f, 0.86f}));
    return MakePressable(object);
}

Toggle& Choice(SceneObject& parent, std::string name, const Place& place, ToggleGroup& group, Tone tone) {
    const PanelStyle look = TileLook(tone);
    SceneObject& card = Shape(parent, std::move(name), place, look).Object();
    // The glow lies 3 inside the card, hence a radius smaller by 3 to run parallel to its corners.
    PanelStyle glow{.top = cream.WithAlpha(0.3f),
                    .bottom = cream.WithAlpha(0.05f),
                    .radius = look.radius - 3,
                    .edge = 6,
                    .edgeColor = gold};
    if (tone == Tone::Dusk) {
        glow.top = FillLook(Tone::Sky).top;
        glow.bottom = FillLook(Tone::Sky).bottom;
    }
    Toggle& toggle = AddToggle(card, Shape(card, "Chosen", place::Fill(3), glow).Object());
    group.Add(toggle);
    // Comes after the toggle has joined the group. In a group that needs a choice the first card
    // finds none on and is switched on; the second finds the first and stays off.
    toggle.SetOn(!group.AnyOn() && !group.allowsNone);
    return toggle;
}

std::vector<Toggle*> Tabs(SceneObject& parent, const Place& place, const std::vector<std::string>& captions) {
    Stack& row = Row(parent, "Tabs", place, 8);
    row.stretchesChildren = true;
    auto& group = row.Object().Add<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (const std::string& caption : captions) {
        Toggle& tab = Choice(row.Object(), caption, {}, group);
        tab.Require<UiRect>().flex = 1;
        Text(tab.Object(), caption, place::Fill({12, 0, 12, 6}));
        tabs.push_back(&tab);
    }
    return tabs;
}

Toggle& CheckBox(SceneObject& parent, std::string name, const Place& place, std::string caption) {
    SceneObject& row = AddElement(parent, std::move(name), place);
    SceneObject& box = Framed(row, "Box", place::At(anchor::left, {4, 0}, {48, 48}), {}, Tone::Night).Object();
    Text(row, std::move(caption), place::Fill({.left = 62}), text::label.Left());
    // The toggle is on the row and not on the box, so a press on the caption counts too.
    return AddToggle(row, Icon(box, "check", place::Fill({2, -6, -8, 4})).Object());
}

Slider& DragBar(SceneObject& parent, std::string name, const Place& place, Tone tone) {
    constexpr Vec2 knobSize{44, 54};
    SceneObject& area = AddElement(parent, std::move(name), place);
    // Inset by half a knob, 22 at each end, so the knob has room at both ends of the bar without
    // leaving the area.
    Slider& shown =
        Bar(area, "Bar", place::Between(anchor::left, anchor::right, {knobSize.x / 2, -14, knobSize.x / 2, -14}), tone);
    auto& slider = area.Add<Slider>();
    // Bar brings a Slider of its own, but only the new one may drive the fill. The fill is handed
    // over and cleared before the old Slider is removed; the object it sat on stays, as it holds
    // the knob.
    slider.fill = std::exchange(shown.fill, nullptr);
    slider.knob = Shape(shown.Object(), "Knob", {.size = knobSize}, ButtonLook(Tone::Cream)).Rect();
    shown.Remove();
    return slider;
}

TextField& Field(SceneObject& parent, std::string name, const Place& place, std::string hint) {
    const PanelStyle look{
        .top = Color::Hex(0xF1EAFB), .bottom = colors::white, .radius = 16, .edge = 4, .edgeColor = ink};
    const TextLook typed{{.size = 30, .alignment = anchor::left}, ink};
    const Place inside = place::Fill({18, 0, 18, 0});
    SceneObject& box = Shape(parent, std::move(name), place, look).Object();
    auto& field = box.Add<TextField>();
    field.placeholder = Text(box, std::move(hint), inside, typed.Colored(dusk.WithAlpha(0.55f))).Object();
    field.label = Text(box, "", inside, typed);
    field.caret = Shape(field.label->Object(), "Caret", place::Sized(3, 32), {.top = coral}).Rect();
    return field;
}

ListParts List(SceneObject& parent, std::string name, const Place& place, Flow flow, float spacing) {
    const ListParts list = AddList(parent, std::move(name), place, flow);
    auto& stack = list.content.Add<Stack>();
    stack.flow = flow;
    stack.spacing = spacing;
    stack.padding = listPadding;
    stack.stretchesChildren = true;
    // Lets the content grow with its entries; at a fixed size, long lists could not be scrolled to
    // their end.
    stack.fitsContent = true;
    return list;
}

ListParts CellList(SceneObject& parent, std::string name, const Place& place, Vec2 cellSize, float spacing) {
    const ListParts list = AddList(parent, std::move(name), place, Flow::Down);
    auto& grid = list.content.Add<Grid>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(spacing);
    grid.padding = listPadding;
    grid.fitsContent = true;
    return list;
}

Image& Veil(SceneObject& parent, float opacity) {
    // It reaches far beyond its parent, so that it dims the whole screen from any part of it.
    Image& veil = Shape(parent, "Veil", place::Fill(-2000), {.top = ink.WithAlpha(opacity)});
    // Keeps presses from reaching what lies under the veil.
    veil.catchesPointer = true;
    return veil;
}

DialogParts Dialog(SceneObject& parent, std::string name, std::string title, Vec2 size, Tone tone) {
    SceneObject& dialog = AddElement(parent, std::move(name));
    // Added before the panel, so that it lies behind it.
    Veil(dialog);
    SceneObject& panel = Panel(dialog, "Panel", {.offset = {0, -14}, .size = size}, tone).Object();
    panel.Add<PopIn>();
    panel.Add<SoundEmitter>("sfx_popup");
    SceneObject& body = AddElement(panel, "Body", place::Fill({28, 56, 28, 32}));
    // The ribbon leaves 200 of the width free: 600 gives 400, and from 660 on it stays at 460. A
    // dialog must therefore be wider than 200.
    Label& heading =
        Ribbon(panel, std::move(title), place::At(anchor::top, {0, 34}, {std::min(size.x - 200, 460.0f), 72}));
    // Its click only makes a sound so far; the caller has to bind the closing.
    Button& close = IconButton(panel, "Close", place::At(anchor::topRight, {18, 22}, {64, 66}), "close", Tone::Coral);
    close.focusPriority = -1;
    return {dialog, body, heading, close};
}

} // namespace scrimo::kit
