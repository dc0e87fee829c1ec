/*
 * Builds the Heroes page, a grid with a cell for each hero, and the upgrade screen that the cells
 * open. One upgrade screen serves the whole grid: the route's payload carries the hero's name
 * through SelectCharacterPanel to CharacterUpgrade, which fills the views built here. An upgrade
 * button has two handlers: the first tells UpgradeCheer which part was meant, the second upgrades.
 * The event that follows makes that part spring, so the order of binding matters.
 */
#include "content/menu/collection/collection.h"
#include "content/menu/collection/pieces.h"
#include "content/menu/price_tag.h"
#include "core/util/scene_helpers.h"
#include "engine/audio/audio.h"
#include "engine/time/tween.h"
#include "frontend/screens/cards/character_upgrade.h"
#include "frontend/screens/notices.h"
#include "frontend/screens/profile/hero_choice.h"

namespace scrimo {
namespace {

using namespace kit;

/// Its payload is the hero's name.
constexpr const char* upgradePath = "/heroes/upgrade";

/// Shows the padlock for as long as the hero's button is out of use.
class HeroLock final : public Component {
public:
    // Must be set before the first frame, as OnLateFrame uses it without a check.
    Handle<SceneObject> padlock;

    // Checked late in the frame, so that a change made to the button earlier in the same frame
    // already shows.
    void OnLateFrame() override { padlock->SetActive(!Require<Button>().IsInteractable()); }
};

/// Springs up whatever was upgraded last: the hero, or one of its skill cards.
class UpgradeCheer final : public Component {
public:
    /// Before the button upgrades, so that the cheer knows what for.
    void Aim(Button& button, SceneObject& part) {
        // A click just notes the part; nothing moves until Cheer runs. The part is held by
        // reference and has to live as long as the button.
        button.onClick.Bind(*this, [this, &part] { target = part; });
    }

    void Cheer() {
        PlaySound("sfx_levelUp");
        // Before the first click there is no part to move, and the sound alone is played.
        if (!target) {
            return;
        }
        // A second upgrade may come while the last spring still runs, and two tweens would pull at
        // the same scale. Starting again from a fixed 1.2 also keeps quick upgrades from adding
        // up.
        StopTweens(*target);
        target->SetLocalScale(Vec3(1.2f));
        TweenScale(*target, Vec3(1), 0.5f, {.ease = Ease::OutBack});
    }

private:
    Handle<SceneObject> target;
};

void AddHeroIcon(SceneObject& grid, const CharacterModel& hero) {
    SceneObject& cell = Shape(grid, "HeroIcon: " + hero.name, {}, TileLook(Tone::Night)).Object();
    CardArt& art = AddCardArt(cell, place::At(anchor::top, {0, -7}, {114, 152}));
    // The hero's name is also the id of its card, and the result is used at once, so each hero in
    // the list must have a card of that name.
    art.Show(*FindCard(hero.name));
    Text(cell, hero.displayName, place::Bottom(28, {6, 0, 6, 42}), text::small.Sized(23));

    auto& icon = cell.Add<UpgradeCharIcon>();
    icon.cardId = hero.name;
    icon.textLevel = Text(art.Object(), "", place::Bottom(26, {8, 0, 8, 5}), text::small.Left().Colored(gold));
    const CopiesBar copies = AddCopiesBar(cell, place::Bottom(28, {8, 0, 8, 14}));
    icon.progressLevel = copies.bar;
    icon.textCardAmount = copies.label;

    auto& notice = cell.Add<NoticeEachChar>();
    notice.icon = Icon(cell, "up", place::At(anchor::topRight, {8, 8}, {44, 44})).Object();
    notice.icon->Add<Bob>().height = 3;
    notice.newText = Badge(cell, "New").object;
    // The upgrade arrow has the top right corner, so this badge goes to the left, where both can
    // be seen together.
    PlaceAt(*notice.newText, place::At(anchor::topLeft, {-4, 8}, {66, 32}));

    Button& button = MakePressable(cell);
    // A hero out of use is marked by the padlock instead of a grey cell.
    button.greysOut = false;
    cell.Add<HeroLock>().padlock = AddPadlock(art.Object());
    // What follows the question mark becomes the route's payload, so a hero named X opens
    // "/heroes/upgrade?X".
    Chain(cell).Open(fmt::format("{}?{}", upgradePath, hero.name)).On(button.onClick);
}

/// The copies above the button that spends them.
CharacterUpgrade::UpgradeView AddUpgradeView(SceneObject& parent, std::string name, const Place& place) {
    // The name goes to the button, not to the view around it. The values are returned by position,
    // so their order must follow the fields of UpgradeView.
    SceneObject& view = AddElement(parent, "Upgrade", place);
    const CopiesBar copies = AddCopiesBar(view, place::Top(32, {.left = 20}));
    // Added after the bar, which starts at 20, so that the icon, 42 wide, lies over the bar's left
    // end.
    Icon(view, "cards", place::At(anchor::topLeft, {0, 5}, {42, 42}));
    const ButtonParts upgrade = PushButton(view, std::move(name), place::Bottom(68), {"", "up", Tone::Gold});
    return {copies.bar, copies.label, upgrade.button, AddPriceTag(upgrade.row, KVCurrency::GOLD, 38).price};
}

/// Two columns of lines that stay level: what they are, and their values.
std::pair<Label&, Label&> AddTable(SceneObject& parent, const Place& place, std::string captions, float textSize) {
    // Both labels fill the same box, one aligned left and one right. Their lines meet because the
    // size is the same and wrapping is off; a wrapped line would push down those below it in its
    // own column. The values need as many lines as the captions, in the same order.
    SceneObject& table = Shape(parent, "Table", place, {.top = ink.WithAlpha(0.6f), .radius = 14}).Object();
    TextLook look = text::onDark.Sized(textSize);
    look.style.wraps = false;
    const Place inside = place::Fill({14, 2, 14, 2});
    Label& left = Text(table, std::move(captions), inside, look.Left());
    look.style.weight = FontWeight::Heavy;
    return {left, Text(table, "", inside, look.Right())};
}

CharacterUpgrade::SkillView AddSkillView(SceneObject& parent, const std::string& name, const Place& place) {
    SceneObject& row = Panel(parent, name, place, Tone::Dusk).Object();
    // The captions start empty because they depend on the skill, unlike those of the hero, which
    // are fixed. The left offset of 162 clears the art, which ends at 16 + 132 = 148.
    const auto [captions, values] = AddTable(row, place::At(anchor::bottomLeft, {162, 24}, {262, 84}), "", 22);
    return {.card = AddCardArt(row, place::At(anchor::left, {16, 4}, {132, 176})),
            .textName = Text(row, "", place::Top(40, {162, 14, 16, 0}), text::label.Sized(31).Left()),
            .textValueCaption = captions,
            .textValue = values,
            .textDetail =
                Text(row, "", place::Top(52, {162, 52, 16, 0}), text::onDark.Sized(21).Aligned(anchor::topLeft)),
            .upgrade = AddUpgradeView(row, "Upgrade" + name, place::At(anchor::bottomRight, {-16, 20}, {184, 106}))};
}

void AddHeroView(SceneObject& parent, CharacterUpgrade& screen) {
    SceneObject& panel = Panel(parent, "Hero", place::Left(580), Tone::Dusk).Object();
    SceneObject& stand = AddElement(panel, "Stand", place::At(anchor::bottomLeft, {8, 22}, {285, 380}));
    Rays(stand, place::Sized(330, 330), cream.WithAlpha(0.6f));
    screen.bigImageContainer = Picture(stand, "Figure", place::Fill());
    screen.bigImageContainer->Object().Add<Bob>().height = 4;
    screen.charNameToBigImage = stand.Add<CharacterNameToBigImage>();
    screen.bigTextName = Text(panel, "", place::Top(60, {96, 16, 20, 0}), text::title.Sized(50).Left());
    // The captions do not change from hero to hero, so the screen is given just the label with the
    // values.
    screen.textStatVal =
        AddTable(panel, place::At(anchor::bottomRight, {-18, 176}, {276, 160}), "Rarity\nHealth\nAttack\nMana", 27)
            .second;
    screen.heroUpgrade = AddUpgradeView(panel, "UpgradeHero", place::At(anchor::bottomRight, {-18, 32}, {276, 116}));
    // Placed on the parent and not on the panel, because AddUpgradeScreen fetches it from there to
    // aim it at the skill cards too.
    auto& cheer = parent.Add<UpgradeCheer>();
    cheer.Aim(*screen.heroUpgrade.buttonUpgrade, stand);
    screen.eventUpgraded.Bind(cheer, &UpgradeCheer::Cheer);
}

/// It lies behind the player bar, so that the gold stays in view.
void AddUpgradeScreen(const MenuFrame& menu) {
    UIRoute& route = AddRoute(menu.pages, upgradePath);
    Veil(route.Object(), 0.92f);
    SceneObject& body = AddElement(route.Object(), "Body", place::Sized(1232, 490));
    body.Add<PopIn>().from = 0.92f;
    auto& screen = body.Add<CharacterUpgrade>();
    // Has to come before the cheer is required below, since it is what adds it.
    AddHeroView(body, screen);
    screen.skill1 = AddSkillView(body, "Skill1", place::At(anchor::topRight, {}, {640, 240}));
    screen.skill2 = AddSkillView(body, "Skill2", place::At(anchor::bottomRight, {}, {640, 240}));
    auto& cheer = body.Require<UpgradeCheer>();
    cheer.Aim(*screen.skill1.upgrade.buttonUpgrade, screen.skill1.card->Object());
    cheer.Aim(*screen.skill2.upgrade.buttonUpgrade, screen.skill2.card->Object());
    // The three upgrades are bound after the cheer has been aimed at their buttons. The other way
    // round, the upgrade could set off the cheer while it still points at the part upgraded
    // before.
    screen.heroUpgrade.buttonUpgrade->onClick.Bind(screen, &CharacterUpgrade::UpgradeCharacter);
    screen.skill1.upgrade.buttonUpgrade->onClick.Bind(screen, &CharacterUpgrade::UpgradeSkill1);
    screen.skill2.upgrade.buttonUpgrade->onClick.Bind(screen, &CharacterUpgrade::UpgradeSkill2);
    // Tied to the body being disabled, so it also runs when the screen is left by the back key and
    // not by its button.
    body.Add<OnEnableEvent>().eventOnDisable.Bind(screen, &CharacterUpgrade::OnClose);
    Chain(body).Say("Not enough gold!").On(screen.eventNotEnoughGold);

    // The relay stands between the route and the screen: the payload comes in as a selection, and
    // the back button goes out as an event that steps back in the history.
    auto& relay = body.Add<SelectCharacterPanel>();
    route.onPayload.Bind(relay, &SelectCharacterPanel::SelectCharacter);
    relay.eventSelectCharacter.Bind(screen, &CharacterUpgrade::SelectCharacter);
    IconButton(body, "Back", place::At(anchor::topLeft, {16, -14}, {68, 68}), "back", Tone::Coral)
        .onClick.Bind(relay, &SelectCharacterPanel::BackToSelectCharacter);
    Chain(body).Back().On(relay.eventBackToSelectChar);
}

} // namespace

void AddHeroesPage(const MenuFrame& menu) {
    // The column reaches 636 to either side of the middle, 1272 in all. Nine cells of 128 with
    // gaps of 10 take 9 * 128 + 8 * 10 = 1232 of that; a tenth would not fit.
    const Place column = place::Between(anchor::bottom, anchor::top, {-636, 10, -636, -14});
    SceneObject& grid = CellList(menu.heroes.Page(), "HeroList", column, {128, 232}, 10).content;
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        AddHeroIcon(grid, hero);
    }
    AddUpgradeScreen(menu);
    menu.heroes.button.Add<NoticeHeroes>().icon = Badge(menu.heroes.button).object;
}

} // namespace scrimo
