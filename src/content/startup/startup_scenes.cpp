/*
 * Defines the scenes Init and GameManager and draws the title card that the splash and the
 * transitions share. Init is a chain of events: the wait for the remote variables ends in an
 * answer or a timeout, either of which activates a sleeping object that checks the cloud save, and
 * when that is complete the first real scene is loaded. The load goes through the `GameManager`,
 * which the other scene provides, so that one has to be there by then. Both scenes look for the
 * long-lived object they would add and leave an existing one in place.
 */
#include "content/startup/startup_scenes.h"

#include "content/kit/key_sounds.h"
#include "content/kit/kit.h"
#include "content/menu/flow.h"
#include "core/save/check_cloud_save_initial.h"
#include "core/startup/game_manager.h"
#include "core/startup/scrimo3_main.h"
#include "core/startup/startup_checks.h"
#include "core/util/scene_helpers.h"

namespace scrimo {
namespace {

// Below the save notice's 950, so that the notice can still be read over a transition.
constexpr int transitionSortOrder = 900;

/// A row of overlapping puffs along the bottom of the screen.
void AddCloudBank(SceneObject& screen, float height, Color color, Random& scatter) {
    constexpr int puffCount = 12;
    // The loop includes its upper bound, which makes 13 puffs, at 0/12 to 12/12 of the width, so
    // that both edges of the screen are covered. The scatter shifts a puff by at most a fifth of a
    // step.
    for (int puff = 0; puff <= puffCount; ++puff) {
        const Vec2 point{(static_cast<float>(puff) + scatter.Range(-0.2f, 0.2f)) / puffCount, 0};
        const float size = scatter.Range(190.0f, 260.0f);
        // Taking off half the size keeps the tops of large and small puffs near the same height:
        // at 150 a puff of 200 is centred at 50, give or take 22.
        const Vec2 offset{0, height + scatter.Range(-22.0f, 22.0f) - size / 2};
        kit::Shape(screen, "Cloud", {.anchorMin = point, .anchorMax = point, .offset = offset, .size = Vec2(size)},
                   {.top = color, .radius = infinity});
    }
}

void AddIslands(SceneObject& screen) {
    struct Island {
        const char* picture;
        Vec2 point;
        float width;
    };
    constexpr Island islands[] = {{"arenas/garden", {0.15f, 0.42f}, 270},
                                  {"arenas/market", {0.85f, 0.44f}, 270},
                                  {"arenas/temple", {0.26f, 0.79f}, 150},
                                  {"arenas/forest", {0.75f, 0.81f}, 150}};
    for (const auto& [picture, point, width] : islands) {
        const Place place{.anchorMin = point, .anchorMax = point, .size = Vec2(width)};
        // The phase comes from the position, so that the islands don't bob in step: 0.15 gives
        // 1.35 and 0.85 gives 7.65.
        kit::Picture(screen, "Island", place, {picture}).Object().Add<kit::Bob>().phase = point.x * 9;
    }
}

/// The game's first picture, and the one between any two scenes.
void AddTitleCard(SceneObject& screen) {
    kit::Backdrop(screen);
    kit::Rays(screen, place::At(anchor::center, {0, 120}, {640, 640}), kit::gold.WithAlpha(0.35f));
    // A fixed seed draws the same clouds each time, so the splash and the transitions show the
    // same picture. The three banks take turns with one generator, so an extra draw in one changes
    // those after it. They go from the highest to the lowest, and the lower ones cover the feet of
    // those behind.
    Random scatter(3);
    AddCloudBank(screen, 150, Color::Hex(0xE58FB4), scatter);
    AddCloudBank(screen, 96, Color::Hex(0xB872C0), scatter);
    AddCloudBank(screen, 40, kit::dusk, scatter);
    AddIslands(screen);
    kit::Icon(screen, "lantern", place::At(anchor::center, {0, 120}, {190, 190})).Object().Add<kit::Bob>();
    kit::Text(screen, "SCRIMO", place::At(anchor::center, {0, -50}, {600, 150}),
              kit::text::title.Sized(128).Colored(kit::gold));
    kit::Text(screen, "A tournament of toy champions", place::At(anchor::center, {0, -134}, {600, 40}));
}

void TransitionScreen(SceneObject& screen) {
    AddCanvas(screen, transitionSortOrder).keepsWholeScreen = true;
    AddTitleCard(screen);
    screen.Add<TransitionCanvas>();
}

void GameManagerScene(Scene& scene) {
    // Every scene loads this one beside itself, and only the first manager would be kept.
    if (GameManager::Existing() != nullptr && GameManager::Existing()->sceneTransition) {
        return;
    }
    SceneObject& manager = scene.Add("GameManager");
    manager.Add<GameManager>();
    manager.Add<kit::KeySounds>();
    AddRouter(manager);
    manager.AddChild("Transition", [](SceneObject& object) {
        auto& transition = object.Add<SceneTransition>();
        // Handed over as a name and a function that builds the screen; no title card is made at
        // this point.
        transition.transitionTemplate = {"TransitionScreen", TransitionScreen};
        transition.color = colors::white;
        transition.fadeInDuration = 0.15f;
        transition.fadeOutDuration = 0.3f;
    });
}

/// It lasts as long as the game, so a second visit to Init finds it still there.
SceneObject& MainSingleton(Scene& scene) {
    // One that isn't marked as coming from Init doesn't count, and a full one is added in spite of
    // it.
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
    AddTitleCard(kit::AddScreen(scene, "Splash"));
    SceneObject& main = MainSingleton(scene);

    SceneObject& loadProfile = scene.Add("LoadProfile");
    // Switched off before the check is added, so that the check can't start until the remote
    // variables have been dealt with.
    loadProfile.SetActive(false);
    loadProfile.Add<CheckCloudSaveInitial>().eventCloudSaveInitComplete.Bind(
        [] { GameManager::Instance().LoadSceneWithTransition(PerWorld<FirstScene>().name); });

    SceneObject& startup = scene.Add("Startup");
    startup.Add<SceneStartup>();
    auto& remote = startup.Add<CheckRemoteVariable>();
    remote.remoteVariable = main.Require<RemoteTuningVariables>();
    // A timeout leads on just as an answer does, so that a player without a connection still gets
    // into the game.
    for (Event<>* outcome : {&remote.eventGetFirstRemote, &remote.eventTimeout}) {
        outcome->Bind(loadProfile, [&loadProfile] { loadProfile.SetActive(true); });
    }
    // Comes last, so that both outcomes have their listeners before the wait can begin.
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
