/*
 * Builds the screen on which a player picks a first hero. Each row of the starters table becomes a
 * card in one toggle group, and switching a card on calls the table's select method on
 * PanelSelectStarterHero. The panel also gets the confirm box and its text, and the confirm button
 * calls ConfirmSelection. The caller gets the panel's eventStarterDone, to act on once the choice
 * is over.
 */
#include "content/kit/kit.h"
#include "content/menu/menu_screens.h"
#include "core/tables/character_lookup.h"
#include "core/tables/skill_lookup.h"
#include "frontend/screens/profile/hero_choice.h"

namespace scrimo {
namespace {

using namespace kit;

struct Starter {
    const char* hero;
    const char* epithet;
    Tone tone;
    // The panel has a separate method for each hero, so the table holds a pointer to the one that
    // its card must call.
    void (PanelSelectStarterHero::*select)();
};

// Each hero name is both a key of the character table and part of a sprite path, so it must match
// both exactly.
constexpr Starter starters[] = {
    {"Pelorin", "The swift courier", Tone::Sky, &PanelSelectStarterHero::SelectPelorin},
    {"Oskri", "The dashing duellist", Tone::Coral, &PanelSelectStarterHero::SelectOskri},
    {"Taglo", "The daring acrobat", Tone::Rose, &PanelSelectStarterHero::SelectTaglo},
};

void AddSkills(SceneObject& card, const CharacterModel& hero) {
    // Two cards of 66 and a gap of 8 fill the height of 140.
    SceneObject& column = Column(card, "Skills", place::At(anchor::topLeft, {16, -16}, {50, 140}), 8).Object();
    for (const std::string& id : {hero.skill1Id, hero.skill2Id}) {
        Framed(column, "Skill", place::Sized(50, 66), SkillLookup::Instance().GetSkillModel(id)->skillCardObject);
    }
}

Toggle& AddCard(SceneObject& row, ToggleGroup& group, const Starter& starter) {
    Toggle& choice = Choice(row, starter.hero, place::Sized(300, 420), group, starter.tone);
    SceneObject& card = choice.Object();
    Picture(card, "Glow", place::At(anchor::top, {0, -20}, {290, 290}), {"decor/glow"}).color = cream;
    // The rays hang on the toggle's mark and not on the card, so they show and hide together with
    // the mark.
    Rays(*choice.mark, place::At(anchor::top, {0, -15}, {300, 300}), cream);
    Picture(card, "Figure", place::At(anchor::top, {0, 4}, {246, 328}),
            ModelSprite(std::string("fighters/") + starter.hero, "full"));
    AddSkills(card, *CharacterLookup::Instance().GetCharacterModel(starter.hero));
    Text(card, starter.hero, place::Bottom(48, {.bottom = 46}), text::heading.Sized(42));
    Text(card, starter.epithet, place::Bottom(28, {.bottom = 20}), text::small);
    return choice;
}

} // namespace

Event<>& AddStarterChoice(const MenuFrame& menu) {
    SceneObject& screen = menu.AddDialogRoute("/starter").Object();
    auto& panel = screen.Add<PanelSelectStarterHero>();
    panel.panelTabBar = menu.tabBar;
    panel.panelUserInfo = menu.playerBar;
    Veil(screen, 0.35f);
    Ribbon(screen, "Choose your hero", place::At(anchor::center, {0, 290}, {560, 88}));

    SceneObject& row = Row(screen, "Heroes", place::At(anchor::center, {0, 10}, {1000, 420}), 36).Object();
    auto& group = row.Add<ToggleGroup>();
    // Lets the screen open with no hero picked. The first change of any card ends this, so from
    // then on a choice can be moved but not taken back.
    group.allowsNone = true;
    for (const Starter& starter : starters) {
        Toggle& card = AddCard(row, group, starter);
        // The cards appear one after another, at 0, 0.1 and 0.2 seconds.
        card.Object().Add<PopIn>().delay = 0.1f * static_cast<float>(card.Object().SiblingIndex());
        card.onValueChanged.Bind(panel, [&panel, &group, select = starter.select](bool isOn) {
            group.allowsNone = false;
            // Moving the choice changes two cards, the one switched off and the one switched on,
            // and just the second may select its hero.
            if (isOn) {
                (panel.*select)();
            }
        });
    }

    SceneObject& confirm = Panel(screen, "Question", place::At(anchor::center, {0, -282}, {760, 116})).Object();
    confirm.Add<PopIn>();
    panel.panelConfirm = confirm;
    // The right margin of 290 keeps the question off the button, which reaches 268 in from that
    // edge (18 + 250).
    panel.textConfirm = Text(confirm, "", place::Fill({30, 0, 290, 8}), text::onLight.Sized(38).Left());
    PushButton(confirm, "Confirm", place::At(anchor::right, {-18, 4}, {250, 78}), {"Let's go!", "", Tone::Gold})
        .button.onClick.Bind(panel, &PanelSelectStarterHero::ConfirmSelection);
    return panel.eventStarterDone;
}

} // namespace scrimo
