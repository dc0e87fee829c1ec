/*
 * Builds a page's scrolling list of arenas on a shaded board. One row and, inside it, one card
 * cell are made here and handed to the list and detail components as masters. ArenaStanding sits
 * on the row and, when the account is redrawn, compares the row's arena with the player's current
 * one to set its colour, its marks and the size of its cards.
 */
#include "content/kit/kit.h"
#include "content/menu/menu_screens.h"
#include "core/tables/arena_lookup.h"
#include "frontend/screens/play/arena_entry.h"
#include "frontend/widgets/shop_ui.h"

namespace scrimo {
namespace {

using namespace kit;

// With the spacing of 16 between them, two rows take 500.
constexpr float rowHeight = 242; ///< Two rows fill the list of a wide screen exactly.
constexpr std::size_t largeCardsInRow = 6;
constexpr Vec2 largeCard{88, 117};
constexpr Vec2 smallCard{57, 74};

/// Dresses a row for its arena: the one that the player stands in is lit, and those still ahead are dark.
class ArenaStanding final : public AccountObserver {
public:
    Handle<SceneObject> here;
    Handle<SceneObject> lock;

    void OnStart() override { ReObserve(); }

private:
    void Redraw(UserGameModel& profile) override {
        const auto& detail = Require<PanelArenaDetail>();
        // A row that has no arena yet keeps the look it was built with.
        if (!detail.Model()) {
            return;
        }
        const bool isAhead = detail.Model()->qualifiedScore > profile.GetCurrentArena().qualifiedScore;
        // This compares addresses, so the row's model must be the very object that the profile
        // refers to; an equal copy would not be lit.
        here->SetActive(detail.Model() == &profile.GetCurrentArena());
        lock->SetActive(isAhead);
        // Six large cards with gaps of 6 take 558 of the 568 inside the well. From the seventh on,
        // small cards are used: nine take 561, and two rows of them are 153 high.
        const bool needsTwoRows = detail.Model()->listDropCardId.size() > largeCardsInRow;
        detail.gridDropCard->cellSize = needsTwoRows ? smallCard : largeCard;
        PerWorld<Canvases>().RequestLayout();
        // Reads the state of `here` that was set above, so this has to come after it.
        Require<Image>().panel = PanelLook(isAhead ? Tone::Night : here->IsActiveSelf() ? Tone::Sky : Tone::Dusk);
    }
};

void CardCell(SceneObject& cell) {
    // The place is left empty because the grid sets the size of its cells.
    PlaceAt(cell, {});
    cell.Add<Image>().panel = FrameLook(Tone::Cream, 60);
}

void ArenaRow(SceneObject& row) {
    // The width can be 0 because the list makes its entries as wide as itself.
    PlaceAt(row, place::Sized(0, rowHeight).Pivoted(anchor::top));
    row.Add<Image>().panel = PanelLook(Tone::Dusk);
    row.Add<ProductContent>();

    auto& icon = row.Add<PanelArenaIcon>();
    icon.imageArena = Picture(row, "Picture", place::At(anchor::left, {14, 4}, {230, 190}));
    icon.textArena = Text(row, "", place::At(anchor::topLeft, {254, -40}, {270, 48}), text::heading.Sized(36).Left());

    auto& detail = row.Add<PanelArenaDetail>();
    detail.arenaIcon = icon;
    Icon(row, "trophy", place::At(anchor::topLeft, {254, -94}, {40, 40}));
    detail.textArenaScore =
        Text(row, "", place::At(anchor::topLeft, {298, -94}, {220, 40}), text::label.Left().Colored(gold));

    auto& standing = row.Add<ArenaStanding>();
    // This mark and the lock share a corner. A redraw never shows both, as the current arena's
    // score cannot be above itself.
    standing.here =
        Shape(row, "Here", place::At(anchor::bottomLeft, {256, 44}, {190, 44}), FrameLook(Tone::Mint)).Object();
    Text(*standing.here, "You are here", place::Fill(), text::small.Sized(24));
    standing.lock = Icon(row, "lock", place::At(anchor::bottomLeft, {254, 42}, {48, 48})).Object();

    SceneObject& well =
        Shape(row, "Cards", place::Right(580, {0, 16, 18, 24}), {.top = ink.WithAlpha(0.35f), .radius = 16}).Object();
    Text(well, "Found in chests from here on", place::Top(30, {.top = 8}), text::onDark.Sized(21));
    detail.gridDropCard = AddElement(well, "Grid", place::Fill({6, 32, 6, 6})).Add<Grid>();
    detail.gridDropCard->spacing = {6, 5};
    detail.gridDropCard->alignment = anchor::center;
    detail.rectMasterCard = detail.gridDropCard->Object().AddChild("Card", CardCell).Require<UiRect>();
}

} // namespace

ShopUI& AddArenaList(SceneObject& page) {
    const PanelStyle shade{.top = ink.WithAlpha(0.9f), .radius = 24, .edge = 4, .edgeColor = ink};
    // Both anchors lie on the centre line, and the negative insets reach 596 to each side, so the
    // board is 1192 wide on any screen.
    SceneObject& board =
        Shape(page, "Board", place::Between(anchor::bottom, anchor::top, {-596, 8, -596, 4}), shade).Object();
    const ListParts list = List(board, "ArenaList", place::Fill(shade.edge), Flow::Down, 16);
    list.view.takesFocus = true;
    auto& arenas = list.view.Object().Add<PanelArenaList>();
    arenas.groupArenaDetail = list.content.Require<Stack>();
    arenas.masterArenaDetail = list.content.AddChild("Arena", ArenaRow).Require<PanelArenaDetail>();
    return list.view.Object().Add<ShopUI>();
}

} // namespace scrimo
