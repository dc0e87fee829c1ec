/*
 * The panel keeps the chosen hero ids in `listTeamId`, and what it shows is worked out from those
 * ids and the profile. A tap on a hero goes through `SelectTeamMember` to `ShowSlots`, which
 * repaints the slots and the buttons and then raises `eventTeamChange`. `SetTeamDone` turns the
 * ids into fighters and writes the team to the profile and to the preferences.
 * `SetTeamSceneControl` sets the panel's league from the preferences at its start, and later
 * raises the event that belongs to that league. `LockSelectCharacter` works apart from the panel
 * and matches its buttons by portrait name.
 */
#include "frontend/screens/team/team_panel.h"

#include "core/records/prefs.h"
#include "core/tables/character_lookup.h"
#include "core/util/lookup.h"
#include "services/services.h"

namespace scrimo {
namespace {

constexpr float numberDrop = 30;

// The prefix is cut by its length and not compared: it has 10 characters, so "Character abc" gives
// "abc". A shorter name gives an empty view, where a plain `substr` would throw. The view points
// into the button's name and must not outlive it.
std::string_view HeroOf(const SceneObject& button) {
    return std::string_view(button.name).substr(std::min(TeamPanel::buttonPrefix.size(), button.name.size()));
}

// Members are numbered by their place in the finished team, from "Member0", and not by slot.
void Report(const TeamModel& team) {
    AnalyticsParameters parameters{{"TeamFor", team.leagueName}, {"PlayerLv", team.level}};
    for (std::size_t member = 0; member < team.listCharacter.size(); ++member) {
        parameters[fmt::format("Member{}", member)] = team.listCharacter[member].characterName;
    }
    TheServices().analytics.Custom("SetTeam", std::move(parameters));
}

} // namespace

// The other heroes keep their slots. From {a, b, c}, choosing b gives {a, "", c}, and choosing d
// then gives {a, d, c}. With no empty slot a new id changes nothing.
void TeamPanel::SelectTeamMember(const std::string& charID) {
    if (const auto taken = std::ranges::find(listTeamId, charID); taken != listTeamId.end()) {
        taken->clear();
    } else if (const auto teamSlot = std::ranges::find(listTeamId, ""); teamSlot != listTeamId.end()) {
        *teamSlot = charID;
    }
    ShowSlots();
}

void TeamPanel::SetTeamDone() {
    UserGameModel& profile = TheProfile();
    std::vector<PlayerInGame> members;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const std::string& id = listTeamId[slot];
        if (id.empty()) {
            continue;
        }
        if (!profile.GetCardById(id)) {
            LogError("No CardId: {}", id);
        }
        PlayerInGame& member = members.emplace_back(profile.MakeFighter(id));
        // The slot decides who steers, not the place in `members`: {a, "", c} makes a "Player1"
        // and c an AI. The done button is hidden while the first slot is empty, so a team
        // confirmed there has its player.
        member.isAI = slot != 0;
        member.player = member.isAI ? "AI" : "Player1";
    }
    const TeamModel team = profile.MakeTeam(teamFor, std::move(members));
    profile.SetTeam(teamFor, team);
    prefs::SetRecord(GlobalPrefKey::StrPlayerTeam, team);
    prefs::SetInt(GlobalPrefKey::IntIsFromMenuScene, 1);
    Report(team);
}

void TeamPanel::OnEnable() {
    // Each visit starts with an empty team. The ids go first, so that no redraw from here on works
    // with those of the last visit.
    listTeamId = {};
    AccountObserver::OnEnable();
    ShowSlots();
}

/// The numbers stay on their buttons while the list scrolls or the window is resized.
void TeamPanel::OnLateFrame() {
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        // An empty slot has no button, so its number is hidden.
        const SceneObject* button = ButtonOf(listTeamId[slot]);
        SceneObject& number = listTeamNum[slot]->Object();
        number.SetActive(button != nullptr);
        if (button) {
            number.SetPosition(button->PointToWorld(axis::down * numberDrop));
        }
    }
}

// With a full team only the chosen heroes stay interactable, so that they can be taken out. A
// child whose name leads to no card is hidden.
void TeamPanel::Redraw(UserGameModel& profile) {
    const bool hasRoom = Contains(listTeamId, "");
    for (SceneObject* button : buttonContent->Children()) {
        const CardModel* card = profile.GetCardById(HeroOf(*button));
        if (!card) {
            button->SetActive(false);
            continue;
        }
        if (const SceneObject* level = button->FindChild(levelLabelName)) {
            level->Require<Label>().SetText(card->isUnlock ? fmt::format("Lv.{}", card->currentLevel) : "");
        }
        const bool isChosen = std::ranges::any_of(
            listTeamId, [&](const std::string& id) { return EqualsIgnoringCase(id, card->cardId); });
        button->Require<Button>().SetInteractable(card->isUnlock && (hasRoom || isChosen));
    }
}

void TeamPanel::ShowSlots() {
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        Image& image = *teamImage[slot];
        // A hero that was taken out leaves its shadow.
        image.color = listTeamId[slot].empty() ? colors::black : colors::white;
        // The sprite stays as it was, and tinted black it keeps the outline of the hero who left.
        if (listTeamId[slot].empty()) {
            continue;
        }
        image.sprite = charNameToSprite->SpriteOf(listTeamId[slot]);
        // Comes after the sprite, whose size it takes.
        image.UseNaturalSize();
    }
    // A choice alters the slots and not the profile, so the buttons are redrawn from here.
    Redraw(TheProfile());
    // Only the first slot counts: {"", b, c} still hides the button.
    buttonTeamDone->Object().SetActive(!listTeamId[0].empty());
    // Raised last, so that listeners find the slots and buttons up to date.
    eventTeamChange.Raise();
}

SceneObject* TeamPanel::ButtonOf(std::string_view charID) const {
    const auto& buttons = buttonContent->Children();
    const auto found = std::ranges::find_if(
        buttons, [&](const SceneObject* button) { return EqualsIgnoringCase(HeroOf(*button), charID); });
    // A button whose name is no longer than the prefix yields an empty hero, which would match an
    // empty id. The second test keeps an empty slot from getting that button.
    return found != buttons.end() && !charID.empty() ? *found : nullptr;
}

void SetTeamSceneControl::TeamReady() {
    // STANDARD and BRAWL share one event.
    switch (teamPanel->teamFor) {
    case LeagueName::STORY:
        return eventToArcade.Raise();
    case LeagueName::STANDARD:
    case LeagueName::BRAWL:
        return eventToPvp.Raise();
    case LeagueName::ARENA:
        return eventToArena.Raise();
    }
}

void SetTeamSceneControl::OnStart() {
    const std::string mode = prefs::GetString(GlobalPrefKey::StrSelectPlayMode);
    // No stored mode means STORY. One that cannot be parsed is logged, and the panel keeps the
    // league it had.
    if (const auto league = mode.empty() ? LeagueName::STORY : ParseEnum<LeagueName>(mode)) {
        teamPanel->teamFor = *league;
    } else {
        LogError("SetTeamSceneControl Unknow playMode {}", mode);
    }
}

void LockSelectCharacter::Redraw(UserGameModel& profile) {
    // The buttons are gathered once, so those added to the container later are not picked up.
    if (listCharacterButton.empty()) {
        const auto buttons = buttonCharContainer->GetAllInChildren<Button>();
        listCharacterButton.assign(buttons.begin(), buttons.end());
    }
    // All go off first and the owned ones come back on, so a button that matches no unlocked hero
    // stays off.
    for (Button* button : listCharacterButton) {
        button->SetInteractable(false);
    }
    for (const CardModel& card : profile.cards) {
        // Null stands for a locked card as well as for one without a character model.
        const CharacterModel* hero =
            card.isUnlock ? CharacterLookup::Instance().GetCharacterModel(card.cardId) : nullptr;
        if (!hero) {
            continue;
        }
        auto nameOf = [](const Button* button) { return button->Name(); };
        if (const auto* button = FindBy(listCharacterButton, nameOf, hero->potrait.name)) {
            (*button)->SetInteractable(true);
        }
    }
}

} // namespace scrimo
