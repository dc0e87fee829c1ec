/*
 * Builds the shop: two rows of shelves with cards, arena chests, free chests and gold, and the
 * dialog that confirms buying a chest. A press on a tile goes to the component on that tile which
 * holds the offer. For cards and chests, the events of that component then send command chains
 * that show a message, claim something or open a route. An arena chest is not bought from its
 * tile, which only leads to the confirm dialog; the purchase starts from the button there and ends
 * on the route of the claimed chest.
 */
#include "content/menu/collection/chest_opening.h"
#include "content/menu/collection/collection.h"
#include "content/menu/collection/pieces.h"
#include "content/menu/price_tag.h"
#include "engine/audio/audio.h"
#include "frontend/screens/cards/card_shop.h"
#include "frontend/screens/chests/chest_buttons.h"
#include "frontend/screens/notices.h"
#include "frontend/screens/wallet/wallet.h"
#include "services/services.h"

namespace scrimo {
namespace {

using namespace kit;

constexpr const char* confirmPath = "/shop/confirm";
constexpr Vec2 tileSize{160, 200};
constexpr float tileSpacing = 8;
// Sets both the number of card tiles and the width of their shelf.
constexpr int dailyOffers = 4;

const Place tileTitle = place::Top(26, {8, 8, 8, 0});
const Place tileSubtitle = place::Top(20, {8, 31, 8, 0});
const Place tilePicture{.offset = {0, 1}, .size = {140, 100}};
// The countdown and the claim badge of a free chest both lie here, where the other tiles have
// their price.
const Place tileFooter = place::Bottom(36, {9, 0, 9, 13});

struct FreeChestOffer {
    FreeChestType type;
    const char* title;
    const char* picture;
    // Makes the command show an advert first, and puts a video icon on the claim badge instead of
    // a gift.
    bool needsVideo;
};

// The shelf takes its width from the length of this table. A fifth entry would widen it to 5 * 168
// + 20 = 860, and together with the 524 of its neighbour that is more than the 1280 of the row.
constexpr FreeChestOffer freeChests[] = {
    {FreeChestType::FreeCharacter, "Hero cards", "icons/heroes", false},
    {FreeChestType::FreeSkill, "Skill cards", "icons/cards", false},
    {FreeChestType::FreeGoldWithAds, "Gold", "icons/gold", true},
    {FreeChestType::FreeDiamondWithAds, "Gems", "icons/gem", true},
};

struct GoldOffer {
    int gems;
    int gold;
    const char* picture;
};

// The larger the offer, the more gold for a gem: about 33, then 37.5, then 40. The gold amount
// also goes into the name of the tile, so equal amounts would give equal names.
constexpr GoldOffer goldOffers[] = {
    {30, 1000, "items/gold_pouch"}, {120, 4500, "items/gold_sack"}, {300, 12000, "items/gold_hoard"}};

/// A titled panel with room for so many tiles. The result is their row.
SceneObject& AddShelf(SceneObject& row, const std::string& title, std::string_view icon, std::size_t tiles) {
    // Counts one gap for each tile, although one fewer lies between them, and 20 more for the
    // edges. Four tiles give 4 * 168 + 20 = 692 and three give 524, so such a pair takes 1216 of a
    // row's 1280 units.
    const float width = static_cast<float>(tiles) * (tileSize.x + tileSpacing) + 20;
    SceneObject& shelf = Panel(row, title, place::Sized(width, 262), Tone::Night).Object();
    Amount(shelf, "Title", place::Top(34, {.top = 8}), icon, title);
    return Row(shelf, "Tiles", place::Bottom(tileSize.y, {.bottom = 17}), tileSpacing).Object();
}

Button& AddTile(SceneObject& shelf, std::string name, Tone tone) {
    SceneObject& tile = Shape(shelf, std::move(name), {.size = tileSize}, TileLook(tone)).Object();
    Picture(tile, "Glow", place::Sized(150, 150), {"decor/glow"}).color = cream.WithAlpha(0.5f);
    return MakePressable(tile);
}

TextPriceColor& AddTilePrice(SceneObject& tile, KVCurrency currency) {
    return AddPriceTag(AddPlate(tile, "Plate", tileFooter), currency, 32).price;
}

void AddFreeChest(const MenuFrame& menu, SceneObject& shelf, const FreeChestOffer& offer) {
    Button& button = AddTile(shelf, EnumName(offer.type), Tone::Mint);
    SceneObject& tile = button.Object();
    Text(tile, offer.title, tileTitle, text::small.Sized(24));
    Picture(tile, "Chest", {.offset = {-10, 10}, .size = {110, 110}}, ModelSprite("chests/Rare", "icon"));
    Picture(tile, "Prize", {.offset = {40, -12}, .size = {62, 62}}, {offer.picture});

    auto& chest = tile.Add<PanelFreeChestButton>();
    chest.freeChestType = offer.type;
    chest.panelCountdown = AddPlate(tile, "Countdown", tileFooter);
    Icon(*chest.panelCountdown, "clock", place::Sized(24, 24));
    chest.textCountdown = Words(*chest.panelCountdown, "", text::small.Sized(20), 108);
    chest.panelClaim = Shape(tile, "Claim", tileFooter, FrameLook(Tone::Gold, 60)).Object();
    Amount(*chest.panelClaim, "Caption", place::Fill(3), offer.needsVideo ? "video" : "gift", "Free!");
    chest.panelClaim->Add<Throb>().amount = 0.04f;
    button.onClick.Bind(chest, &PanelFreeChestButton::OnClickButton);

    // This chain is bound to no event. The handler below sends it by hand, because the message
    // depends on a condition.
    CommandSender& noVideo = Chain(tile).Say("No video is ready!").Sender();
    const auto setUp = [&](OpenAndClaimFreeChestCommand& command) {
        command.isShowAdsFirst = offer.needsVideo;
        // The handler outlives this function, so it captures only the sender and the command,
        // which live on objects in the scene, and reads the video setting from the command.
        command.eventNothingClaimed.Bind(noVideo, [&noVideo, &command] {
            // A gift that yields nothing stays silent, and so does a video offer while a video is
            // ready, since a missing video cannot be the reason then.
            if (command.isShowAdsFirst && !TheServices().videos.IsReady()) {
                noVideo.Send();
            }
        });
    };
    // Open leaves the shop in the history, so that going back from the claimed chest returns to
    // it.
    Claim<OpenAndClaimFreeChestCommand>(menu, setUp).Open(claimedChestPath).On(chest.eventFreeChestReady);
    Chain(tile).Say("Not ready yet!").On(chest.eventFreeChestNotAvailable);
}

void AddGoldOffer(SceneObject& shelf, const GoldOffer& offer) {
    Button& button = AddTile(shelf, fmt::format("Gold{}", offer.gold), Tone::Coral);
    SceneObject& tile = button.Object();
    Picture(tile, "Heap", {.offset = {0, 6}, .size = {100, 124}}, {offer.picture});
    auto& trade = tile.Add<GemToGoldButton>();
    trade.gainGold = offer.gold;
    trade.lostDiamond = offer.gems;
    trade.textGold = Amount(tile, "Gain", place::Top(30, {8, 8, 8, 0}), "gold").label;
    trade.textPrice = AddTilePrice(tile, KVCurrency::DIAMOND);
    button.greysOut = false;
    button.onClick.Bind(trade, &GemToGoldButton::ConvertGemToGold);
}

void AddDailyCards(SceneObject& shelf) {
    auto& shop = shelf.Add<CardShopUI>();
    // Copying a Chain copies just the reference to its object. The one chain under the shelf
    // therefore outlives this variable and answers for all the offers bound to it in the loop.
    Chain refusal = Chain(shelf).Say("Not enough gold!");
    for (int index = 0; index < dailyOffers; ++index) {
        Button& button = AddTile(shelf, fmt::format("Offer{}", index), Tone::Dusk);
        SceneObject& tile = button.Object();
        tile.Add<CanvasGroup>();
        auto& offer = tile.Add<CardShopButton>();
        offer.textCardName = Text(tile, "", tileTitle, text::small.Sized(22));
        offer.textCardType = Text(tile, "", tileSubtitle, text::onDark.Sized(17));
        offer.cardGo = AddCardArt(tile, {.offset = {0, -1}, .size = {72, 96}});
        offer.textPrice = AddTilePrice(tile, KVCurrency::GOLD);
        offer.soldMark = Text(tile, "Sold", place::Sized(140, 50), text::heading.Sized(46)).Object();
        offer.soldMark->SetLocalRotation(Euler(0, 0, 14));
        button.greysOut = false;
        button.onClick.Bind(offer, &CardShopButton::BuyCard);
        offer.eventBuyCardSuccess.Bind(shop, &CardShopUI::UpdatePrefCardAmount);
        // Bound without an owner, since it touches nothing in the scene that could be destroyed
        // before it.
        offer.eventBuyCardSuccess.Bind([] { PlaySound("sfx_reward"); });
        refusal.On(offer.eventNotEnoughGold);
        // Appended in the order of the tiles, so the position in this list equals the number in
        // the tile's name.
        shop.listCardShopButton.emplace_back(offer);
    }
}

void AddArenaChests(SceneObject& shelf) {
    Chain confirm = Chain(shelf).Open(confirmPath);
    // The name of the enumerator serves three times: Rare gives the object "ShopRare", the title
    // "Rare Chest" and the model "chests/Rare". Renaming one changes all of these, and the model
    // has to follow.
    for (const ChestType type : {ChestType::Rare, ChestType::Epic, ChestType::Legend}) {
        Button& button = AddTile(shelf, "Shop" + EnumName(type), Tone::Sky);
        SceneObject& tile = button.Object();
        Text(tile, EnumName(type) + " Chest", tileTitle, text::small.Sized(22));
        Picture(tile, "Chest", tilePicture, ModelSprite("chests/" + EnumName(type), "icon"));
        auto& offer = tile.Add<PanelShopArenaChestButton>();
        offer.chestType = type;
        offer.textArena = Text(tile, "", tileSubtitle, text::onLight.Sized(17).Colored(ink));
        offer.textPrice = AddTilePrice(tile, KVCurrency::DIAMOND);
        button.onClick.Bind(offer, &PanelShopArenaChestButton::OnClickButton);
        confirm.On(offer.eventBuyChest);
    }
}

void AddConfirmDialog(const MenuFrame& menu) {
    const DialogParts dialog = Dialog(menu.AddDialogRoute(confirmPath).Object(), "Dialog", "", chestDialogSize);
    auto& panel = dialog.object.Add<PanelBuyChestShopConfirm>();
    panel.summary = AddChestSummary(dialog);
    // Its 86 units fit into the strip of 100 that the summary leaves free at the bottom.
    const ButtonParts buy =
        PushButton(dialog.body, "Buy", place::At(anchor::bottom, {}, {386, 86}), {"Buy", "", Tone::Gold});
    panel.chestPrice = AddPriceTag(buy.row, KVCurrency::DIAMOND, 48).price;
    buy.button.onClick.Bind(panel, &PanelBuyChestShopConfirm::OnClickBuyChest);

    // The claim reads its order from the panel. Route is used and not Open because the dialog was
    // itself opened with a history entry: going back from the claimed chest then leads to the shop
    // and not to a dialog already dealt with.
    Claim<ClaimChestShopCommand>(menu, [&](auto& command) { command.order = panel; })
        .Route(claimedChestPath)
        .On(panel.eventBuyChestComplete);
    // This chain and the next hang from the screen and not from the dialog, because a chain can
    // only be sent while its parent is active. An error leaves the dialog by the same chain as its
    // close button.
    Chain(menu.screen).Say("Not enough gems!").On(panel.eventNotEnoughDiamond);
    Chain(menu.screen).Back().On(dialog.close.onClick).On(panel.eventError);
}

} // namespace

void AddShopPage(const MenuFrame& menu) {
    SceneObject& page = menu.shop.Page();
    SceneObject& column = Column(page, "Shelves", place::Fill({.bottom = -8}), 8).Object();
    SceneObject& upper = Row(column, "Upper", place::Sized(1280, 262)).Object();
    SceneObject& lower = Row(column, "Lower", place::Sized(1280, 262)).Object();

    AddDailyCards(AddShelf(upper, "Daily cards", "cards", dailyOffers));
    AddArenaChests(AddShelf(upper, "Arena chests", "trophy", 3));
    SceneObject& freeShelf = AddShelf(lower, "Free chests", "gift", std::size(freeChests));
    for (const FreeChestOffer& offer : freeChests) {
        AddFreeChest(menu, freeShelf, offer);
    }
    SceneObject& goldShelf = AddShelf(lower, "Gold for gems", "gold", std::size(goldOffers));
    for (const GoldOffer& offer : goldOffers) {
        AddGoldOffer(goldShelf, offer);
    }
    AddConfirmDialog(menu);

    // The notice sits on the tab's button and not on the page, which is inactive while the shop is
    // closed, so that it can show from other pages too.
    menu.shop.button.Add<NoticeFreeChest>().icon = Badge(menu.shop.button).object;
}

} // namespace scrimo
