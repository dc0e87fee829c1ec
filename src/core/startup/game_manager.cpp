/*
 * Finds the transition and the router among its children at the start, and passes scene loads on,
 * through a copy of the transition if there is one.
 */
#include "core/startup/game_manager.h"

namespace scrimo {

void GameManager::OnStart() {
    PerWorld<FrameCap>().picturesPerSecond = framesPerSecond;
    sceneTransition = Object().GetInChildren<SceneTransition>();
    uiManager = Object().GetInChildren<ScreenRouter>();
}

void GameManager::LoadSceneWithTransition(const std::string& sceneName) {
    ReadyForCallback();
    if (!sceneTransition) {
        // A different scene asked for during a load starts another transition, which
        // IsChangingScene follows from then on.
        LoadScene(sceneName);
    } else if (!IsChangingScene() || runningTransition->sceneName != sceneName) {
        runningTransition = Copy(sceneTransition->Object(), &Object()).Require<SceneTransition>();
        runningTransition->LoadScene(sceneName);
    }
}

void GameManager::LoadScene(std::string sceneName, LoadMode mode) {
    TheWorld().scenes.Load(std::move(sceneName), mode);
}

} // namespace scrimo
