#pragma once

#include "engine/ui/label.h"

namespace scrimo {

/// A new player's choice of a first hero. The menu's bars stay hidden while it is shown.
class PanelSelectStarterHero final : public Component {
public:
    Handle<SceneObject> panelTabBar;
    Handle<SceneObject> panelUserInfo;
    Handle<SceneObject> panelConfirm;
    Handle<Label> textConfirm;
    Event<> eventStarterDone;

    void SelectPelorin() { Select("Pelorin", "Pelorin"); }
    void SelectOskri() { Select("Oskri", "OskriRise"); }
    void SelectTaglo() { Select("Taglo", "Taglo"); }
    /// Gives the selected hero and its portrait. A player who has a starter gets no other.
    void ConfirmSelection();

    void OnEnable() override;
    void OnDisable() override { ShowBars(true); }

private:
    /// Asks whether it is to be that hero, by its name.
    void Select(std::string hero, std::string portrait);
    void ShowBars(bool areShown);

    std::string selectChar;
    std::string portraitId;
};

using SelectCharacterEvent = Event<const std::string&>;

/// Passes the choice of a hero from the hero list on to whatever shows it.
class SelectCharacterPanel final : public Component {
public:
    SelectCharacterEvent eventSelectCharacter;
    Event<> eventBackToSelectChar;

    /// The hero no longer counts as new.
    void SelectCharacter(const std::string& charID);
    void BackToSelectCharacter() { eventBackToSelectChar.Raise(); }
};

} // namespace scrimo
