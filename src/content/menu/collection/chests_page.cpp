/*
 * Builds the Chests page: three chests in a ring in the scene, with controls, a rates dialog and
 * the cards of an opening on the page above. ChestPanel is the centre: buttons call its methods,
 * and its events lead to sounds and chains. When a chest's lid has settled, its ChestShow has the
 * panel show the cards, and the controls are hidden while an opening lasts. The quick buttons at
 * the side bypass the ring and use the counter chest route.
 */
#include "content/menu/collection/chest_opening.h"
#include "content/menu/collection/collection.h"
#include "content/menu/collection/pieces.h"
#include "content/menu/price_tag.h"
#include "core/util/scene_helpers.h"
#include "engine/audio/audio.h"
#include "frontend/router/ui_game_manager.h"
#include "frontend/screens/chests/chest_buttons.h"
#include "frontend/screens/chests/chest_panel.h"
#include "frontend/screens/notices.h"

namespace scrimo {
namespace {

using namespace kit;

constexpr const char* ratesPath = "/chests/rates";
constexpr float ringScale = 0.8f;

/// A place in the ring, and the chest that starts there.
struct Stand {
    ChestType type;
    const char* caption;
    Vec3 position;
    float yaw;
    // Measured on the page, not in the scene: it is matched by hand to the position, so moving a
    // stand means moving its caption as well.
    Vec2 captionOffset;
};

// An entry's index is also its index in the panel's lists of chests and captions. Too many entries
// would not compile, but a missing one would compile and leave a stand with a null caption.
const Stand stands[ChestPanel::chestCount] = {
    {ChestType::Epic, "Epic", {-1.7f, 0, 1.2f}, 164, {-235, 180}},
    {ChestType::Rare, "Rare", {0, 0, -0.8f}, 196, {0, 84}},
    {ChestType::Legend, "Legend", {1.7f, 0, 1.2f}, 200, {235, 180}},
};

void RateRow(SceneObject& object) {
    PlaceAt(object, place::Sized(0, 76));
    object.Add<Image>().panel = {.top = colors::white, .radius = 14};
    auto& row = object.Add<RateItem>();
    row.cardPosition = AddCardArt(object, place::At(anchor::left, {10, 0}, {48, 64}));
    // The left inset of 72 clears the art, which ends at 10 + 48 = 58.
    row.textItemName = Text(object, "", place::Fill({72, 6, 150, 32}), text::label.Sized(26).Left());
    row.textRarity = Text(object, "", place::Bottom(26, {72, 0, 150, 8}), text::small.Sized(18).Left());
    row.textChance = Text(object, "", place::Right(140, {.right = 18}), text::label.Right());
    row.rareBgColor = Color::Hex(0x34558F);
    row.epicBgColor = Color::Hex(0x66389A);
    row.legendBgColor = Color::Hex(0x9A5A2A);
}

/// Its route lets the back key close it; the chest screen fills it.
PanelRateofItem& AddRatesDialog(const MenuFrame& menu) {
    const DialogParts dialog = Dialog(menu.AddDialogRoute(ratesPath).Object(), "Dialog", "", {640, 590}, Tone::Night);
    auto& rates = dialog.object.Add<PanelRateofItem>();
    rates.masterItem = {"Rate", RateRow};
    rates.itemContainer = List(dialog.body, "Rates", place::Fill({-12, -6, -12, -8}), Flow::Down, 6).content;
    // The title is left empty above because one dialog serves each type of chest, and the panel
    // writes the name into it.
    rates.textChestName = dialog.title;
    Chain(dialog.object).Back().On(dialog.close.onClick);
    return rates;
}

/// An arrow that turns the ring, and reaches over the chest on its side so that a tap on that does too.
void AddSideButton(SceneObject& controls, ChestPanel& panel, float side) {
    // With side at -1 the area spans -495 to -165 across the page, and with 1 it spans 165 to 495,
    // which leaves the middle chest free. The arrow then sits 460 from the centre, near the outer
    // edge.
    SceneObject& area =
        AddElement(controls, side < 0 ? "LeftChest" : "RightChest", {.offset = {side * 330, 20}, .size = {330, 260}});
    SceneObject& arrow =
        Shape(area, "Arrow", {.offset = {side * 130, -10}, .size = {68, 72}}, ButtonLook(Tone::Sky)).Object();
    Icon(arrow, side < 0 ? "back" : "next", place::Fill({12, 10, 12, 16}));
    MakePressable(area).onClick.Bind(panel, [&panel, side] {
        // The chests move as the ring turns, so the one on this side is looked for at each tap.
        // Multiplying by side makes the outermost chest the largest: at the start, -1 gives Epic
        // 1.7, Rare 0 and Legend -1.7, so Epic is selected.
        panel.SelectChest(
            *std::ranges::max(panel.listChest, {}, [side](ChestTag* chest) { return side * chest->Position().x; }));
    });
}

/// Small buttons that open an owned chest without turning the ring.
void AddQuickOpen(const MenuFrame& menu, SceneObject& controls) {
    SceneObject& column = Column(controls, "QuickOpen", place::Left(112, {.left = 16}), 10).Object();
    Chain open = Chain(menu.screen).Add<OpenOldChestCommand>().Open(counterChestPath);
    for (const ChestType type : {ChestType::Rare, ChestType::Epic, ChestType::Legend}) {
        SceneObject& tile =
            Shape(column, "Owned" + EnumName(type), place::Sized(112, 124), ButtonLook(Tone::Dusk)).Object();
        Picture(tile, "Chest", {.offset = {0, 12}, .size = {84, 84}}, ModelSprite("chests/" + EnumName(type), "icon"));
        auto& owned = tile.Add<PanelOldChestButton>();
        owned.chestType = type;
        owned.textQuantity = Text(tile, "", place::At(anchor::topRight, {-10, -6}, {70, 32}), text::label.Right());
        owned.textOpen = Text(tile, "Open!", place::Bottom(28, {.bottom = 10}), text::small.Colored(gold)).Object();
        Button& button = MakePressable(tile);
        // The shared chain is told no chest type, so the tile's own handler, which knows it, is
        // bound before the chain.
        button.onClick.Bind(owned, &PanelOldChestButton::OnClickOpen);
        open.On(button.onClick);
    }
}

void AddRing(const MenuFrame& menu, ChestPanel& panel) {
    SceneObject& ring = menu.scene.Add("ChestsMenu");
    ring.SetActive(false);
    // Here the ring is handed over for others to show; this page itself just hides it.
    menu.places.chestsMenuGroup = ring;
    // An opening is shared between the screen and a chest's animator, so the two must be hidden at the same moment:
    // then both start afresh when they come back.
    panel.Require<UIFader>().Remove();
    panel.Object().Add<OnEnableEvent>().eventOnDisable.Bind(ring, [&ring] { ring.SetActive(false); });
    for (std::size_t index = 0; index < ChestPanel::chestCount; ++index) {
        const Stand& stand = stands[index];
        ChestTag& chest = AddChestModel(ring, stand.type, stand.position, stand.yaw);
        // The cards wait for this event, so that they do not appear before the chest is open.
        chest.Require<ChestShow>().eventOpened.Bind(panel, &ChestPanel::ShowItemInChest);
        chest.Object().SetLocalScale(Vec3(ringScale));
        panel.listChest[index] = chest;
        // The captions hang on the page and not on the controls, so hiding the controls during an
        // opening leaves them to the panel.
        panel.listTextChestType[index] =
            Text(panel.Object(), stand.caption, {.offset = stand.captionOffset, .size = {240, 52}}, text::heading);
    }
    panel.tweenSpeed = 0.35f;
    panel.eventTweenChestStart.Bind([] { PlaySound("sfx_whoosh"); });
}

void AddRingButtons(const MenuFrame& menu, SceneObject& controls, ChestPanel& panel) {
    // Open and Buy share this place, so the panel should show one of them at a time.
    const Place mainButton{.offset = {0, -212}, .size = {300, 88}};
    const ButtonParts open = PushButton(controls, "OpenChest", mainButton, {"Open", "chest", Tone::Gold});
    open.button.onClick.Bind(panel, &ChestPanel::OpenChest);
    panel.buttonOpen = open.object;

    const ButtonParts buy = PushButton(controls, "BuyChest", mainButton, {"Buy", "", Tone::Gold});
    buy.button.onClick.Bind(panel, &ChestPanel::ClickBuyChest);
    panel.buttonBuy = buy.object;
    panel.textPriceBuy = AddPriceTag(buy.row, KVCurrency::DIAMOND, 48).price;
    // Bound before the announcement below, so that the chest has been bought by the time the alert
    // looks for a new one.
    panel.eventBuyChest.Bind(panel, &ChestPanel::BuyChest);
    Chain announce(menu.screen);
    // The chain is tied to the event first and gets its step afterwards; On returns the same
    // chain, so the step still belongs to it.
    AddNewChestAlert(menu, announce.On(panel.eventBuyChest));
    Chain(menu.screen).Say("Not enough gems!").On(panel.eventNotEnoughToBuyChest);

    const ButtonParts rates =
        PushButton(controls, "Rates", {.offset = {280, -212}, .size = {200, 68}}, {"Rates", "info"});
    // The dialog is filled before the chain below opens it. The panel gets the dialog a few lines
    // later, which is early enough, as it is not needed until a click.
    rates.button.onClick.Bind(panel, &ChestPanel::ShowChestRate);
    Chain(menu.screen).Open(ratesPath).On(rates.button.onClick);
    panel.buttonChestRate = rates.object;
    panel.rateOfItem = AddRatesDialog(menu);
}

} // namespace

void AddChestsPage(const MenuFrame& menu) {
    SceneObject& page = menu.chests.Page();
    auto& panel = page.Add<ChestPanel>();
    AddRing(menu, panel);

    SceneObject& controls = AddElement(page, "Controls");
    AddSideButton(controls, panel, -1);
    AddSideButton(controls, panel, 1);
    AddRingButtons(menu, controls, panel);
    AddQuickOpen(menu, controls);

    // Made after the controls, so that the veil and the cards lie above them.
    const RevealParts reveal = AddReveal(page);
    panel.ItemListContainer = reveal.cards;
    panel.buttonOk = reveal.done.Object();
    panel.buttonReRoll = reveal.reroll.Object();
    reveal.done.onClick.Bind(panel, &ChestPanel::ChestItemListDone);
    reveal.reroll.onClick.Bind(panel, &ChestPanel::ShowRewardedAdAndReRoll);
    panel.eventOpeningChanged.Bind(page, [&controls, &veil = reveal.veil](bool isOpening) {
        controls.SetActive(!isOpening);
        // This can hide the veil but not bring it up: when an opening starts, the veil stays as it
        // is, and the first card shows it. When the opening ends, it goes.
        veil.SetActive(isOpening && veil.IsActiveSelf());
    });

    auto& notice = menu.chests.button.Add<NoticeChest>();
    // The timed slots have their own badge on the Play tab.
    notice.watchesSlots = false;
    notice.icon = Badge(menu.chests.button).object;
}

} // namespace scrimo
