/*
 * Builds the scene in which the player puts a team together before a battle. TeamPanel holds the
 * team: hero buttons and filled slots both call its SelectTeamMember, and its eventTeamChange
 * makes each slot redraw itself. On the first frame LastTeamOffer feeds the saved team through
 * that same method. The Fight button settles the team and then tells SetTeamSceneControl, whose
 * three events each load the intro of the battle to come.
 */
#include "content/battle/key_names.h"
#include "content/kit/kit.h"
#include "content/menu/collection/pieces.h"
#include "content/menu/menu_scenes.h"
#include "content/stages/stages.h"
#include "content/startup/startup_scenes.h"
#include "core/startup/game_manager.h"
#include "core/tables/character_lookup.h"
#include "engine/audio/audio.h"
#include "frontend/screens/team/team_panel.h"

namespace scrimo {
namespace {

using namespace kit;

// Shared by the buttons, the grid cells and the slot numbers, which the panel lays over the
// heroes, so all three must keep one size.
constexpr Vec2 heroButtonSize{108, 128};
// Indexed by slot, so it needs an entry for each of the panel's slots. The leader's comes first
// and stands out.
constexpr std::array slotTones{Tone::Sky, Tone::Dusk, Tone::Dusk};

/// Offers the team that the player had in this league last time.
class LastTeamOffer final : public Component {
public:
    Handle<TeamPanel> panel;

    // The scene sets panel after adding this component, so the handle is not read before the
    // start.
    void OnStart() override {
        const TeamModel* team = TheProfile().GetTeam(panel->teamFor);
        // With no saved team for this league the slots stay empty.
        if (!team) {
            return;
        }
        for (const PlayerInGame& member : team->listCharacter) {
            const CardModel* card = TheProfile().GetCardById(member.characterName);
            // A saved member is passed over when the profile has no card for it or does not own
            // the hero, so the offer can be smaller than the saved team.
            if (card && card->IsOwnedHero()) {
                panel->SelectTeamMember(card->cardId);
            }
        }
    }
};

void AddSlot(SceneObject& row, TeamPanel& panel, std::size_t slot) {
    SceneObject& card =
        Shape(row, fmt::format("Slot{}", slot + 1), place::Sized(144, 250), PanelLook(slotTones[slot])).Object();
    Image& frame = Framed(card, "Frame", place::At(anchor::top, {0, -48}, {120, 140}), {}, Tone::Night);
    Icon(frame.Object(), "plus", place::Sized(48, 48)).color = dusk;
    // Lies exactly over the frame with the plus sign, so hiding the picture of an empty slot
    // brings the plus back into view.
    panel.teamImage[slot] = Framed(card, "Hero", frame.Rect().GetPlace(), {}, Tone::Cream);
    Text(card, slot == 0 ? "Leader" : "Ally", place::Top(34, {.top = 10}), text::label.Sized(26));
    Label& name = Text(card, "", place::Bottom(36, {8, 0, 8, 18}));

    // Every slot listens to the same event and reads just its own entry. An empty id means a free
    // slot, which clears the name and hides the picture.
    panel.eventTeamChange.Bind(name, [&panel, &name, slot] {
        const std::string& hero = panel.ListTeamId()[slot];
        name.SetText(hero);
        panel.teamImage[slot]->Object().SetActive(!hero.empty());
    });
    MakePressable(card).onClick.Bind(panel, [&panel, slot] {
        // The id is copied, because the call below can change the list it comes from. Pressing an
        // empty slot does nothing.
        if (const std::string hero = panel.ListTeamId()[slot]; !hero.empty()) {
            panel.SelectTeamMember(hero);
        }
    });
    panel.teamImage[slot]->Object().Add<PopIn>();
}

// A hero without a card in the profile counts as not owned. The roster's order, the padlock and
// the greying all rest on this one test.
bool IsOwned(const CharacterModel& hero) {
    const CardModel* card = TheProfile().GetCardById(hero.name);
    return card && card->isUnlock;
}

void AddHeroButton(SceneObject& grid, TeamPanel& panel, const CharacterModel& hero) {
    // The panel gets no handle to this button or its level label. Both are named from the panel's
    // own constants, so the names are the link and must stay as they are.
    SceneObject& button = Framed(grid, std::string(TeamPanel::buttonPrefix) + hero.name, {.size = heroButtonSize},
                                 hero.potrait, ToneOf(hero.rarity))
                              .Object();
    Text(button, "", place::Top(26, {.left = 7, .top = 5}), text::small.Sized(20).Left().Colored(gold)).Object().name =
        TeamPanel::levelLabelName;
    if (!IsOwned(hero)) {
        AddPadlock(button);
    }
    Text(button, hero.displayName, place::Bottom(28, {4, 0, 4, 5}), text::small);
    Button& choice = MakePressable(button);
    choice.greysOut = IsOwned(hero);
    // The id is copied into the handler, since hero belongs to a vector that is gone once
    // AddRoster returns.
    choice.onClick.Bind(panel, [&panel, id = hero.name] { panel.SelectTeamMember(id); });
}

void AddRoster(SceneObject& parent, TeamPanel& panel) {
    SceneObject& board = Panel(parent, "Roster", place::At(anchor::right, {}, {740, 456})).Object();
    auto& grid = AddElement(board, "Heroes", place::Fill({.bottom = 8})).Add<Grid>();
    grid.cellSize = heroButtonSize;
    grid.spacing = {10, 10};
    grid.alignment = anchor::center;
    panel.buttonContent = grid.Object();

    // A copy, so that sorting it leaves the shared table in its own order.
    std::vector<CharacterModel> heroes = CharacterLookup::Instance().listCharacterTemplate;
    // Owned heroes come first, and both groups keep the table's order: with B locked, A, B, C
    // becomes A, C, B.
    std::ranges::stable_partition(heroes, IsOwned);
    for (const CharacterModel& hero : heroes) {
        AddHeroButton(grid.Object(), panel, hero);
    }

    // The panel stands each number a little below the middle of its hero, so the badge is raised to the corner.
    for (std::size_t slot = 0; slot < TeamPanel::slotCount; ++slot) {
        // The numbers belong to the board and not to the grid, which would otherwise lay them out
        // as cells. Being added later, they are drawn over the heroes.
        Label& number = Text(board, "", {.size = heroButtonSize});
        SceneObject& badge =
            Shape(number.Object(), "Badge", place::At(anchor::topRight, {8, 40}, {44, 44}), BadgeLook(slotTones[slot]))
                .Object();
        Text(badge, std::to_string(slot + 1), place::Fill({0, 0, 0, 2}), text::label);
        panel.listTeamNum[slot] = number;
    }
}

} // namespace

/// The fee has been paid, so this scene has no way back.
void TeamScene(Scene& scene) {
    AddSceneBasics(scene);
    scene.Add("Music").Add<SceneMusic>("menu");
    AddMenuIsland(scene);
    AddCameraRig(scene.Add("Camera"));
    scene.Add("Viewpoint").Add<VirtualCamera>().Object().SetPosition({0, 2.4f, -13});
    SceneObject& screen = AddScreen(scene, "Screen");
    Veil(screen, 0.45f);
    Ribbon(screen, "Choose your team", place::At(anchor::center, {0, 284}, {540, 84}));

    // The width holds the side of 464, a gap of 28 and the roster of 740.
    SceneObject& body = AddElement(screen, "Team", place::At(anchor::center, {0, -34}, {1232, 456}));
    auto& panel = body.Add<TeamPanel>();
    panel.charNameToSprite = body.Add<CharacterNameToSprite>();
    AddRoster(body, panel);

    SceneObject& side = AddElement(body, "Side", place::Left(464));
    SceneObject& slots = Row(side, "Slots", place::Top(250), 14).Object();
    for (std::size_t slot = 0; slot < TeamPanel::slotCount; ++slot) {
        AddSlot(slots, panel, slot);
    }
    // Starts with a space, because it follows either a key name and "on" or the word "Tap".
    constexpr std::string_view toDo = " a hero to put it in or take it out. Every team needs a leader.";
    NameControlByDevice(
        Text(side, "", place::Top(76, {20, 266, 20, 0}), text::onDark), "Submit",
        [toDo](const std::string& name) { return fmt::format("Press {} on{}", name, toDo); },
        fmt::format("Tap{}", toDo));
    panel.buttonTeamDone = PushButton(side, "Fight", place::Bottom(100), {"Fight!", "swords", Tone::Gold}).button;

    auto& control = body.Add<SetTeamSceneControl>();
    control.teamPanel = panel;
    body.Add<LastTeamOffer>().panel = panel;
    panel.buttonTeamDone->onClick.Bind(control, [&control, &panel] {
        // A second press during the transition must not submit the team again.
        if (GameManager::Instance().IsChangingScene()) {
            return;
        }
        // The team has to be settled before the control moves on to the next scene.
        panel.SetTeamDone();
        control.TeamReady();
    });
    // Arena and player battles share one intro, so three events lead to two scenes.
    for (const auto& [event, next] : {std::pair{&control.eventToArcade, "ArcadeIntro"},
                                      {&control.eventToPvp, "VersusIntro"},
                                      {&control.eventToArena, "VersusIntro"}}) {
        event->Bind([sceneName = next] { GameManager::Instance().LoadSceneWithTransition(sceneName); });
    }
}

} // namespace scrimo
