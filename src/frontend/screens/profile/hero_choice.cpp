/*
 * Lets a new player pick a first hero in two steps, and passes on later choices from the hero
 * list. `Select` only remembers the hero and opens the question; `ConfirmSelection` then changes
 * the profile.
 */
#include "frontend/screens/profile/hero_choice.h"

#include "core/profile/user_account_model.h"

namespace scrimo {

void PanelSelectStarterHero::ConfirmSelection() {
    UserGameModel& profile = TheProfile();
    // Nothing happens before a hero is picked, and a second click gives no second hero.
    if (selectChar.empty() || profile.isSelectStarter) {
        return;
    }
    profile.UnlockPortrait(portraitId);
    profile.SetPortrait(portraitId);
    profile.isSelectStarter = true;
    profile.AddItem(selectChar, 1);
    eventStarterDone.Raise();
}

void PanelSelectStarterHero::OnEnable() {
    ShowBars(false);
    panelConfirm->SetActive(false);
}

void PanelSelectStarterHero::Select(std::string hero, std::string portrait) {
    // The text is built first, because the next line moves the name away.
    textConfirm->SetText("Select " + hero + "?");
    selectChar = std::move(hero);
    portraitId = std::move(portrait);
    panelConfirm->SetActive(true);
}

void PanelSelectStarterHero::ShowBars(bool areShown) {
    for (SceneObject* bar : {panelTabBar, panelUserInfo}) {
        if (bar) {
            bar->SetActive(areShown);
        }
    }
}

void SelectCharacterPanel::SelectCharacter(const std::string& charID) {
    // Done before the event, so that listeners see the hero as no longer new.
    TheProfile().UnNewCard(charID);
    eventSelectCharacter.Raise(charID);
}

} // namespace scrimo
