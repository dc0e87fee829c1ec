/*
 * Builds the parts that the shop and other screens of the collection have in common, from card art
 * and price plates to the contents of a chest dialog. The builders add their objects under the
 * parent they are given and return the piece that the caller goes on to fill, move or switch.
 * Labels whose text depends on a chest or a card are left empty here and handed to a component or
 * to the caller.
 */
#include "content/menu/collection/pieces.h"

namespace scrimo {
namespace {

using namespace kit;

PanelLeastContainCard& AddGuarantee(SceneObject& row, Rarity rarity, std::string caption) {
    SceneObject& chip = Shape(row, caption, place::Sized(186, 52), FrameLook(ToneOf(rarity), 70)).Object();
    SceneObject& words = Row(chip, "Row", place::Fill(), 8).Object();
    auto& guarantee = chip.Add<PanelLeastContainCard>();
    guarantee.textAmount = Words(words, "");
    Words(words, std::move(caption), text::small.Sized(23));
    return guarantee;
}

} // namespace

Tone ToneOf(Rarity rarity) {
    // Whatever is neither legendary nor epic falls through to sky, so a further rarity would look
    // like the commonest one.
    return rarity == Rarity::LEGENDARY ? Tone::Gold : (rarity == Rarity::EPIC ? Tone::Rose : Tone::Sky);
}

CardArt& AddCardArt(SceneObject& parent, const Place& place) {
    Image& tile = Framed(parent, "Art", place);
    // Margin and frame scale with the width of the tile: one 72 wide gets an icon margin of 72 /
    // 16 = 4.5 and passes 72 * 0.7 = 50.4 to its frame looks.
    const Vec2 size = tile.Rect().Size();
    auto& art = tile.Object().Add<CardArt>();
    art.tile = tile;
    art.icon = Picture(tile.Object(), "Icon", place::Fill(size.x / 16));
    for (const Rarity rarity : {Rarity::RARE, Rarity::EPIC, Rarity::LEGENDARY}) {
        // The table is indexed by the value of the enumerator, and at() throws rather than write
        // outside it.
        art.tileByRarity.at(static_cast<std::size_t>(rarity)) = FrameLook(ToneOf(rarity), size.x * 0.7f);
    }
    return art;
}

Image& AddChestPicture(SceneObject& parent, const Place& place) {
    // The fitter sits on a picture inside a holder, so that the place asked for stays fixed while
    // the picture adapts within it.
    Image& picture = Picture(AddElement(parent, "ChestPlace", place), "Chest", place::Fill());
    picture.Object().Add<AspectFitter>();
    return picture;
}

CopiesBar AddCopiesBar(SceneObject& parent, const Place& place) {
    Slider& bar = Bar(parent, "Slider Level Bar", place);
    return {bar, Text(bar.Object(), "", place::Fill({6, 0, 6, 0}), text::small)};
}

SceneObject& AddPlate(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& plate = Shape(parent, std::move(name), place, {.top = ink.WithAlpha(0.72f), .radius = 12}).Object();
    plate.Add<Stack>().spacing = 4;
    return plate;
}

SceneObject& AddPadlock(SceneObject& card) {
    // The shade takes over the corner radius of the card, so that it does not stick out at the
    // corners. The card must therefore already have an Image with a panel style.
    const PanelStyle shade{
        .top = night.WithAlpha(0.25f), .bottom = night.WithAlpha(0.7f), .radius = card.Require<Image>().panel->radius};
    SceneObject& padlock = Shape(card, "Padlock", place::Fill(), shade).Object();
    Icon(padlock, "lock", place::At(anchor::topRight, {-4, -5}, {32, 32}));
    return padlock;
}

ChestSummary AddChestSummary(const DialogParts& dialog) {
    SceneObject& showcase =
        Framed(dialog.body, "Showcase", place::At(anchor::topLeft, {}, {260, 290}), {}, Tone::Dusk).Object();
    Rays(showcase, {.offset = {0, 20}, .size = {250, 250}});
    Image& chest = Picture(showcase, "Chest", {.offset = {0, 20}, .size = {200, 200}});
    chest.Object().Add<Bob>();

    SceneObject& column = Column(dialog.body, "Contents", place::At(anchor::topRight, {}, {386, 290}), 12).Object();
    // Adds one line of the contents and returns its empty amount label. The caption starts at 88,
    // which leaves 14 units after the icon's 14 + 60.
    const auto addAmount = [&column](std::string_view icon, const std::string& caption) -> Label& {
        SceneObject& well = Well(column, caption, place::Sized(386, 84)).Object();
        Icon(well, icon, place::At(anchor::left, {14, 0}, {60, 60}));
        Text(well, caption, place::Fill({.left = 88}), text::onLight.Sized(30).Left());
        return Text(well, "", place::Right(170, {.right = 20}), text::heading.Right());
    };
    Label& goldAmount = addAmount("gold", "Gold");
    Label& cardAmount = addAmount("cards", "Cards");
    // Two wells, this block and the gaps between them take 84 + 84 + 90 + 2 * 12 = 282 of the
    // column's 290 units.
    SceneObject& guarantees = AddElement(column, "AtLeast", place::Sized(386, 90));
    Text(guarantees, "Contains at least", place::Top(32), text::onLight);
    SceneObject& row = Row(guarantees, "Row", place::Bottom(52)).Object();

    // The chest type is written into the title of the dialog itself, so a caller can create the
    // dialog with an empty title. Braced members are initialised in the order written, which puts
    // the epic chip into the row before the legendary one.
    return {.textArena = Text(showcase, "", place::Bottom(40, {12, 0, 12, 12})),
            .textChestType = dialog.title,
            .textGold = goldAmount,
            .textCardAmount = cardAmount,
            .atleastContainer = guarantees,
            .atleastEpic = AddGuarantee(row, Rarity::EPIC, "Epic"),
            .atleastLegend = AddGuarantee(row, Rarity::LEGENDARY, "Legendary"),
            .chestRarityToSprite = showcase.Add<ChestRarityToSprite>(),
            .imageChest = chest};
}

} // namespace scrimo
