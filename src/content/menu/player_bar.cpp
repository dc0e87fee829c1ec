/*
 * Fills the bar at the top of the menu with the player's identity on the left and the wallet on
 * the right. One UserInfo on the bar gets the handles for name, level, flag, gold and gems, while
 * stamina has its own components. Routes are opened by chains on the menu's screen object; gold
 * and gems instead pass their click on to the Shop tab.
 */
#include "content/kit/kit.h"
#include "content/menu/menu_screens.h"
#include "frontend/screens/wallet/stamina.h"
#include "frontend/screens/wallet/wallet.h"
#include "frontend/widgets/small_widgets.h"

namespace scrimo {
namespace {

using namespace kit;

// Also the side of the square plus at the counter's end.
constexpr float counterHeight = 46;

void AddIdentity(const MenuFrame& menu, UserInfo& info) {
    SceneObject& card =
        Shape(menu.playerBar, "Profile", place::At(anchor::topLeft, {16, -10}, {340, 76}), TileLook(Tone::Dusk))
            .Object();
    Chain(menu.screen).Open("/profile").On(MakePressable(card).onClick);

    info.portraitImage = Framed(card, "Portrait", place::At(anchor::left, {-4, 0}, {82, 82}));
    info.textUserName = Text(card, "", place::At(anchor::topLeft, {86, -7}, {196, 32}), text::label.Left());
    // The name is shown as it is spelled, even if part of it looks like markup.
    info.textUserName->readsMarkup = false;
    info.flagImage = Picture(card, "Flag", place::At(anchor::topRight, {-12, -7}, {44, 33}));
    info.progressExp = Bar(card, "Experience", place::At(anchor::bottomRight, {-14, 14}, {166, 20}), Tone::Sky);
    info.textLevel =
        Text(card, "", place::At(anchor::bottomLeft, {86, 11}, {72, 26}), text::small.Left().Colored(gold));
    info.noticeName = Badge(card).object;
    // Moves the badge from its default place to the card's corner.
    PlaceAt(*info.noticeName, place::At(anchor::topRight, {18, 4}, {34, 34}));
}

/// A counter with a plus on its right end, all of which is a button.
struct Purse {
    Label& amount;
    Button& button;
    SceneObject& plus;
};

// The pressable area is 64 high and 14 wider than the counter drawn in it, so a press slightly
// beside the counter still lands.
Purse AddPurse(SceneObject& row, std::string name, std::string_view icon, float width) {
    SceneObject& area = AddElement(row, std::move(name), place::Sized(width, 64));
    const AmountParts counter =
        Counter(area, "Counter", place::At(anchor::right, {}, {width - 14, counterHeight}), icon);
    // Keeps the amount clear of the icon on the left and the plus on the right.
    counter.label.Rect().SetPlace(place::Fill({40, 0, 44, 1}));
    // Long amounts may shrink to about a third of their size to stay inside that space.
    counter.label.style.smallestScale = 0.35f;
    SceneObject& plus =
        Framed(counter.object, "Plus", place::At(anchor::right, {}, Vec2(counterHeight)), {}, Tone::Mint).Object();
    Icon(plus, "plus", place::Fill(8));
    Button& button = MakePressable(area);
    // A purse keeps its colours even while its button is disabled.
    button.greysOut = false;
    return {counter.label, button, plus};
}

// Stamina opens a dialog of its own. Its components sit on the purse's pressable area, and
// StaminaButton gets both that button and the plus.
void AddStamina(const MenuFrame& menu, SceneObject& row) {
    const Purse purse = AddPurse(row, "Stamina", "stamina", 176);
    SceneObject& object = purse.button.Object();
    auto& counter = object.Add<RefillableItemUI>();
    counter.textQuantity = purse.amount;
    counter.textRefillCountdown =
        Text(object, "", place::At(anchor::bottom, {4, -11}, {100, 26}), text::small.Colored(mint));
    auto& refill = object.Add<StaminaButton>();
    refill.button = purse.button;
    refill.miniPlus = purse.plus;
    Chain(menu.screen).Open("/stamina").On(purse.button.onClick);
}

} // namespace

void AddPlayerBar(const MenuFrame& menu) {
    auto& info = menu.playerBar.Add<UserInfo>();
    AddIdentity(menu, info);

    Stack& wallet = Row(menu.playerBar, "Wallet", place::Fill({.top = 6, .right = 16}), 18);
    wallet.alignment = anchor::right;
    AddStamina(menu, wallet.Object());
    const Purse goldPurse = AddPurse(wallet.Object(), "Gold", "gold", 216);
    const Purse gemPurse = AddPurse(wallet.Object(), "Gems", "gem", 186);
    info.textGold = goldPurse.amount;
    info.textDiamond = gemPurse.amount;

    auto& analytics = menu.playerBar.Add<TitleAnalyticsEvent>();
    goldPurse.button.onClick.Bind(analytics, &TitleAnalyticsEvent::PlayerManualOpenGoldStore);
    gemPurse.button.onClick.Bind(analytics, &TitleAnalyticsEvent::PlayerManualOpenDiamondStop);
    // The copies made by this list hold references, so they still mean the same buttons. The
    // analytics handlers above are bound first.
    for (const Purse& purse : {goldPurse, gemPurse}) {
        // Raises the tab's own click, so a purse does whatever the Shop tab does. The capture
        // refers to the tab's scene object and not to the menu description, which is a local of
        // the scene's recipe.
        purse.button.onClick.Bind(menu.shop.button,
                                  [&tab = menu.shop.button] { tab.Require<Button>().onClick.Raise(); });
    }

    Chain(menu.screen)
        .Open("/options")
        .On(IconButton(wallet.Object(), "Options", place::Sized(68, 70), "gear", Tone::Dusk).onClick);
}

} // namespace scrimo
