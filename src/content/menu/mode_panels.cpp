/*
 * Fills the panel of each play mode with its blurb, pictures and buttons, and wires those buttons
 * to the battle. In the modes with an entry fee, a screen component sits on the panel's body,
 * receives handles to the labels and toggles built here, and reacts to the click; its event then
 * feeds AddAdmission. The free battles have neither screen nor admission: their click notes the
 * panel, clears the kept play mode and loads a scene. Start buttons first pass through ComeBackTo,
 * which shares one LastBattleButton per world between the click and the next time the menu is
 * built.
 */
#include "content/menu/mode_panels.h"

#include "content/kit/kit.h"
#include "content/menu/price_tag.h"
#include "content/tier_names.h"
#include "core/records/prefs.h"
#include "core/tables/rank_ladder.h"
#include "core/tables/tier_terms.h"
#include "frontend/screens/chests/chest_widgets.h"
#include "frontend/screens/play/arcade_entry.h"
#include "frontend/screens/play/arena_entry.h"
#include "frontend/screens/play/league_entry.h"

namespace scrimo {
namespace {

using namespace kit;

// Indexed by tier without a check, like the rivals in AddArcadeMode, so both need an entry for
// every name in tierNames.
constexpr std::array tierTones{Tone::Mint, Tone::Sky, Tone::Coral};
constexpr float goButtonHeight = 88;
// Three cards and two gaps of 11 take 3 * 120 + 2 * 11 = 382, the full width of the body.
constexpr float tierCardWidth = 120;

// Ends 56 below the top of the body; the blocks that follow a blurb start at 62.
void AddBlurb(SceneObject& body, std::string words) {
    Text(body, std::move(words), place::Top(56), text::onLight.Sized(23));
}

Sprite HeroShot(std::string_view hero, std::string_view shot) {
    return ModelSprite("fighters/" + std::string(hero), shot);
}

/// Three cards above the panel's button, of which one is chosen.
std::vector<Handle<Toggle>> AddTierCards(SceneObject& body, float height) {
    // The row stands 16 above the button, so its lower edge is 88 + 16 = 104 from the bottom of
    // the body.
    SceneObject& row = Row(body, "Tiers", place::Bottom(height, {.bottom = goButtonHeight + 16}), 11).Object();
    auto& group = row.Add<ToggleGroup>();
    std::vector<Handle<Toggle>> cards;
    for (const char* name : tierNames) {
        // The cards keep the order of tierNames, and callers take a card's position as its tier.
        cards.emplace_back(Choice(row, name, place::Sized(tierCardWidth, height), group));
        Text(cards.back()->Object(), name, place::Top(34, {8, 9, 8, 0}), text::label.Sized(26));
    }
    return cards;
}

// Builds the widgets for the player's rank and hands them to the league screen. The texts start
// empty, since the screen holds the handles through which they are filled. The block reaches from
// 62 to 194; the league's cards, 108 high, start at 420 - 104 - 108 = 208, which leaves a gap of
// 14.
void AddRankBlock(SceneObject& body, EnterRankUI& league) {
    SceneObject& well = Well(body, "Rank", place::Top(132, {.top = 62})).Object();
    league.imageRank = Picture(well, "Emblem", place::At(anchor::left, {8, 0}, {120, 120}));
    league.textRankName = Text(well, "", place::Top(44, {136, 10, 100, 0}), text::heading.Sized(36).Left());
    league.victoryBar = Bar(well, "Victories", place::Bottom(26, {138, 0, 16, 12}), Tone::Gold);
    league.textRankVictoryCount = Text(league.victoryBar->Object(), "", place::Fill(), text::small.Sized(19));

    auto& progress = well.Add<CurrentRankProgressUI>();
    league.currentRankProgress = progress;
    progress.textRankUp =
        Text(well, "", place::At(anchor::topRight, {-14, -12}, {86, 44}), text::onLight.Sized(19).Right());
    Stack& pips = Row(well, "Pips", place::Top(36, {136, 54, 16, 0}), 4);
    pips.alignment = anchor::left;
    // Takes the largest number of wins that any rank asks for, so that one row of pips is long
    // enough for every rank. If the ranks ask for 3, 5 and 4 wins, five pips are made. The ladder
    // must hold at least one rank, as the maximum of an empty range is undefined.
    const int mostWins =
        std::ranges::max(RankLadder::Instance().listRank, {}, &RankModel::battleAmountToNext).battleAmountToNext;
    for (int win = 0; win < mostWins; ++win) {
        auto& pip = Icon(pips.Object(), "star", place::Sized(36, 36)).Object().Add<Button>();
        // Switched off at once: the pip shows progress and is not there to be pressed.
        pip.SetEnabled(false);
        progress.listProgress.emplace_back(pip);
    }
}

/// Selects its control as soon as it is shown, once: the menu that comes back opens its page only after a while.
class SelectOnceShown final : public Component {
public:
    // Looks for its own rectangle among the elements shown in this frame. While it is missing, the
    // search is repeated on the next frame; once found, the component selects the control and
    // turns itself off. The object must carry a Control.
    void OnFrame() override {
        const auto shown = PerWorld<Canvases>().Shown();
        const auto element = std::ranges::find(shown, Get<UiRect>(), &ShownElement::rect);
        if (element != shown.end()) {
            Require<Control>().Select();
            SetEnabled(false);
        }
    }
};

/// The menu comes back from the battle that the button starts with the button selected. Bound ahead of what the
/// button does.
void ComeBackTo(const ModePanel& panel, Button& button) {
    // Path and name are copied, because the panel description is a temporary that is gone by the
    // time of a click.
    button.onClick.Bind([path = panel.path, name = button.Object().name] {
        PerWorld<LastBattleButton>() = {.path = path, .button = name};
    });
    // Both parts must match: each panel has a button named "Enter", so the name alone would not
    // tell the panels apart. Within a panel the names must differ, as "Enter" and "Auto" do.
    if (LastBattleButton& last = PerWorld<LastBattleButton>();
        last.path == panel.path && last.button == button.Object().name) {
        // Emptied before the selection is made, so a later build of the menu does not select this
        // button again unless it has started another battle.
        last = {};
        button.Object().Add<SelectOnceShown>();
    }
}

// Shared by Standard and Brawl, which differ in league, pay step and blurb. EnterRankUI holds the
// rank and the terms of each tier, PlayButton holds the cards and the price, and the two are
// linked through enterRank. A click runs PlayGame, while the admission hangs on the screen's
// eventConfirmPvp.
void AddLeagueMode(const ModePanel& panel, const Admission& admission, const char* blurb) {
    auto& league = panel.body.Add<EnterRankUI>();
    league.leagueName = admission.league;
    const std::vector<TierTerms> tiers = TierTerms::TiersOf(admission.league);
    AddBlurb(panel.body, blurb);
    AddRankBlock(panel.body, league);

    auto& play = panel.body.Add<PlayButton>();
    play.enterRank = league;
    play.toggle = AddTierCards(panel.body, 108);
    for (std::size_t tier = 0; tier < play.toggle.size(); ++tier) {
        Toggle& card = *play.toggle[tier];
        // Throws if the league has fewer tiers than there are cards.
        const TierTerms& terms = tiers.at(tier);
        const AmountParts reward = Amount(card.Object(), "Reward", place::Bottom(34, {8, 0, 8, 22}), "gold");
        // These four lists are filled in step with the cards, so one index means the same tier in
        // all of them. A new list must be filled in this loop too.
        league.listPvpFree.push_back(terms.fee);
        league.listPvpReward.push_back(terms.reward);
        league.listTextReward.emplace_back(reward.label);
        league.listCurrencySprite.emplace_back(ShowsCurrency(reward.icon, terms.reward.currency));
        card.onValueChanged.Bind(play, &PlayButton::UpdatePvpFeeText);
    }

    const ButtonParts enter = PushButton(panel.body, "Enter", place::Bottom(goButtonHeight), {"", "", Tone::Gold});
    enter.caption.style = text::label.Sized(32).style;
    enter.caption.Rect().SetSize({0, 70});
    enter.row.Require<Stack>().spacing = 26;
    // The caption is created empty and left to the screen, which gets its handle here.
    league.textEnterButton = enter.caption;
    // Starts with the currency of the first tier; PlayButton gets both the price and the currency
    // picture, so the tag can follow the chosen card.
    const PriceTag fee = AddPriceTag(enter.row, tiers.front().fee.currency, 50);
    play.pricePvpFee = fee.price;
    play.feeCurrentcySprite = fee.currency;
    ComeBackTo(panel, enter.button);
    enter.button.onClick.Bind(play, &PlayButton::PlayGame);
    AddAdmission(panel, league, league.eventConfirmPvp, admission);
}

/// A picture of some heroes side by side, on a burst of light.
void AddLineUp(SceneObject& body, float height, std::initializer_list<std::string_view> heroes) {
    SceneObject& well = Well(body, "LineUp", place::Top(height, {.top = 62})).Object();
    Rays(well, place::Sized(height, height));
    // The negative spacing makes the figures overlap. At a height of 174, three figures of 130.5
    // take 391.5 - 2 * 34 = 323.5, which fits the body's width of 382; without the overlap they
    // would not.
    SceneObject& row = Row(well, "Heroes", place::Fill(), -34).Object();
    for (const std::string_view hero : heroes) {
        Picture(row, "Figure", place::Sized(height * 0.75f, height), HeroShot(hero, "full"));
    }
}

// The reward component and its table from rarity to sprite share one object in the corner of the
// arena's well.
void AddNextChest(SceneObject& well) {
    SceneObject& corner = AddElement(well, "NextChest", place::At(anchor::topRight, {-8, -6}, {84, 92}));
    auto& next = corner.Add<PanelNextArenaChestReward>();
    next.chestRareToSprite = corner.Add<ChestRarityToSprite>();
    next.chestImage = Picture(corner, "Chest", place::At(anchor::top, {}, {72, 72}));
    Text(corner, "Next win", place::Bottom(22), text::onLight.Sized(19));
}

/// A free battle brings its own line-up, whatever team an abandoned run has left behind, and the menu comes back to it.
void AddFreeBattle(const ModePanel& panel, Button& button, std::string sceneName) {
    ComeBackTo(panel, button);
    // Runs after the note made by ComeBackTo and holds its own copy of the path, for the same
    // reason.
    button.onClick.Bind([path = panel.path] {
        prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 0);
        PerWorld<LastFreeBattle>().path = path;
    });
    // The chain lives on the menu's screen object, which stays active, and not on the panel.
    // Clearing the kept play mode is what lets the path stored above decide where the menu returns
    // to.
    Chain(panel.menu.screen).Add<ClearPrefLastPlayModeCommand>().LoadScene(std::move(sceneName)).On(button.onClick);
}

} // namespace

void AddArcadeMode(const ModePanel& panel) {
    // At least three tiers are needed: the fees below are read by fixed position, and a missing
    // one throws.
    const std::vector<TierTerms> tiers = TierTerms::TiersOf(LeagueName::STORY);
    constexpr std::array rivals{"Trundax", "Mesko", "Morgrath"};

    auto& arcade = panel.body.Add<ArcadePlayButton>();
    // The button asks its fee in stamina.
    arcade.easyStaminaCost = tiers.at(0).fee.num;
    arcade.normalStaminaCost = tiers.at(1).fee.num;
    arcade.hardStaminaCost = tiers.at(2).fee.num;
    AddBlurb(panel.body, "Beat wave after wave of rivals, and take home the gems!");
    // Cards of 250 start at 420 - 104 - 250 = 66, just below the blurb.
    for (Toggle* choice : AddTierCards(panel.body, 250)) {
        // The number of toggles stored so far is the tier of this card: 0 gives Trundax on mint, 2
        // gives Morgrath on coral. This holds only while each pass adds exactly one toggle, after
        // its last use of the index.
        const std::size_t tier = arcade.toggle.size();
        SceneObject& card = choice->Object();
        Framed(card, "Rival", place::At(anchor::top, {0, -48}, {92, 92}), HeroShot(rivals[tier], "portrait"),
               tierTones[tier]);
        const TierTerms& terms = tiers.at(tier);
        auto& difficulty = card.Add<ArcadeDifficultToggle>();
        difficulty.textRewardDiamond = Amount(card, "Gems", place::Bottom(38, {8, 0, 8, 62}), "gem").label;
        difficulty.SetRewardDiamond(terms.reward.num);
        difficulty.rewardExp = terms.rewardExp;
        Amount(card, "Experience", place::Bottom(38, {8, 0, 8, 20}), "experience", FormatAmount(terms.rewardExp));
        // The card that is switched off raises the event too; only the one switched on updates the
        // difficulty.
        choice->onValueChanged.Bind(arcade, [&arcade](bool isOn) {
            if (isOn) {
                arcade.UpdateArcadeDifficult();
            }
        });
        arcade.toggle.emplace_back(difficulty);
    }

    const ButtonParts play =
        PushButton(panel.body, "Enter", place::Bottom(goButtonHeight), {"Battle!", "", Tone::Gold});
    play.row.Require<Stack>().spacing = 20;
    const PriceTag cost = AddPriceTag(play.row, KVCurrency::STAMINA, 50);
    arcade.textPricePlayCost = cost.price;
    arcade.spriteCost = cost.currency;
    ComeBackTo(panel, play.button);
    play.button.onClick.Bind(arcade, &ArcadePlayButton::PlayArcade);
    AddAdmission(panel, arcade, arcade.eventStartArcadeBattle, {LeagueName::STORY, &SetPrefPlayMode::SetPlayModeStory});
}

void AddStandardMode(const ModePanel& panel) {
    AddLeagueMode(panel, {LeagueName::STANDARD, &SetPrefPlayMode::SetPlayModePvpStandard},
                  "Lead your team against another player's, and climb the ranks.");
}

void AddBrawlMode(const ModePanel& panel) {
    AddLeagueMode(panel, {LeagueName::BRAWL, &SetPrefPlayMode::SetPlayModePvpBrawl},
                  "Pick your team and cheer it on: here, heroes fight by themselves.");
}

// Two buttons start the same arena battle, one with isAuto set. Both call EnterArena and share one
// screen, one fee and one admission.
void AddArenaMode(const ModePanel& panel) {
    AddBlurb(panel.body, "Every win brings a chest, and takes you toward the next arena.");
    SceneObject& well = Well(panel.body, "Arena", place::Top(254, {.top = 62})).Object();
    auto& icon = well.Add<PanelArenaIcon>();
    icon.imageArena = Picture(well, "Picture", place::Top(168, {.top = 4}));
    icon.imageArena->Object().Add<Bob>().height = 3;
    icon.textArena = Text(well, "", place::Bottom(42, {12, 0, 12, 44}), text::heading.Sized(34));

    AddNextChest(well);

    auto& arena = panel.body.Add<PanelArenaEnter>();
    arena.arenaIcon = icon;
    arena.textScore = Amount(well, "Score", place::Bottom(34, {.bottom = 8}), "trophy").label;

    // The arena's fee is that of its tier 0, which must exist because the result is dereferenced
    // directly.
    const CurrencyModel fee = TierTerms::Of(LeagueName::ARENA, 0)->fee;
    // Used only inside this function, so it may capture by reference. The click handler outlives
    // the call and therefore takes isAuto by value.
    auto addWayIn = [&](std::string name, const Place& place, const ButtonDesign& design, bool isAuto) {
        const ButtonParts enter = PushButton(panel.body, std::move(name), place, design);
        enter.caption.style = text::label.Sized(isAuto ? 28 : 36).style;
        Amount(enter.row, "Fee", place::Sized(58, 40), "stamina", FormatAmount(fee.num))
            .label.Object()
            .Require<TextFitter>()
            .widest = infinity;
        ComeBackTo(panel, enter.button);
        enter.button.onClick.Bind(arena, [&arena, isAuto] { arena.EnterArena(isAuto); });
    };
    // The two buttons take 160 + 212 = 372 of the 382, which leaves 10 between them.
    addWayIn("Auto", place::At(anchor::bottomLeft, {}, {160, goButtonHeight}), {"Auto"}, true);
    addWayIn("Enter", place::At(anchor::bottomRight, {}, {212, goButtonHeight}), {"Battle!", "", Tone::Gold}, false);
    AddAdmission(panel, arena, arena.eventConfirmArena, {LeagueName::ARENA, &SetPrefPlayMode::SetPlayModePvpArena});
}

void AddDeathMatchMode(const ModePanel& panel) {
    AddBlurb(panel.body, "A free-for-all in the lantern market, just for fun. It costs nothing!");
    AddLineUp(panel.body, 174, {"Korvu", "Pelorin", "Vosk"});
    // From the bottom up, the lower button ends at 76, this one spans 88 to 168, and the line-up
    // starts at 184.
    const Place upper = place::Bottom(goButtonHeight - 8, {.bottom = goButtonHeight});
    AddFreeBattle(panel, PushButton(panel.body, "Enter", upper, {"1 player", "person", Tone::Gold}).button,
                  "DeathMatch");
    AddFreeBattle(panel, PushButton(panel.body, "Duo", place::Bottom(goButtonHeight - 12), {"2 players", "duo"}).button,
                  "DeathMatchDuo");
}

void AddTutorialMode(const ModePanel& panel) {
    AddBlurb(panel.body, "Practise moving, striking, guarding and your special skills.");
    // Taller than in Death Match, since a single button stands below: the picture ends at 62 + 254
    // = 316 and the button starts at 332.
    AddLineUp(panel.body, 254, {"Pelorin", "Torvak"});
    AddFreeBattle(panel,
                  PushButton(panel.body, "Enter", place::Bottom(goButtonHeight), {"Train", "book", Tone::Gold}).button,
                  "Tutorial");
}

} // namespace scrimo
