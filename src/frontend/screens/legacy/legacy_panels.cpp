/*
 * Drives three independent panels that work with the stored preferences. The arcade panel
 * alternates between choosing a hero and assigning a slot, with Enter refreshing the view after
 * each step, until Go can store the full team and raise its event. The other two read preferences
 * when they start or appear, one to limit its number buttons and one to hide surplus pictures.
 */
#include "frontend/screens/legacy/legacy_panels.h"

#include "core/records/prefs.h"
#include "core/records/team_model.h"
#include "core/tables/character_lookup.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "fighters/names.h"

#include <fmt/ranges.h>

namespace scrimo {
namespace {

const std::vector<CharacterModel>& Heroes() { return CharacterLookup::Instance().listCharacterTemplate; }

Sprite& SpriteOn(const Button& button) { return button.Require<Image>().sprite; }

// A button that is not in the list gives the list's size.
int IndexOf(const std::vector<Handle<Button>>& buttons, const Button& button) {
    return static_cast<int>(std::ranges::find(buttons, &button, &Handle<Button>::Get) - buttons.begin());
}

} // namespace

void PanelArcadeSelectCharacter::OnStart() {
    defaultPickCharacterButtonSprite = SpriteOn(*listPickCharacterButton.at(0));
    listPickCharacterIndex.assign(listPickCharacterButton.size(), nobody);

    SceneObject& master = allCharacterButtonMaster->Object();
    // The copies follow the hero table, so a button's place in the list is also its hero's index
    // there.
    for (const CharacterModel& hero : Heroes()) {
        auto& button = Copy(master, master.Parent()).Require<Button>();
        button.Object().name = hero.name;
        SpriteOn(button) = hero.potrait;
        listAllCharacterButton.emplace_back(button);
    }
    // The first hero's button is hidden but stays in the list, or the later indices would all
    // shift by one.
    listAllCharacterButton.at(0)->Object().SetActive(false);
    master.SetActive(false);
    Enter(SelectCharacterState::SelectCharacter);
}

void PanelArcadeSelectCharacter::OnFrame() { buttonGo->SetInteractable(IsComplete()); }

bool PanelArcadeSelectCharacter::IsComplete() const { return std::ranges::count(listPickCharacterIndex, nobody) == 0; }

void PanelArcadeSelectCharacter::Enter(SelectCharacterState next) {
    state = next;
    panelAllCharacter->SetActive(state == SelectCharacterState::SelectCharacter);
    panelWaitAssignCharacter->SetActive(state == SelectCharacterState::AssignSlot);
    for (int index = 0; Button * button : listAllCharacterButton) {
        // A hero already in a slot can't be picked again. The -1 of an empty slot matches no
        // button, as the places start at 0.
        button->SetInteractable(std::ranges::count(listPickCharacterIndex, index++) == 0);
    }
}

void PanelArcadeSelectCharacter::PickCharacter(const Button& button) {
    if (state == SelectCharacterState::SelectCharacter) {
        SpriteOn(*waitAssignCharacterButton) = SpriteOn(button);
        pickCharacterIndex = IndexOf(listAllCharacterButton, button);
        Enter(SelectCharacterState::AssignSlot);
    }
}

void PanelArcadeSelectCharacter::TapCharacterSlot(const Button& button) {
    const bool isAssigning = state == SelectCharacterState::AssignSlot;
    // Outside an assignment a tap empties the slot. With picks 4, -1, -1, putting hero 7 into the
    // first slot gives 7, -1, -1. Enter has to follow this change, because it reads the picks to
    // make hero 4 available again.
    listPickCharacterIndex.at(IndexOf(listPickCharacterButton, button)) = isAssigning ? pickCharacterIndex : nobody;
    SpriteOn(button) = isAssigning ? SpriteOn(*waitAssignCharacterButton) : defaultPickCharacterButtonSprite;
    Enter(SelectCharacterState::SelectCharacter);
}

void PanelArcadeSelectCharacter::Go() const {
    if (!IsComplete()) {
        return;
    }
    std::vector<std::string> team;
    for (const int hero : listPickCharacterIndex) {
        // The first slot goes to player 1 and the others to computer fighters.
        const bool isLeader = team.empty();
        team.push_back(ToJson(PlayerInGame{.player = isLeader ? slots::player1 : slots::ai,
                                           .characterName = Heroes().at(hero).name,
                                           .team = 0,
                                           .isAI = !isLeader}));
    }
    // The elements are JSON objects already, so commas and brackets make them an array. Both
    // values are stored before the event, so its listeners find them.
    prefs::SetString(GlobalPrefKey::Obsolete_StrArcadeSelectedPlayerInGame, fmt::format("[{}]", fmt::join(team, ",")));
    prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 1);
    eventStartBattle.Raise();
}

void PanelSelectAINumber::OnEnable() {
    const int humans = prefs::GetInt(GlobalPrefKey::Obsolete_IntNumberOfPlayer);
    // A lone human can't choose zero opponents, which is why the selection below starts at 1 for
    // them.
    const bool isAlone = humans == 1;
    for (std::ptrdiff_t index = 0; index < std::ssize(listNumberButton); ++index) {
        listNumberButton[index]->SetInteractable(isAlone ? index > 0 : index < std::ssize(listNumberButton) - humans);
    }
    After(frameTime, [this, isAlone] { listNumberButton.at(isAlone ? 1 : 0)->Select(); });
}

void PanelSelectAINumber::SetAINumber(int num) const {
    prefs::SetInt(GlobalPrefKey::Obsolete_IntNumberOfAI, num);
    eventDone.Raise();
}

void PanelBattleTiein::OnStart() {
    const auto lineUp = prefs::GetRecord<TeamModel>(GlobalPrefKey::StrPlayerTeam).value_or(TeamModel{}).listCharacter;
    for (int team = 0; const auto* images : {&listTeam0Image, &listTeam1Image}) {
        // With two members and three pictures the counter reads 2, 1, 0, so the third picture is
        // hidden. Without a stored record the line-up is empty and all of them are.
        auto members = std::ranges::count(lineUp, team++, &PlayerInGame::team);
        for (const Image* image : *images) {
            if (members-- > 0) {
                LogInfo("deplicated chracter potrait");
            } else {
                image->Object().SetActive(false);
            }
        }
    }
}

} // namespace scrimo
