/*
 * Adds two dialogs that lie hidden over a battle: a table of the controls and the question whether
 * to leave. The table is built from a fixed list of actions, with key names looked up in the
 * current settings, and a component on the screen gets the dialog to toggle. The question opens by
 * a door button or the back key, and raises an event when the player confirms.
 */
#include "content/battle/overlays.h"

#include "battle/hud/touch_widgets.h"
#include "content/battle/key_names.h"
#include "content/kit/kit.h"
#include "engine/input/input.h"

namespace scrimo {
namespace {

using kit::Tone;

// The action is both the text shown and the name of the row's element; the control is the name
// that the settings bind.
struct HelpRow {
    const char* icon;
    const char* action;
    const char* control;
};

constexpr HelpRow helpRows[] = {
    {"next", "Move", "Horizontal"},
    {"person", "Change lane", "Vertical"},
    {"glove", "Light blow", "AttackL"},
    {"smash", "Heavy blow", "AttackH"},
    {"up", "Jump", "Jump"},
    {"shield", "Guard", "RB"},
    {"roll", "Roll", "RT"},
    {"hand", "Pick up", "LT"},
    {"star", "First skill", "Shoot"},
    {"star", "Second skill", "Special2nd"},
};

// Shared by the headings and the rows, so that they line up. The last column starts at 250 + 2 *
// 186 = 622 and ends at 798, within the row's 800.
Place HelpCell(int column) {
    return place::At(anchor::left, {250 + 186.0f * static_cast<float>(column), 0}, {176, 38});
}

void AddHelpRow(SceneObject& table, const HelpRow& entry) {
    SceneObject& row = AddElement(table, entry.action, place::Sized(800, 40));
    kit::Icon(row, entry.icon, place::At(anchor::left, {}, {36, 36}));
    kit::Text(row, entry.action, place::At(anchor::left, {48, 0}, {200, 38}), kit::text::onLight.Left());
    const ControlNames first = NamesOfControl(entry.control);
    // The second player's controls have the same names with a "2" added, so "AttackL" leads to
    // "AttackL2". The gamepad's names come from the first player's binding.
    const std::string names[] = {first.key, NamesOfControl(std::string(entry.control) + "2").key, first.gamepad};
    // An empty name still gets its well, so that the grid has no holes.
    for (int column = 0; const std::string& name : names) {
        SceneObject& cell = kit::Well(row, "Key", HelpCell(column++)).Object();
        kit::Text(cell, name, place::Fill({6, 0, 6, 0}), kit::text::small);
    }
}

} // namespace

void AddControlsHelp(SceneObject& screen) {
    // Lies on the screen and not in the dialog, so it can be read while the table is hidden.
    kit::Text(screen, "F1: controls", place::At(anchor::bottom, {0, 8}, {200, 26}), kit::text::small.Sized(18))
        .opacity = 0.85f;

    const auto dialog = kit::Dialog(screen, "Help", "Controls", {880, 640});
    dialog.close.Object().SetActive(false);
    // The headings, ten rows and the closing text take 34 + 400 + 62, and eleven gaps of 4 bring
    // that to 540. One more row costs another 44 of the dialog's 640.
    SceneObject& table = kit::Column(dialog.body, "Table", place::Fill(), 4).Object();
    SceneObject& heads = AddElement(table, "Heads", place::Sized(800, 34));
    for (int column = 0; const char* head : {"Player 1", "Player 2", "Gamepad"}) {
        kit::Text(heads, head, HelpCell(column++), kit::text::small.Sized(25).Colored(kit::gold));
    }
    // The names are looked up while the table is built; a binding changed afterwards does not show
    // in it.
    for (const HelpRow& row : helpRows) {
        AddHelpRow(table, row);
    }
    kit::Text(table, "Tap left or right twice to run.\nGuard, then light: uppercut.   Guard, then heavy: counter.",
              place::Sized(800, 62), kit::text::onLight.Sized(22));

    dialog.object.SetActive(false);
    // The component goes on the screen because the dialog itself starts inactive.
    screen.Add<ToggleHelp>().controlLayout = dialog.object;
}

void LeaveBattle::OnFrame() {
    if (PerWorld<Input>().Pressed("Back")) {
        // Flips the state, so a second press takes the question back.
        question->SetActive(!question->IsActiveSelf());
    }
}

LeaveBattle& AddLeaveBattle(Scene& scene, SceneObject& hud) {
    // Placed relative to the HUD, which must therefore have a canvas: over a HUD at order 0 the
    // question gets 2, with one order left free between them.
    SceneObject& screen = kit::AddScreen(scene, "Leave Question", hud.Require<Canvas>().sortOrder + 2);
    const auto dialog = kit::Dialog(screen, "Question", "Give up?", {620, 300});
    Label& warning = kit::Text(dialog.body, "This battle will be over, with no reward.", place::Top(100),
                               kit::text::onLight.Sized(28));
    const auto stay = kit::PushButton(dialog.body, "Stay", place::At(anchor::bottomRight, {}, {268, 80}),
                                      {"Fight on", "glove", Tone::Gold});
    const auto leave = kit::PushButton(dialog.body, "Confirm Leave", place::At(anchor::bottomLeft, {}, {268, 80}),
                                       {"Leave", "door", Tone::Coral});
    screen.SetActive(false);

    Button& door = kit::IconButton(hud, "Leave", place::At(anchor::top, {0, -10}, {64, 64}), "door", Tone::Night);
    auto& exit = door.Object().Add<LeaveBattle>();
    exit.question = screen;
    exit.heading = dialog.title;
    exit.warning = warning;
    door.onClick.Bind(screen, [&screen] { screen.SetActive(true); });
    // Both ways of staying and the way out close the question; the last has a second handler that
    // raises the event.
    for (Button* button : {&stay.button, &dialog.close, &leave.button}) {
        button->onClick.Bind(screen, [&screen] { screen.SetActive(false); });
    }
    leave.button.onClick.Bind(exit, [&exit] { exit.eventLeave.Raise(); });
    return exit;
}

} // namespace scrimo
