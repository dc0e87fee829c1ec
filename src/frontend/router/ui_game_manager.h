#pragma once

#include "engine/scene/component.h"

namespace scrimo {

/// `Cheats` is the chests menu.
enum class UIGameState { Landing, Cards, Cheats };

/// Shows one of the menu's three places: its camera, and the group of objects that belongs to it.
class UIGameManager final : public Component {
public:
    UIGameState uiGameState = UIGameState::Landing;
    Handle<SceneObject> vCamLanding;
    Handle<SceneObject> vCamChests;
    Handle<SceneObject> vCamCards;
    Handle<SceneObject> playMenuGroup;
    Handle<SceneObject> chestsMenuGroup;
    Handle<SceneObject> heroesMenuGroup;

    /// The first one made, or null.
    static UIGameManager* Instance();

    void ToLandingMenu() { GoTo(UIGameState::Landing); }
    void ToCardsMenu() { GoTo(UIGameState::Cards); }
    void ToChestsMenu() { GoTo(UIGameState::Cheats); }
    /// Nothing changes before `UpdateActiveVCam`.
    void SetUiGameState(UIGameState state) { uiGameState = state; }
    void UpdateActiveVCam();

    void OnCreate() override;
    void OnStart() override { ToLandingMenu(); }

private:
    void GoTo(UIGameState state);
};

} // namespace scrimo
