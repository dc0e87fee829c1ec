#include "content/startup/startup_scenes.h"

#include "content/kit/kit.h"
#include "content/menu/flow.h"
#include "core/save/check_cloud_save_initial.h"
#include "core/startup/game_manager.h"
#include "core/startup/scrimo3_main.h"
#include "core/startup/startup_checks.h"
#include "core/util/scene_helpers.h"

namespace scrimo {
namespace {

constexpr int transitionSortOrder = 900;

void TransitionScreen(SceneObject& screen) {
    AddCanvas(screen, transitionSortOrder);
    kit::Backdrop(screen);
    kit::Rays(screen, place::At(anchor::center, {0, 70}, {640, 640}), kit::gold.WithAlpha(0.35f));
    kit::Icon(screen, "lantern", place::At(anchor::center, {0, 70}, {190, 190})).Object().Add<kit::Bob>();
    kit::Text(screen, "SCRIMO", place::At(anchor::center, {0, -105}, {600, 130}),
              kit::text::title.Sized(110).Colored(kit::gold));
    screen.Add<TransitionCanvas>();
}

void GameManagerScene(Scene& scene) {
    // Every scene loads this one beside itself, and only the first manager would be kept.
    if (GameManager::Existing() != nullptr && GameManager::Existing()->sceneTransition) {
        return;
    }
    SceneObject& manager = scene.Add("GameManager");
    manager.Add<GameManager>();
    AddRouter(manager);
    manager.AddChild("Transition", [](SceneObject& object) {
        auto& transition = object.Add<SceneTransition>();
        transition.transitionTemplate = {"TransitionScreen", TransitionScreen};
        transition.color = colors::white;
        transition.fadeOutDuration = 0.3f;
    });
}

/// It lasts as long as the game, so a second visit to Init finds it still there.
SceneObject& MainSingleton(Scene& scene) {
    if (auto* existing = FindFirst<Scrimo3Main>(); existing != nullptr && existing->isFromInitScene) {
        return existing->Object();
    }
    SceneObject& object = scene.Add("Scrimo3Main");
    auto& main = object.Add<Scrimo3Main>();
    main.isFromInitScene = true;
    main.userAccount = object.Add<UserAccountModel>();
    object.Add<RemoteTuningVariables>();
    object.Add<DontDestroyThis>();
    return object;
}

void InitScene(Scene& scene) {
    kit::Backdrop(kit::AddScreen(scene, "Splash"));
    SceneObject& main = MainSingleton(scene);

    SceneObject& loadProfile = scene.Add("LoadProfile");
    loadProfile.SetActive(false);
    loadProfile.Add<CheckCloudSaveInitial>().eventCloudSaveInitComplete.Bind(
        [] { GameManager::Instance().LoadSceneWithTransition(PerWorld<FirstScene>().name); });

    SceneObject& startup = scene.Add("Startup");
    startup.Add<SceneStartup>();
    auto& remote = startup.Add<CheckRemoteVariable>();
    remote.remoteVariable = main.Require<RemoteTuningVariables>();
    for (Event<>* outcome : {&remote.eventGetFirstRemote, &remote.eventTimeout}) {
        outcome->Bind(loadProfile, [&loadProfile] { loadProfile.SetActive(true); });
    }
    startup.Add<OnEnableEvent>().eventOnEnable.Bind(remote, &CheckRemoteVariable::StartWaitingRemote);
}

} // namespace

void DefineStartupScenes(World& world) {
    world.scenes.Define("Init", InitScene);
    world.scenes.Define("GameManager", GameManagerScene);
}

void AddSceneBasics(Scene& scene) {
    SceneObject& basics = scene.Add("SceneBasics");
    basics.Add<CheckScrimo3Main>();
    basics.Add<SceneStartup>();
}

} // namespace scrimo
