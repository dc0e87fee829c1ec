#pragma once

#include "core/profile/user_account_model.h"
#include "core/tables/hero_art.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace scrimo {

/// Picks up to three heroes for a league. The player steers the one in the first slot.
class TeamPanel final : public AccountObserver {
public:
    static constexpr std::size_t slotCount = 3;
    /// A hero's button is named this and the hero's id, in any letter case.
    static constexpr std::string_view buttonPrefix = "character ";
    /// The child of a hero's button that shows the level.
    static constexpr std::string_view levelLabelName = "Level";

    LeagueName teamFor = LeagueName::STORY;
    Handle<CharacterNameToSprite> charNameToSprite;
    std::array<Handle<Label>, slotCount> listTeamNum; ///< Each is moved onto the button of its slot's hero.
    std::array<Handle<Image>, slotCount> teamImage;
    Handle<SceneObject> buttonContent;
    Handle<Button> buttonTeamDone;
    Event<> eventTeamChange;

    /// An empty id is an empty slot.
    const std::array<std::string, slotCount>& ListTeamId() const { return listTeamId; }
    /// Takes the hero out of the team, or puts it into the first empty slot.
    void SelectTeamMember(const std::string& charID);
    /// Stores the team in the profile, and hands it to the battle.
    void SetTeamDone();

    void OnEnable() override;
    void OnLateFrame() override;

private:
    void Redraw(UserGameModel& profile) override;
    void ShowSlots();
    SceneObject* ButtonOf(std::string_view charID) const;

    std::array<std::string, slotCount> listTeamId;
};

/// Tells the team panel which league the player has paid for, and leads on to that league's battle.
class SetTeamSceneControl final : public Component {
public:
    Handle<TeamPanel> teamPanel;
    Event<> eventToArcade;
    Event<> eventToPvp;
    Event<> eventToArena;

    void TeamReady();

    void OnStart() override;
};

/// Leaves only the buttons of owned heroes interactable. A hero's button is named as the hero's portrait is.
class LockSelectCharacter final : public AccountObserver {
public:
    /// When empty, it is filled from the active buttons in the container.
    std::vector<Handle<Button>> listCharacterButton;
    Handle<SceneObject> buttonCharContainer;

private:
    void Redraw(UserGameModel& profile) override;
};

} // namespace scrimo
