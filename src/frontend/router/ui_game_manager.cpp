/*
 * GoTo stores the state, then UpdateActiveVCam switches each camera and group on or off by
 * comparing its place with the stored one. OnStart goes to the landing menu, which overrides what
 * the scene had switched on among them.
 */
#include "frontend/router/ui_game_manager.h"

namespace scrimo {
namespace {

struct TheMenu {
    Handle<UIGameManager> instance;
};

} // namespace

UIGameManager* UIGameManager::Instance() { return PerWorld<TheMenu>().instance; }

void UIGameManager::OnCreate() {
    // A second manager in the same world does not replace the first.
    if (!Instance()) {
        PerWorld<TheMenu>().instance = this;
    }
}

void UIGameManager::UpdateActiveVCam() {
    using enum UIGameState;
    const std::pair<SceneObject*, UIGameState> parts[] = {{vCamLanding, Landing}, {playMenuGroup, Landing},
                                                          {vCamCards, Cards},     {heroesMenuGroup, Cards},
                                                          {vCamChests, Cheats},   {chestsMenuGroup, Cheats}};
    for (const auto& [object, state] : parts) {
        if (object) {
            object->SetActive(state == uiGameState);
        }
    }
}

void UIGameManager::GoTo(UIGameState state) {
    SetUiGameState(state);
    UpdateActiveVCam();
}

} // namespace scrimo
