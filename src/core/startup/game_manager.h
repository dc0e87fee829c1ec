#pragma once

#include "core/startup/scene_transition.h"
#include "core/util/singletons.h"

namespace scrimo {

/// The screen router, as far as the game manager knows it.
class ScreenRouter : public Component {};

/// Outlives every scene, and holds the transition screen and the router.
class GameManager final : public PersistentSingleton<GameManager> {
public:
    /// The pattern of every transition. One serves a single load, so each load gets a copy.
    Handle<SceneTransition> sceneTransition;
    Handle<ScreenRouter> uiManager;

    /// Asking again for the scene that is on its way changes nothing. Without a transition it loads at once.
    void LoadSceneWithTransition(const std::string& sceneName);
    static void LoadScene(std::string sceneName, LoadMode mode = LoadMode::Single);
    /// From a request for a load with the transition until the new scene has taken the place of the old one.
    bool IsChangingScene() const { return runningTransition && runningTransition->IsLoading(); }

    void OnStart() override;

private:
    Handle<SceneTransition> runningTransition;
};

/// The most pictures a second that the window draws; one for each world. The game's own frames do not depend on it.
struct FrameCap {
    int picturesPerSecond = framesPerSecond;
};

class TargetFramerate final : public Component {
public:
    int targetFramerate = framesPerSecond;

    void OnStart() override { PerWorld<FrameCap>().picturesPerSecond = targetFramerate; }
};

} // namespace scrimo
