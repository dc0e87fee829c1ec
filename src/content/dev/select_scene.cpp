/*
 * Puts four pages behind one row of tabs: a picker for a team of three, a screen with four seats,
 * a preview of two teams, and the spare widgets. Each builder gets an empty page, adds a panel
 * component to it, creates the elements and stores them in that panel's handles. From then on
 * events carry the control: clicks call the panel, and the panel's own events change a status line
 * or open a dialog. SelectScene pairs pages with tabs by position.
 */
#include "content/dev/spare_widgets.h"
#include "content/dev/tool_scenes.h"
#include "content/kit/kit.h"
#include "content/stages/stages.h"
#include "content/startup/startup_scenes.h"
#include "engine/render/camera/camera.h"
#include "frontend/screens/legacy/character_selector_panel.h"
#include "frontend/screens/legacy/legacy_panels.h"
#include "frontend/widgets/small_widgets.h"

namespace scrimo {
namespace {

using kit::Tone;

// Also the highest number of bots on offer, so the question has five buttons, 0 to 4.
constexpr int seatCount = 4;
constexpr int teamSize = 3;

// Dresses an object that already exists instead of creating one, so it serves both for a plain
// child and inside a recipe.
Button& MakeHeroButton(SceneObject& object, Vec2 size) {
    PlaceAt(object, {.size = size});
    auto& image = object.Add<Image>();
    image.panel = kit::PanelLook(Tone::Sky);
    return kit::MakePressable(object);
}

Label& AddStatus(SceneObject& page, std::string words) {
    return kit::Text(page, std::move(words), place::Bottom(44, {.bottom = 12}), kit::text::label);
}

// Two kinds of tap meet in the picker: one on a hero goes to PickCharacter, one on a slot goes to
// TapCharacterSlot, and each passes the button itself to say which was meant.
void AddArcadePicker(SceneObject& page) {
    auto& picker = page.Add<PanelArcadeSelectCharacter>();
    SceneObject& slots = kit::Row(page, "Slots", place::Top(150, {.top = 8}), 16).Object();
    for (int index = 1; index <= teamSize; ++index) {
        Button& slot = MakeHeroButton(slots.AddChild(fmt::format("Slot {}", index)), {108, 144});
        slot.onClick.Bind(picker, [&picker, &slot] { picker.TapCharacterSlot(slot); });
        picker.listPickCharacterButton.emplace_back(slot);
    }
    picker.buttonGo = kit::PushButton(slots, "Go", place::Sized(200, 84), {"Go", "play", Tone::Gold}).button;
    picker.buttonGo->onClick.Bind(picker, &PanelArcadeSelectCharacter::Go);

    constexpr Vec2 heroSize{120, 160};
    // The slots end at 8 + 150 = 158 from the top and the status line at 12 + 44 = 56 from the
    // bottom, so insets of 170 and 60 clear both. The hero list and the picked hero share this
    // area, so they are meant to take turns in it.
    const Place below = place::Fill({80, 170, 80, 60});
    const auto heroes = kit::CellList(page, "Heroes", below, heroSize);
    picker.panelAllCharacter = heroes.view.Object();
    // Holds a Handle and a copied size, with no reference to a local, so the recipe still works if
    // it is run after this function has returned. The click is bound inside it, so a button made
    // by the recipe passes itself on and not the first one.
    const auto heroButton = [owner = Handle(picker), heroSize](SceneObject& object) {
        Button& button = MakeHeroButton(object, heroSize);
        button.onClick.Bind(*owner, [owner, &button] { owner->PickCharacter(button); });
    };
    picker.allCharacterButtonMaster = heroes.content.AddChild("Hero", heroButton).Require<Button>();

    picker.panelWaitAssignCharacter = kit::Column(page, "Picked", below).Object();
    picker.waitAssignCharacterButton =
        MakeHeroButton(picker.panelWaitAssignCharacter->AddChild("Picked Hero"), {180, 240});
    kit::Words(*picker.panelWaitAssignCharacter, "Now tap a slot");

    Label& status = AddStatus(page, "Pick three heroes");
    // Here the event does no more than change the status line; nothing on this page loads a
    // battle.
    picker.eventStartBattle.Bind(status, [&status] { status.SetText("The team is stored"); });
}

// The blink is set up but switched off, so the label stays still until something enables the
// component. AddSeat stacks three of these at 20, 64 and 108: steps of 44 for a height of 40 leave
// gaps of 4.
Label& AddBlinkingLabel(SceneObject& seat, float fromBottom) {
    Label& label = kit::Text(seat, "", place::Bottom(40, {10, 0, 10, fromBottom}));
    auto& blink = label.Object().Add<TextAnimateColor>();
    blink.endColor = kit::gold;
    blink.SetEnabled(false);
    return label;
}

// The portrait ends 16 + 264 = 280 from the top. The highest label reaches 148 from the bottom of
// the 440 panel, which is 292 from the top, so 12 units stay free between them. The join icon and
// the countdown both lie on the portrait.
void AddSeat(SceneObject& row) {
    SceneObject& seat = kit::Panel(row, "Seat", place::Sized(230, 440), Tone::Dusk).Object();
    auto& item = seat.Add<CharacterSelectorItem>();
    item.potrait = kit::Framed(seat, "Portrait", place::At(anchor::top, {0, -16}, {198, 264}), {}, Tone::Night);
    item.objectJoin = kit::Icon(item.potrait->Object(), "plus", place::Sized(80, 80)).Object();
    item.objectCount = kit::Well(item.potrait->Object(), "Count", place::Sized(120, 120), Tone::Night).Object();
    item.textCount = kit::Text(*item.objectCount, "", place::Fill(), kit::text::title);
    item.textPlayer = AddBlinkingLabel(seat, 108);
    item.textCharacter = AddBlinkingLabel(seat, 64);
    item.textTeam = AddBlinkingLabel(seat, 20);
}

PanelSelectAINumber& AddNumberQuestion(SceneObject& page) {
    const auto dialog = kit::Dialog(page, "Computer Fighters", "How many bots?", {620, 240});
    // Without a close button the numbers are what is left to press, so the panel gets an answer,
    // even if it is 0.
    dialog.close.Object().SetActive(false);
    auto& question = dialog.object.Add<PanelSelectAINumber>();
    SceneObject& row = kit::Row(dialog.body, "Numbers", place::Fill()).Object();
    for (int number = 0; number <= seatCount; ++number) {
        Button& button =
            kit::PushButton(row, fmt::format("Bots {}", number), place::Sized(96, 96), {std::to_string(number)}).button;
        // The number is captured by value, since the loop variable is gone by the time of a click.
        // Buttons enter the list in counting order, so index n stands for n bots.
        button.onClick.Bind(question, [&question, number] { question.SetAINumber(number); });
        question.listNumberButton.emplace_back(button);
    }
    dialog.object.SetActive(false);
    return question;
}

// The question opens when the players are done and again when choosing for the bots is cancelled.
// Its answer closes it and goes to SetAICharacter, whose end is reported on the status line.
void AddPadScreen(SceneObject& page) {
    auto& panel = page.Add<CharacterSelectorPanel>();
    SceneObject& row = kit::Row(page, "Seats", place::Fill({.bottom = 60}), 12).Object();
    for (int seat = 0; seat < seatCount; ++seat) {
        AddSeat(row);
    }
    Label& status = AddStatus(page, "Light: join and confirm    Heavy: back    Left, right: choose");
    PanelSelectAINumber& question = AddNumberQuestion(page);
    for (Event<>* event : {&panel.eventSelectPlayerDone, &panel.eventCancelSetAIChar}) {
        event->Bind(question, [&question] { question.Object().SetActive(true); });
    }
    question.eventDone.Bind(question, [&question] { question.Object().SetActive(false); });
    question.eventDone.Bind(panel, &CharacterSelectorPanel::SetAICharacter);
    panel.eventSetAICharacterDone.Bind(status, [&status] { status.SetText("Everyone is ready"); });
}

void AddPreview(SceneObject& page) {
    auto& preview = page.Add<PanelBattleTiein>();
    SceneObject& row = kit::Row(page, "Teams", place::Fill()).Object();
    // Images enter the list from left to right, so a list index is also the place in the team. The
    // calls have to surround the "VS" in this order, because the row lays out its children as they
    // are added.
    const auto addSide = [&row](std::vector<Handle<Image>>& images, Tone tone) {
        for (int member = 0; member < teamSize; ++member) {
            images.emplace_back(kit::Framed(row, "Member", place::Sized(140, 140), kit::IconSprite("person"), tone));
        }
    };
    addSide(preview.listTeam0Image, Tone::Sky);
    kit::Words(row, "VS", kit::text::title);
    addSide(preview.listTeam1Image, Tone::Coral);
    AddStatus(page, "One picture for each fighter of the stored line-up");
}

} // namespace

void SelectScene(Scene& scene) {
    AddSceneBasics(scene);
    AddMenuIsland(scene);
    SceneObject& camera = scene.Add("Camera");
    camera.SetPosition({0, 1.8f, -8});
    camera.Add<Camera>();

    SceneObject& screen = kit::AddScreen(scene, "Older Screens");
    kit::Veil(screen, 0.45f);
    const auto tabs = kit::Tabs(screen, place::At(anchor::top, {0, -12}, {840, 68}),
                                {"Arcade team", "Two pads", "Preview", "Spares"});
    // The index ties each builder to the tab of the same position, so the captions above and this
    // list must keep the same order and length. All the builders need the same signature, or the
    // braced list has no common type.
    for (std::size_t index = 0; const auto fill : {AddArcadePicker, AddPadScreen, AddPreview, AddSpareWidgets}) {
        Toggle& tab = *tabs[index++];
        SceneObject& page = AddElement(screen, "Page", place::Fill({.top = 92}));
        fill(page);
        // The tab reports only later changes, so the starting state has to be copied by hand once
        // the page is filled. Without this line all four pages would show at first, one over
        // another.
        page.SetActive(tab.IsOn());
        tab.onValueChanged.Bind(page, &SceneObject::SetActive);
    }
}

} // namespace scrimo
