/*
 * Builds the free-for-all battles, one against computer fighters and one for two players, and the
 * results that end them. Both scene names lead to the same builder, which is given a different
 * line-up for each. It adds the stage and the items, then the game logic, and then the battle set,
 * which needs that logic. When the logic raises its end event, the announcer speaks, and after a
 * pause the hidden results panel is sized, shown and given a sound. Once the panel reports that it
 * is done, the menu follows.
 */
#include "content/battle/battle_scenes.h"
#include "content/battle/battle_set.h"
#include "content/battle/line_up.h"
#include "content/items/items.h"
#include "content/kit/kit.h"
#include "content/stages/stages.h"
#include "engine/audio/audio.h"
#include "fighters/names.h"
#include "frontend/screens/death_match_result.h"

namespace scrimo {
namespace {

using kit::Tone;

constexpr float danceBeforePanel = 2;
constexpr float rowWidth = 800;
constexpr int rowsInView = 4;

// Headings and rows both take their columns from here, so they line up. Column 3 starts at 370 + 3
// * 108 = 694 and ends at 794, just inside a row's 800.
Place Cell(int column) { return place::At(anchor::left, {370 + 108.0f * static_cast<float>(column), 0}, {100, 44}); }

void ResultRow(SceneObject& row) {
    PlaceAt(row, place::Sized(rowWidth, 72));
    Image& plate = kit::Shape(row, "Plate", place::Fill(), kit::PanelLook(Tone::Dusk));
    auto& item = row.Add<DeathMatchResultItem>();
    item.potrait = kit::Framed(row, "Portrait", place::At(anchor::left, {10, 2}, {58, 58}), {}, Tone::Night);
    item.textPlayerName = kit::Text(row, "", place::At(anchor::left, {80, 0}, {280, 44}), kit::text::label.Left());
    item.textKill = kit::Text(row, "", Cell(0));
    item.textDead = kit::Text(row, "", Cell(1));
    item.textDamage = kit::Text(row, "", Cell(2));
    item.textStatus = kit::Text(row, "", Cell(3));
    SceneObject& crown = kit::Icon(row, "crown", place::At(anchor::topLeft, {-16, 18}, {44, 44})).Object();
    crown.SetLocalRotation(Euler(0, 0, 22));
    // Sets the look for both outcomes, so that a row told of a loss after a win drops the gold and
    // the crown again.
    item.eventItemSet.Bind(item, [&plate, &crown](bool isWin) {
        plate.panel = kit::PanelLook(isWin ? Tone::Gold : Tone::Dusk);
        crown.SetActive(isWin);
    });
}

/// The panel's size for so many rows: a duel's two leave no empty plate below them.
Vec2 PanelSize(std::size_t rows) {
    // 82 is a row's height of 72 plus the list's gap of 10. Two rows give a height of 252 + 164 =
    // 416 and four give 580; a single fighter gets the size for two, and five or more get the size
    // for four.
    return {rowWidth + 96, 252 + 82.0f * static_cast<float>(std::clamp<std::size_t>(rows, 2, rowsInView))};
}

struct ResultPanel {
    DeathMatchResultUI& table;
    UiRect& plate;
};

// Built at its largest size and left hidden; the end of the battle gives it the height that fits.
ResultPanel AddResultPanel(SceneObject& hud) {
    const auto dialog = kit::Dialog(hud, "Result", "Results", PanelSize(rowsInView));
    dialog.close.Object().SetActive(false);
    auto& panel = dialog.object.Add<DeathMatchResultUI>();

    SceneObject& heads = AddElement(dialog.body, "Heads", place::At(anchor::top, {}, {rowWidth, 44}));
    panel.textTime = kit::Amount(heads, "Time", place::At(anchor::left, {}, {190, 38}), "clock").label;
    // The fourth cell, for the status, has no heading.
    for (int column = 0; const char* head : {"K.O.", "Falls", "Damage"}) {
        kit::Text(heads, head, Cell(column++), kit::text::onLight);
    }
    // The inset of 44 clears the headings, the one of 76 the button with its height of 72.
    const auto list = kit::List(dialog.body, "Rows", place::Fill({4, 44, 4, 76}), Flow::Down, 10);
    panel.masterItem = list.content.AddChild("Row", ResultRow).Require<DeathMatchResultItem>();

    // Any press leads on; the button says so.
    kit::PushButton(dialog.body, "Continue", place::At(anchor::bottom, {}, {280, 72}),
                    {"Continue", "next", Tone::Gold});
    dialog.object.SetActive(false);
    return {panel, dialog.body.Parent()->Require<UiRect>()};
}

// True as well when no record is marked as a win. In a duel a win by either player makes it false,
// so the victory sound plays whichever of the two wins.
bool OnlyComputersWon(const DeathMatchGameLogic& logic) {
    return std::ranges::none_of(logic.listDeathMatchPlayer, [](const DeathMatchPlayerModel& record) {
        return record.isWin && (record.player == slots::player1 || record.player == slots::player2);
    });
}

void DeathMatch(Scene& scene, std::vector<PlayerInGame> lineUp) {
    AddStage(scene, Stage::LanternMarket);
    PlaceItems(scene, items::Crate(), {{-8.5f, 2.6f}, {8.5f, -2.4f}, {0, 3}});
    PlaceItems(scene, items::GasCanister(), {{-9, -2.6f}, {9, 2.8f}});
    PlaceItems(scene, items::Banana(), {{-2, -2.8f}, {2.6f, 2.6f}});
    PlaceItems(scene, items::Melon(), {{-3, 2.8f}, {2, -2.9f}});
    auto& logic = scene.Add("Game Logic").Add<DeathMatchGameLogic>();
    logic.listDefaultPlayer = std::move(lineUp);
    const BattleSet set = AddMatchSet(scene, logic);
    logic.eventInitPlayerDone.Bind(logic, [&logic] {
        logic.AddNameTag("Player1", "P1");
        logic.AddNameTag("Player2", "P2");
    });

    const ResultPanel result = AddResultPanel(set.hud);
    DeathMatchResultUI& panel = result.table;
    UiRect& plate = result.plate;
    // The set is copied into the handler, since the local one is gone by the time the battle ends;
    // the panel, the plate and the logic live on in the scene.
    logic.eventEndGame.Bind(panel, [set, &panel, &plate, &logic] {
        set.announcer.Say("K.O.!", "sfx_knockOut");
        set.announcer.After(danceBeforePanel, [&panel, &plate, &logic] {
            // Sized before it is shown, so that no jump is seen.
            plate.SetSize(PanelSize(logic.listDeathMatchPlayer.size()));
            panel.Object().SetActive(true);
            PlaySound(OnlyComputersWon(logic) ? "sfx_defeat" : "sfx_victory");
        });
    });
    panel.eventResultDone.Bind(set.exit, [&exit = set.exit] { exit.GoTo("Menu"); });
}

} // namespace

void DefineDeathMatchScenes(World& world) {
    // The scene's builder keeps a copy of this, since it may run after this function has returned.
    const PlayerInGame second{.player = slots::player2, .characterName = "Oskri", .team = 1};
    // Four different teams, 0 to 3, so that everyone fights alone.
    world.scenes.Define("DeathMatch", [](Scene& scene) {
        DeathMatch(scene, {DefaultPlayer(), ComputerFighter("Korvu", 1), ComputerFighter("Taglo", 2),
                           ComputerFighter("Dravik", 3)});
    });
    world.scenes.Define("DeathMatchDuo", [second](Scene& scene) { DeathMatch(scene, {DefaultPlayer(), second}); });
}

} // namespace scrimo
