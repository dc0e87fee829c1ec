/*
 * Builds the table of controls and the small hint that tells which key opens it. Each row of the
 * table turns a control's name into the keys of two players and the gamepad's button. The dialog
 * starts hidden, and a ToggleHelp on a separate object under the touch controls is given charge of
 * it.
 */
#include "content/battle/controls_help.h"

#include "battle/hud/touch_widgets.h"
#include "content/battle/key_names.h"
#include "content/battle/layers.h"
#include "content/kit/kit.h"
#include "engine/scene/hold_scene.h"

namespace scrimo {
namespace {

// The control is the first player's input name; the second player's is made from it.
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

// Heads and rows share these cells, so they line up. Columns start at 250, 436 and 622, with gaps
// of 10, and the last ends at 798 of the row's 800.
Place HelpCell(int column) {
    return place::At(anchor::left, {250 + 186.0f * static_cast<float>(column), 0}, {176, 38});
}

void AddHelpRow(SceneObject& table, const HelpRow& entry) {
    SceneObject& row = AddElement(table, entry.action, place::Sized(800, 40));
    kit::Icon(row, entry.icon, place::At(anchor::left, {}, {36, 36}));
    kit::Text(row, entry.action, place::At(anchor::left, {48, 0}, {200, 38}), kit::text::onLight.Left());
    const ControlNames first = NamesOfControl(entry.control);
    // A 2 at the end names the second player's control, so "Jump" becomes "Jump2". The order has
    // to match the heads: player 1, player 2, gamepad.
    const std::string names[] = {first.key, NamesOfControl(std::string(entry.control) + "2").key, first.gamepad};
    for (int column = 0; const std::string& name : names) {
        SceneObject& cell = kit::Well(row, "Key", HelpCell(column++)).Object();
        kit::Text(cell, name, place::Fill({6, 0, 6, 0}), kit::text::small);
    }
}

} // namespace

void AddControlsHelp(Scene& scene, SceneObject& controls, SceneObject& question) {
    // As a child of the controls, the hint disappears whenever they are switched off.
    Label& hint = kit::Text(controls, "", place::At(anchor::bottom, {0, 8}, {200, 26}), kit::text::small.Sized(18));
    hint.opacity = 0.85f;
    NameControlByDevice(hint, "Help", [](const std::string& name) { return name + ": controls"; });

    SceneObject& screen = kit::AddScreen(scene, "Controls Help", layers::overlay);
    const auto dialog = kit::Dialog(screen, "Help", "Controls", {880, 640});
    // Any key, button or tap closes the help, so a cross is not needed.
    dialog.close.Object().SetActive(false);
    SceneObject& table = kit::Column(dialog.body, "Table", place::Fill(), 4).Object();
    SceneObject& heads = AddElement(table, "Heads", place::Sized(800, 34));
    for (int column = 0; const char* head : {"Player 1", "Player 2", "Gamepad"}) {
        kit::Text(heads, head, HelpCell(column++), kit::text::small.Sized(25).Colored(kit::gold));
    }
    for (const HelpRow& row : helpRows) {
        AddHelpRow(table, row);
    }
    const ControlNames help = NamesOfControl("Help");
    kit::Text(table,
              fmt::format("Tap left or right twice to run.   Guard, then light: uppercut.   Guard, then heavy: "
                          "counter.\n{} or the gamepad's {} shows this, and any key, button or tap closes it.",
                          help.key, help.gamepad),
              place::Sized(800, 62), kit::text::onLight.Sized(22));

    // The battle waits while the help is up; the key that closes it is watched all the same.
    dialog.object.Add<HoldScene>();
    dialog.object.SetActive(false);
    // The watcher hangs under the controls and not under the dialog: it has to run while the
    // dialog is off, and to rest when nobody steers by hand.
    SceneObject& watch = controls.AddChild("Help Key");
    watch.runsWhileHeld = true;
    auto& toggle = watch.Add<ToggleHelp>();
    toggle.controlLayout = dialog.object;
    toggle.question = question;
}

} // namespace scrimo
