/*
 * Builds the DevRoster scene, a sparring match that never ends, in front of a line-up of all
 * heroes. A press on a portrait stores the name in RosterChoice, which belongs to the world, and
 * loads the scene again; Sparring::Begin then reads the name and brings in that hero. Begin also
 * gives the hero an extra caster, the arm, through which the throw buttons fire by way of
 * Sparring::Throw. Until Begin has run the arm is empty, so the methods that use it test it first.
 */
#include "content/dev/roster_scene.h"

#include "content/battle/battle_set.h"
#include "content/kit/kit.h"
#include "content/skills/projectiles.h"
#include "content/stages/stages.h"
#include "core/tables/character_lookup.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/model_renderer.h"
#include "fighters/mana_controller.h"
#include "fighters/names.h"
#include "skills/casters/projectile_casters.h"

namespace scrimo {
namespace {

// Serves for defining the scene and for loading it again, so the two cannot differ.
constexpr char sceneName[] = "DevRoster";

/// Outlasts the scene, which is loaded afresh for each hero.
struct RosterChoice {
    // The hero shown until a portrait is pressed.
    std::string hero = "Pelorin";
};

/// A battle without an end: whoever falls comes back.
class Sparring final : public DeathMatchGameLogic {
public:
    // Launches the given projectile from the arm with the partner as the target. A press does
    // nothing before Begin has made the arm, or while the hero is sick. Target and template have
    // to be set before SpawnAt, which takes no projectile of its own.
    void Throw(const Template& projectile) {
        if (arm && !arm->playerControl->isSick()) {
            arm->playerControl->lastLookatTarget = partner->hitObject;
            arm->projectileTemplate = projectile;
            arm->SpawnAt(arm->Object());
        }
    }

    // Refills the mana late in the frame, after skills have had their chance to spend it. Only the
    // hero is served, not the partner.
    void OnLateFrame() override {
        if (arm) {
            ManaController& mana = *arm->playerControl->manaController;
            mana.curMp = mana.maxMp;
        }
    }

private:
    Routine Begin() override {
        const std::string& chosen = PerWorld<RosterChoice>().hero;
        // Never the hero's twin, who would be hard to tell from the hero.
        const std::string sparringPartner = chosen == "Korvu" ? "Torvak" : "Korvu";
        PlayerControl& hero = Enter({.player = slots::player1, .characterName = chosen, .team = 0}, {-2, 0, -1.5f}, 1);
        // The partner takes the AI slot, but nothing here gives it a brain, so it just stands
        // there.
        partner = Enter({.player = slots::ai, .characterName = sparringPartner, .team = 1}, {2, 0, -1.5f}, 1);
        hero.DoSetFacingDirection(axis::right);
        partner->DoSetFacingDirection(axis::left);
        // A child of the hero, one unit up and 0.8 ahead, so it turns along and shots leave from
        // in front of the body.
        arm = hero.Object().AddChild("Arm").Add<SpawnProjectile>();
        arm->playerControl = hero;
        arm->Object().SetLocalPosition({0, 1, 0.8f});
        co_await NextFrame();
        co_await HoldBeforeFight();
    }

    // Brings back whoever falls, hero or partner, at a random spawn point after the delay. The
    // base method is not called, and extra characters stay gone.
    void OnPlayerDespawnProcess(PlayerControl& despawnPlayer) override {
        if (!IsExtraChar(despawnPlayer)) {
            Start(DelayRespawnPlayer(despawnPlayer, RandomSpawnPoint(), respawnDelay));
        }
    }

    Handle<SpawnProjectile> arm;
    Handle<PlayerControl> partner;
};

/// In two staggered rows, so that every figure is in the picture from 4:3 on.
void LineUp(SceneObject& lineUp) {
    constexpr float spacing = 0.9f;
    constexpr float backRow = stageHalfDepth - 0.3f;
    constexpr float frontRow = backRow - 0.9f;
    const auto& heroes = CharacterLookup::Instance().listCharacterTemplate;
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        const std::string figure = "fighters/" + heroes[index].name;
        // Centres the row on x = -0.3. With nine heroes the first stands at (0 - 4) * 0.9 - 0.3 =
        // -3.9 and the last at 3.3. Both numbers become floats before the subtraction, since an
        // unsigned difference would wrap round for the left half.
        const float x = (static_cast<float>(index) - static_cast<float>(heroes.size() - 1) / 2) * spacing - 0.3f;
        SceneObject& stand = lineUp.AddChild(figure);
        stand.SetLocalPlacement({x, 0, index % 2 == 0 ? backRow : frontRow}, Yaw(150));
        AddModel(stand, figure);
        // The stand is a bare model without the parts of a fighter, so the behaviours tied to the
        // animations are left out.
        stand.Add<Animator>().Load(figure, Animator::Behaviours::Skip);
        stand.Add<BlobShadow>();
    }
}

void AddHeroButtons(SceneObject& hud, SceneExit& exit) {
    SceneObject& row = kit::Row(hud, "Heroes", place::At(anchor::top, {0, -104}, {1200, 64}), 4).Object();
    for (const CharacterModel& hero : CharacterLookup::Instance().listCharacterTemplate) {
        // Chosen once while building, which is enough because each press loads the scene again.
        const auto tone = hero.name == PerWorld<RosterChoice>().hero ? kit::Tone::Gold : kit::Tone::Night;
        SceneObject& button = AddElement(row, hero.name, place::Sized(64, 64));
        kit::Framed(button, "Portrait", place::Fill(), hero.potrait, tone);
        kit::MakePressable(button).onClick.Bind(exit, [&exit, name = hero.name] {
            // The choice must be stored before leaving, since the next scene reads it. Pressing
            // the current hero's portrait simply starts the match afresh.
            PerWorld<RosterChoice>().hero = name;
            exit.GoTo(sceneName);
        });
    }
}

void AddThrowButtons(SceneObject& hud, Sparring& sparring) {
    SceneObject& row = kit::Row(hud, "Throws", place::At(anchor::bottom, {-60, 44}, {520, 64}), 8).Object();
    // These pairs last no longer than the loop, so each handler keeps its own copy of the
    // template.
    for (const auto& [caption, projectile] : {std::pair{"Ball", projectiles::EnergyBall()},
                                              {"Homing", projectiles::HomingBall()},
                                              {"Star", projectiles::Shuriken()}}) {
        kit::PushButton(row, caption, place::Sized(140, 64), {.caption = caption, .icon = {}})
            .button.onClick.Bind(sparring, [&sparring, thrown = projectile] { sparring.Throw(thrown); });
    }
}

void RosterScene(Scene& scene) {
    AddStage(scene, Stage::TrainingGarden);
    scene.Add("Line-up", LineUp);
    // It waits for a counter blow.
    Instantiate(projectiles::CannonBall(), {-5, 0.45f, 0});
    auto& sparring = scene.Add("Game Logic").Add<Sparring>();
    const BattleSet set = AddBattleSet(scene, sparring);
    AddHeroButtons(set.hud, set.exit);
    AddThrowButtons(set.hud, sparring);
}

} // namespace

void DefineRosterScene(World& world) { world.scenes.Define(sceneName, RosterScene); }

} // namespace scrimo
