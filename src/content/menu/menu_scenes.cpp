#include "content/menu/menu_scenes.h"

#include "content/fighters/show_figure.h"
#include "content/menu/collection/chest_opening.h"
#include "content/menu/collection/collection.h"
#include "content/menu/menu_screens.h"
#include "content/stages/stages.h"
#include "content/startup/startup_scenes.h"
#include "core/profile/user_account_model.h"
#include "core/records/prefs.h"
#include "core/records/team_model.h"
#include "core/startup/startup_checks.h"
#include "core/tables/character_lookup.h"
#include "core/util/lookup.h"
#include "engine/audio/audio.h"
#include "frontend/router/ui_manager.h"

namespace scrimo {
namespace {

/// Stands the hero that the player last steered on the island; before any battle, the first that they own.
class IslandHero final : public AccountObserver {
    void Redraw(UserGameModel& profile) override {
        const auto team = prefs::GetRecord<TeamModel>(GlobalPrefKey::StrPlayerTeam);
        const CardModel* card =
            team && !team->listCharacter.empty() ? profile.GetCardById(team->listCharacter[0].characterName) : nullptr;
        if (!card || !card->IsOwnedHero()) {
            card = FindBy(profile.cards, &CardModel::IsOwnedHero, true);
        }
        // A stored card may spell its hero in another case than the figure's file does.
        const CharacterModel* model = card ? CharacterLookup::Instance().GetCharacterModel(card->cardId) : nullptr;
        if (!model || (figure && figure->name == model->name)) {
            return;
        }
        if (figure) {
            figure->Destroy();
        }
        figure = Object().AddChild(model->name, [](SceneObject& hero) {
            hero.SetLocalRotation(Yaw(125));
            AddShowFigure(hero, "fighters/" + hero.name);
        });
    }

    Handle<SceneObject> figure;
};

/// The back key can stop the chain that opens the first screen. This sends it again, so the menu is never left empty.
class OpeningKeeper final : public Component {
public:
    Handle<SceneObject> opening;

    void Open(SceneObject& chain) {
        opening = chain;
        chain.SetActive(true);
    }

    void OnStart() override {
        Every(checkSeconds, checkSeconds, [this] {
            if (!opening || !CommandManagerSingleton::Instance().IsIdle() || UIManager::Instance().IsAnyRouteShown()) {
                return;
            }
            opening->SetActive(false);
            opening->SetActive(true);
        });
    }

private:
    static constexpr float checkSeconds = 0.25f;
};

/// The router outlives the menu, and nothing of one visit may lead the back key astray in a battle or on the next
/// visit: least of all the path of a match whose fee has been paid.
class RouteReset final : public Component {
public:
    void OnEnable() override {
        if (UIManager* router = Router()) {
            router->Route("");
        }
    }

    void OnDisable() override {
        if (UIManager* router = Router()) {
            router->HistoryClear();
        }
    }

private:
    static UIManager* Router() {
        const GameManager* manager = GameManager::Existing();
        return manager && manager->uiManager ? &UIManager::Instance() : nullptr;
    }
};

SceneObject& AddViewpoint(Scene& scene, std::string name, Vec3 position, Vec3 target) {
    SceneObject& viewpoint = scene.Add(std::move(name));
    viewpoint.SetPosition(position);
    viewpoint.LookAt(target);
    viewpoint.Add<VirtualCamera>().blendSeconds = 0.45f;
    return viewpoint;
}

void AddIsland(Scene& scene, UIGameManager& places) {
    AddMenuIsland(scene);
    AddCameraRig(scene.Add("Camera"));
    // The hero stands a little left of the middle, between the mode buttons and the mode's panel.
    places.vCamLanding = AddViewpoint(scene, "vCamLanding", {0.5f, 2, -8}, {0.5f, 0.62f, 0});
    places.vCamCards = AddViewpoint(scene, "vCamCards", {0, 2.4f, -13}, {0, 2.2f, 0});
    places.vCamChests = AddViewpoint(scene, "vCamChests", {0, 3.2f, -9}, {0, 0.6f, 0});
    places.vCamCards->SetActive(false);
    places.vCamChests->SetActive(false);
    places.playMenuGroup = scene.Add("Hero").Add<IslandHero>().Object();
}

/// A new player goes by the starter hero and the default teams to the tutorial; everyone else to Play.
/// Returns the chain that opens Play.
Chain AddWelcome(const MenuFrame& menu) {
    SceneObject& object = menu.scene.Add("Welcome");
    auto& keeper = object.Add<OpeningKeeper>();
    auto& teams = object.Add<CheckAndCreateDefaultTeam>();

    SceneObject& toStarter = Chain(object).Route("/starter").OnActivation();
    Chain playChain(object);
    SceneObject& toPlay = ToLastPlayMode(playChain).Add<CheckPendingAdsCommand>().OnActivation();
    toStarter.SetActive(false);
    toPlay.SetActive(false);

    auto& starter = object.Add<CheckStarterHero>();
    starter.eventNoStarter.Bind(keeper, [&keeper, &toStarter] { keeper.Open(toStarter); });
    starter.eventAlreadyStarter.Bind(teams, &CheckAndCreateDefaultTeam::CheckPlayerTeam);
    starter.eventAlreadyStarter.Bind(keeper, [&keeper, &toPlay] { keeper.Open(toPlay); });

    // These are no chains, which the back key could stop with the player on a screen that has done its work.
    auto& tutorial = object.Add<CheckTutorialEverPlay>();
    tutorial.checkWhenStart = false;
    tutorial.eventNeverPlayTutorial.Bind([] { GameManager::Instance().LoadSceneWithTransition("Tutorial"); });
    tutorial.eventAlreadyPlayTutorial.Bind([] { GameManager::Instance().LoadSceneWithTransition("Menu"); });
    Event<>& starterDone = AddStarterChoice(menu);
    starterDone.Bind(teams, &CheckAndCreateDefaultTeam::CheckPlayerTeam);
    starterDone.Bind(tutorial, &CheckTutorialEverPlay::CheckAndLoadTutorial);

    object.Add<RouteReset>();
    return playChain;
}

void MenuScene(Scene& scene) {
    AddSceneBasics(scene);
    scene.Add("Music").Add<SceneMusic>("menu");
    const MenuFrame menu = AddMenuFrame(scene);
    AddIsland(scene, menu.places);
    AddPlayerBar(menu);
    AddOptions(menu);
    AddStaminaOffer(menu);
    AddProfileEditor(menu);
    const auto chestSlots = AddChestSlots(menu, AddPlayPage(menu));
    AddShopPage(menu);
    AddHeroesPage(menu);
    AddChestsPage(menu);
    AddChestOpenings(menu);
    ShopUI& arenaList = AddArenaList(menu.arenas.Page());
    Chain welcome = AddWelcome(menu);
    AddNews(menu, welcome, chestSlots, arenaList);
}

} // namespace

void DefineMenuScenes(World& world) {
    world.scenes.Define("Menu", MenuScene);
    world.scenes.Define("Team", TeamScene);
}

} // namespace scrimo
