/*
 * Lays out samples of the kit's widgets and wires them together so that they can be tried by hand.
 * The settings panel has a slider that drives a bar and three icons, the other panel lists the
 * icons found among the assets, and the bottom row throws a card or opens a dialog.
 * AddGalleryWidgets builds the frame and calls one helper for each part. Amounts and names are
 * fixed samples, not a player's data.
 */
#include "content/dev/gallery_widgets.h"

#include "content/kit/kit.h"
#include "engine/asset/assets.h"
#include "engine/ui/falling_body.h"
#include "engine/ui/touch_controls.h"

#include <filesystem>

namespace scrimo {
namespace {

using namespace kit;

// The rows ask for a width of 0 and rely on the column to stretch its children, which
// AddGalleryWidgets switches on before the call.
void AddSettings(SceneObject& column) {
    Field(column, "Name", place::Sized(0, 60), "Your name");
    CheckBox(column, "Lanterns", place::Sized(0, 56), "Lanterns").SetOn(true);
    Slider& slider = DragBar(column, "Slider", place::Sized(0, 60));
    Slider& bar = Bar(column, "Bar", place::Sized(0, 32), Tone::Sky);
    Label& caption = Text(bar.Object(), "", place::Fill(), text::small);

    SceneObject& fills = Row(column, "Fills", place::Sized(0, 60)).Object();
    for (const auto from : {Image::FillFrom::Clockwise, Image::FillFrom::Bottom, Image::FillFrom::Left}) {
        Image& icon = Icon(fills, from == Image::FillFrom::Clockwise ? "gold" : "heart", place::Sized(60, 60));
        icon.fillFrom = from;
        // Each icon listens to the slider by itself, so the same value can be compared across
        // three directions of filling.
        slider.onValueChanged.Bind(icon, [&icon](float value) { icon.fillAmount = value; });
    }
    Picture(fills, "Flag", place::Sized(80, 60), {"flags/pt"});
    slider.onValueChanged.Bind(bar, [&bar, &caption](float value) {
        bar.SetValue(value);
        caption.SetText(fmt::format("{}%", RoundToInt(value * 100)));
    });
    // Comes after the bindings, because a change sent earlier would find no listener. The value
    // 0.7 fills the icons and the bar to that share and makes the caption "70%".
    slider.SetValue(0.7f);

    // One label tries colour, size and strike-through tags, wrapping, and scripts beyond the Latin
    // one.
    Text(column,
         "Rich <color=#E0483F>text</color> <size=70%>wraps</size>, <s>slips</s> and speaks \u4E16\u754C, "
         "\u043C\u0438\u0440, \u0E42\u0E25\u0E01 and \u0639\u0627\u0644\u0645.",
         place::Sized(0, 90), text::onLight);
}

void AddIconList(SceneObject& parent) {
    // The top margin leaves room for the tabs, which AddGalleryWidgets puts into the same panel:
    // they start at 18 and are 64 high, so they end at 82, ten above the well.
    SceneObject& well = Well(parent, "Well", place::Fill({18, 92, 18, 24}), Tone::Night).Object();
    const ListParts list = CellList(well, "Icons", place::Fill(), {56, 56}, 10);
    // Reads the folder instead of a list of names, so a new icon shows up without a change here.
    // The stem drops folder and extension, which leaves the short name that Icon is given
    // elsewhere, such as "gold".
    for (const std::filesystem::path file : ListAssets("art/icons")) {
        MakePressable(Icon(list.content, file.stem().string(), {}).Object());
    }
}

// Shares its name with the battle's function but takes no game logic: the pad and the button stand
// on the screen alone, without a fighter to steer.
void AddTouchControls(SceneObject& screen) {
    const PanelStyle disc{.top = cream.WithAlpha(0.25f), .radius = infinity, .edge = 4, .edgeColor = cream};
    Shape(screen, "Pad", place::At(anchor::bottomLeft, {24, 16}, {116, 116}), disc).Object().Add<TouchPad>();
    SceneObject& jump = Shape(screen, "Jump", place::At(anchor::bottomRight, {-24, 24}, {100, 100}), disc).Object();
    jump.Add<TouchButton>().control = "Jump";
    Icon(jump, "up", place::Fill(20));
}

// Makes a new card at each press, so several can be in the air at once. Each one destroys itself
// after 1.5 seconds, so they do not pile up.
void DropCard(SceneObject& screen) {
    SceneObject& card = Framed(screen, "Card", place::Sized(120, 160), {"icons/heroes"}, Tone::Rose).Object();
    auto& body = card.Add<FallingBody>();
    body.gravityScale = 250;
    body.velocity = {150, 900};
    card.DestroyAfter(1.5f);
}

// The dialog is built once and hidden; opening and closing merely switch it on and off, so it can
// be shown again and again. Take does the same as the close button and pays out nothing.
SceneObject& AddPrizeDialog(SceneObject& screen) {
    const DialogParts dialog = Dialog(screen, "Prize", "Well played!", {560, 400});
    Rays(dialog.body, place::At(anchor::top, {0, 30}, {260, 260}));
    Icon(dialog.body, "trophy", place::At(anchor::top, {0, -30}, {140, 140})).Object().Add<Bob>();
    // Sits 92 above the bottom to clear the Take button, which is 76 high, with 16 to spare.
    Amount(dialog.body, "Gold", place::Bottom(48, {.bottom = 92}), "gold", "+1,250");
    Button& take =
        PushButton(dialog.body, "Take", place::At(anchor::bottom, {}, {240, 76}), {"Take", "", Tone::Gold}).button;
    for (Button* button : {&take, &dialog.close}) {
        button->onClick.Bind(dialog.object, [&object = dialog.object] { object.SetActive(false); });
    }
    dialog.object.SetActive(false);
    return dialog.object;
}

} // namespace

void AddGalleryWidgets(Scene& scene) {
    SceneObject& screen = AddScreen(scene, "Widgets");
    Ribbon(screen, "Gallery", place::At(anchor::top, {0, -16}, {320, 76}));
    Counter(screen, "Gold", place::At(anchor::topLeft, {40, -24}, {170, 44}), "gold", "12,500");
    Counter(screen, "Gems", place::At(anchor::topRight, {-24, -24}, {150, 44}), "gem", "80");

    SceneObject& left = Panel(screen, "Settings", place::At(anchor::left, {20, 24}, {350, 480})).Object();
    Stack& column = Column(left, "Column", place::Fill({22, 14, 22, 20}));
    column.stretchesChildren = true;
    AddSettings(column.Object());

    SceneObject& right = Panel(screen, "Lists", place::At(anchor::right, {-20, 24}, {350, 480}), Tone::Night).Object();
    Tabs(right, place::Top(64, Margins::All(18)), {"Easy", "Normal", "Hard"});
    AddIconList(right);
    AddTouchControls(screen);

    SceneObject& buttons = Row(screen, "Buttons", place::Bottom(84, {.bottom = 24}), 16).Object();
    Button& drop = IconButton(buttons, "Drop", place::Sized(76, 76), "cards", Tone::Mint);
    drop.onClick.Bind(screen, [&screen] { DropCard(screen); });
    const ButtonParts open = PushButton(buttons, "Open", place::Sized(260, 84), {"Open", "chest", Tone::Gold});
    Badge(open.object, "2");
    PushButton(buttons, "Locked", place::Sized(200, 76), {"Locked", "lock"}).button.SetInteractable(false);
    // The dialog has to exist before the Open button can be bound to it.
    SceneObject& prize = AddPrizeDialog(screen);
    open.button.onClick.Bind(prize, [&prize] { prize.SetActive(true); });
}

} // namespace scrimo
