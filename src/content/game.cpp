/*
 * Registers the content of the game with a world and starts it. StartGame clears stale temporary
 * folders, installs the services, binds the controls, defines the content and then loads the first
 * scene. The controls need the services, which hold the settings, and the check of a requested
 * scene needs the content.
 */
#include "content/game.h"

#include "content/ads/house_ad_card.h"
#include "content/battle/battle_scenes.h"
#include "content/dev/gallery_scene.h"
#include "content/dev/roster_scene.h"
#include "content/dev/tool_scenes.h"
#include "content/fighters/fighter.h"
#include "content/menu/menu_scenes.h"
#include "content/results/result_scenes.h"
#include "content/startup/save_notice.h"
#include "content/startup/startup_scenes.h"
#include "content/tutorial/tutorial_scene.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "hub/team_hub.h"
#include "services/services.h"
#include "services/storage/temporary_folder.h"

namespace scrimo {

void DefineContent(World& world) {
    world.MakeCurrent();
    DefineStartupScenes(world);
    DefineMenuScenes(world);
    DefineGalleryScene(world);
    DefineRosterScene(world);
    DefineToolScenes(world);
    DefineFighters(world);
    DefineDeathMatchScenes(world);
    DefineVersusScenes(world);
    DefineArcadeScenes(world);
    DefineResultScenes(world);
    DefineTutorialScene(world);
    ProvideLocalHub(world);
}

void StartGame(World& world, const GameOptions& options) {
    TemporaryFolder::RemoveStale();
    InstallServices(
        world,
        {.dataFolder = options.dataFolder, .settingsFile = options.settingsFile, .opensLinks = options.opensLinks});
    for (const AssetNode& controls : TheServices().settings.controls) {
        world.Get<Input>().Bind(controls);
    }
    DefineContent(world);
    AddHouseAdCard();
    AddSaveNotice();
    if (!options.scene.empty()) {
        // Needs DefineContent to have run, or a right name would be refused too.
        if (!world.scenes.IsDefined(options.scene)) {
            throw std::runtime_error(fmt::format("There is no scene named '{}'", options.scene));
        }
        // The start-up still runs first: Init is loaded below either way, and this only changes
        // where it leads.
        world.Get<FirstScene>().name = options.scene;
    }
    world.scenes.Load("Init");
}

} // namespace scrimo
