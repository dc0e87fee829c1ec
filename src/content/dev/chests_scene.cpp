/*
 * Builds a screen for trying out chest drops, with controls in a column on the left and a list of
 * cards in the space beside it. ChestsScene makes one TestGenChestSlot, hands it CardCell as the
 * template of a card and the list's content as the container, and then lets AddControls bind the
 * buttons, counters and arena field to it. All state of the screen lives in that harness.
 */
#include "content/dev/tool_scenes.h"
#include "content/kit/kit.h"
#include "content/menu/collection/pieces.h"
#include "content/startup/startup_scenes.h"
#include "devtools/test_gen_chest_slot.h"
#include "frontend/screens/cards/upgrade_widgets.h"

namespace scrimo {
namespace {

using kit::Tone;

// Sizes both the card and the grid of the list, so that a card fits its slot.
constexpr Vec2 cellSize{220, 120};
constexpr float sideWidth = 280;

// Turns an empty object into a complete card. As a template it can run many times, so it touches
// nothing outside its own cell.
void CardCell(SceneObject& cell) {
    PlaceAt(cell, {.size = cellSize});
    kit::Shape(cell, "Plate", place::Fill(), kit::PanelLook(Tone::Dusk));
    auto& card = cell.Add<UICardUpgradeShortCut>();
    card.cardDummy = AddCardArt(cell, place::At(anchor::left, {10, 2}, {72, 96}));
    card.textLevel = kit::Text(cell, "", place::Top(26, {90, 8, 8, 0}), kit::text::small);
    card.sliderCardAmount = kit::Bar(cell, "Copies", place::Top(26, {90, 36, 10, 0}));
    card.textCardAmount = kit::Text(card.sliderCardAmount->Object(), "", place::Fill(), kit::text::small.Sized(18));
    const auto upgrade = kit::PushButton(cell, "Upgrade", place::At(anchor::bottomRight, {-10, 12}, {120, 44}),
                                         {"0", "gold", Tone::Mint});
    card.buttonLevelup = upgrade.button;
    // The button's caption doubles as the cost, which is why it starts as "0" beside a gold icon.
    card.textLevelupCost = upgrade.caption;
    upgrade.button.onClick.Bind(card, &UICardUpgradeShortCut::LevelUp);
}

void AddControls(SceneObject& screen, TestGenChestSlot& harness) {
    SceneObject& side = kit::Column(screen, "Controls", place::Left(sideWidth, Margins::All(16)), 10).Object();
    // Slightly narrower than the column: 280 - 20 = 260.
    const Place row = place::Sized(sideWidth - 20, 64);
    kit::Text(side, "Chest drops", row, kit::text::heading);
    harness.textGold = kit::Counter(side, "Gold", place::Sized(230, 44), "gold", std::to_string(harness.gold)).label;
    harness.textOpenCount = kit::Counter(side, "Opened", place::Sized(230, 44), "chest").label;
    TextField& arena = kit::Field(side, "Arena", row, fmt::format("Arena {}", harness.maxArenaIndex));
    arena.onValueChanged.Bind(harness, &TestGenChestSlot::SetArenaIndex);

    // The return type is spelled out because a plain lambda would return a copy of the event, and
    // handlers bound to a copy would never hear the click.
    const auto button = [&](const char* caption, const char* icon, Tone tone) -> Event<>& {
        return kit::PushButton(side, caption, row, {caption, icon, tone}).button.onClick;
    };
    button("Open Rare", "chest", Tone::Sky).Bind(harness, &TestGenChestSlot::OpenRare);
    button("Open Epic", "chest", Tone::Rose).Bind(harness, &TestGenChestSlot::OpenEpic);
    button("Open Legend", "chest", Tone::Gold).Bind(harness, &TestGenChestSlot::OpenLegend);
    button("Log 100 chests", "book", Tone::Dusk).Bind(harness, &TestGenChestSlot::Test);
    // PrintCardList is a static function, so it is bound without the harness.
    button("Log all cards", "cards", Tone::Dusk).Bind(TestGenChestSlot::PrintCardList);
}

} // namespace

void ChestsScene(Scene& scene) {
    AddSceneBasics(scene);
    SceneObject& screen = kit::AddScreen(scene, "Chest Drops");
    kit::Backdrop(screen);
    auto& harness = screen.Add<TestGenChestSlot>();
    harness.cardUpgrade = {"Card", CardCell};
    // The left margin clears the controls: 280 + 24 = 304.
    harness.containerCard = kit::CellList(screen, "Cards", place::Fill({sideWidth + 24, 8, 8, 8}), cellSize).content;
    AddControls(screen, harness);
}

} // namespace scrimo
