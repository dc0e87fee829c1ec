/*
 * Fills a page with two columns and a flame: wallet, tickets and stakes on the left, play modes,
 * hero locks and command chains on the right. Presses either call a panel directly or start a
 * chain of commands that is attached to the column or the button. Outcomes come back as events,
 * each with a chain that says what happened. The flame is no child of the page, so it is switched
 * along with the page by events.
 */
#include "content/dev/spare_widgets.h"

#include "content/effects/effect_kit.h"
#include "content/kit/kit.h"
#include "content/menu/flow.h"
#include "content/menu/mode_panels.h"
#include "content/menu/price_tag.h"
#include "core/records/prefs.h"
#include "core/tables/character_lookup.h"
#include "core/tables/tier_terms.h"
#include "core/util/scene_helpers.h"
#include "frontend/commands/profile_commands.h"
#include "frontend/screens/play/arcade_entry.h"
#include "frontend/screens/play/league_entry.h"
#include "frontend/screens/team/team_panel.h"
#include "frontend/screens/wallet/wallet.h"
#include "frontend/widgets/small_widgets.h"

namespace scrimo {
namespace {

using namespace kit;

constexpr float columnWidth = 420;
constexpr int pocketMoney = 10;

SceneObject& AddColumn(SceneObject& page, std::string name, const Place& place) {
    return Column(Panel(page, std::move(name), place, Tone::Night).Object(), "Column", place::Fill(16), 14).Object();
}

SceneObject& AddLine(SceneObject& column, float height = 68) {
    // The column pads its content by 16 on both sides, which leaves 388 of 420. Two buttons of 180
    // take 360 of that, so a third would not fit.
    return Row(column, "Line", place::Sized(columnWidth - 32, height)).Object();
}

ButtonParts AddButton(SceneObject& line, const std::string& caption, Tone tone = Tone::Sky) {
    return PushButton(line, caption, place::Sized(180, 68), {caption, "", tone});
}

/// The two buttons carry their chains themselves.
void AddWallet(SceneObject& column) {
    SceneObject& counters = AddLine(column, 46);
    counters.Add<PanelUserGold>().textGold = Counter(counters, "Gold", place::Sized(170, 46), "gold").label;
    counters.Add<PanelUserDiamond>().textDiamond = Counter(counters, "Gems", place::Sized(170, 46), "gem").label;

    SceneObject& buttons = AddLine(column);
    SceneObject& earn = AddButton(buttons, "Earn", Tone::Mint).object;
    auto& gain = earn.Add<AddItemCommand>();
    gain.itemToAdd = ItemToAdd::Gold;
    SceneObject& spend = AddButton(buttons, "Spend", Tone::Coral).object;
    auto& loss = spend.Add<RemoveCurrencyCommand>();
    loss.currency = ItemToAdd::Gold;
    // One amount for both, so an earn followed by a spend brings the gold back to where it was.
    gain.amount = loss.amount = pocketMoney;
    for (SceneObject* button : {&earn, &spend}) {
        button->Add<OnEnterDebugCommand>();
        button->Add<ByEventCommandSender>();
    }
}

// Sets up one ticket from the table of tiers, so the price shown and the price charged come from
// the same terms. A press ends in one of three events, and each has a chain of its own with a
// message.
void AddArcadeTicket(SceneObject& column) {
    const ButtonParts button = PushButton(column, "Ticket", place::Sized(372, 68), {"Hard run"});
    auto& entry = button.object.Add<PanelArcadeButton>();
    entry.difficultTier = 2;
    // The tier has to be set before this lookup reads it. If the table has no such tier, value()
    // throws and the page isn't built.
    const TierTerms terms = TierTerms::Of(LeagueName::STORY, entry.difficultTier).value();
    entry.playCost = terms.fee;
    entry.rewardExp = terms.rewardExp;
    const PriceTag cost = AddPriceTag(button.row, entry.playCost.currency, 36);
    entry.textPricePlayCost = cost.price;
    entry.currencySpriteCost = cost.currency;
    const AmountParts reward = Amount(button.row, "Reward", place::Sized(80, 36), "gem");
    entry.textReward = reward.label;
    entry.currencySpriteReward = ShowsCurrency(reward.icon, KVCurrency::DIAMOND);
    // Label and icon are handed over first, so they are in place when the amount is set.
    entry.SetRewardDiamond(terms.reward.num);
    button.button.onClick.Bind(entry, &PanelArcadeButton::SelectArcadeDifficultTier);
    Chain(column).Say("The ticket is written").On(entry.eventStartArcadeBattle);
    Chain(column).Say("You can't afford that!").On(entry.eventNotEnoughMoney);
    Chain(column).Say("Not enough stamina!").On(entry.eventNotEnoughStamina);
}

void AddLeagueTicket(SceneObject& column) {
    // Taller than the default line, since the stakes beside the button need 150.
    SceneObject& line = AddLine(column, 150);
    PanelPvpConfirm& stakes =
        AddStakes(Column(line, "Stakes", place::Sized(180, 150), 4).Object(), LeagueName::STANDARD);
    AddButton(line, "Pay").button.onClick.Bind(stakes, &PanelPvpConfirm::PayPvpFree);
}

/// A press makes its mode the one that was played last; the pointer selects what it rests on.
void AddModeButtons(SceneObject& column) {
    auto& hilight = column.Add<HilightPlayModeButton>();
    hilight.hilightColor = gold;
    // One chain serves all four mode buttons: addMode hangs it on each click in turn.
    Chain tint(column);
    tint.Add<UIHilightLastPlayButton>([&](auto& command) { command.hilight = hilight; });

    const auto addMode = [&tint](SceneObject& line, const std::string& caption, LeagueName league) -> Button& {
        const ButtonParts mode = AddButton(line, caption, Tone::Cream);
        // Bound ahead of the chain, so that with handlers called in the order of binding the new
        // mode is stored before the highlight is worked out. The league is captured by value
        // because the handler outlives this call.
        mode.button.onClick.Bind([league] { prefs::SetEnum(GlobalPrefKey::StrSelectPlayMode, league); });
        tint.On(mode.button.onClick);
        auto& selector = mode.object.Add<HilightButton>();
        mode.object.Add<EventTrigger>().On(PointerEventKind::Enter).Bind(selector, &HilightButton::HilightThis);
        return mode.button;
    };
    SceneObject& upper = AddLine(column);
    hilight.buttonArcade = addMode(upper, "Story", LeagueName::STORY);
    hilight.buttonStandard = addMode(upper, "Standard", LeagueName::STANDARD);
    SceneObject& lower = AddLine(column);
    hilight.buttonBraw = addMode(lower, "Brawl", LeagueName::BRAWL);
    hilight.buttonArena = addMode(lower, "Arena", LeagueName::ARENA);
}

void AddStarterLocks(SceneObject& column) {
    SceneObject& line = AddLine(column, 128);
    for (const char* hero : {"Pelorin", "Oskri", "Taglo"}) {
        // The result is used without a check, so each name in the list must be in the character
        // table. The frame takes the sprite's name, not the hero's.
        const Sprite& portrait = CharacterLookup::Instance().GetCharacterModel(hero)->potrait;
        // These have no click of their own, and rely on the relay.
        Framed(line, portrait.name, place::Sized(108, 128), portrait).Object().Add<Button>();
    }
    // Both components go on the line that holds the portraits, and are added once the three
    // buttons are there.
    line.Add<LockSelectCharacter>().buttonCharContainer = line;
    line.Add<OnClickRelay>();
}

/// A chain that waits for a tap on its prompt, and gives up when the prompt's time has run out.
void AddQuestion(SceneObject& column) {
    // The chain shows the prompt, waits for a click on it and hides it again. The timer lives
    // inside the prompt, so it is inactive until the chain shows it.
    SceneObject& buttons = AddLine(column);
    SceneObject& prompt = AddElement(AddLine(column), "Prompt", place::Sized(372, 68));
    prompt.SetActive(false);
    Slider& fuse = Bar(prompt, "Fuse", place::Fill({0, 10, 0, 10}), Tone::Gold);
    Text(prompt, "Tap me in time", place::Fill());
    auto& timer = fuse.Object().Add<TimerWithSlider>();
    timer.interval = 3;
    // Cancels whatever command is current when the time is up; it doesn't name this chain.
    timer.onTimer.Bind([] { CommandManagerSingleton::Instance().CancelCurrentCommand(); });

    Chain(column)
        .SetActive(prompt, true)
        .Add<WaitForEventCommand>([&prompt](auto& command) {
            command.target = prompt;
            command.eventID = PointerEventKind::Click;
        })
        .SetActive(prompt, false)
        .On(AddButton(buttons, "Ask").button.onClick);
    Chain(column)
        .Add<LoadSceneCommand>([](auto& command) { command.sceneName = "DevSelect"; })
        .On(AddButton(buttons, "Reload").button.onClick);
}

void AddFire(SceneObject& page) {
    Toggle& box = CheckBox(page, "Fire", place::At(anchor::bottom, {0, 30}, {140, 64}), "Fire");
    // Ticked before the handler is bound, so this first change doesn't reach the flame.
    box.SetOn(true);
    // Created outside the page, so hiding the page doesn't hide it; the two page events below do
    // that. It starts inactive for the case that the page is never opened.
    SceneObject& hearth = CreateObject("Hearth");
    hearth.SetActive(false);
    auto& fire = AddEffect(hearth, "kit/flame", {}, {.scale = 1.5f}).Object().Add<toggleParticleSystem>();
    fire.toggleButton = box;
    box.onValueChanged.Bind(fire, &toggleParticleSystem::onOff);

    auto& shown = page.Add<OnEnableEvent>();
    shown.eventOnEnable.Bind(hearth, [&hearth] { hearth.SetActive(true); });
    // The effect plays whenever it becomes active, whatever the box says. Untick the box, leave
    // the tab and come back: the hearth is switched on with its flame, and this second call brings
    // the flame back in line with the box. It therefore has to follow the activation.
    shown.eventOnEnable.Bind(fire, &toggleParticleSystem::onOff);
    shown.eventOnDisable.Bind(hearth, [&hearth] { hearth.SetActive(false); });
}

} // namespace

// Lines stack in the order of the calls. With gaps of 14 and padding of 16, the left column needs
// 406 units of height and the right one 488, so the right one runs out of room first.
void AddSpareWidgets(SceneObject& page) {
    SceneObject& money = AddColumn(page, "Money", place::Left(columnWidth, {24, 10, 0, 30}));
    AddWallet(money);
    AddArcadeTicket(money);
    AddLeagueTicket(money);

    SceneObject& flow = AddColumn(page, "Flow", place::Right(columnWidth, {0, 10, 24, 30}));
    AddModeButtons(flow);
    AddStarterLocks(flow);
    AddQuestion(flow);

    AddFire(page);
}

} // namespace scrimo
