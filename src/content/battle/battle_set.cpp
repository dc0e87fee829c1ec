/*
 * Assembles what the battle scenes share and ties it to the logic's events. AddBattleSet lays out
 * the rest zone, spawn points, HUD and cameras, and returns references to them in a BattleSet.
 * AddMatchSet calls it and adds the computer's brains, the opening calls and the handling of the
 * end. AddResultBanner needs a finished set, and hands back an event on which the scene hangs its
 * next step. Much is switched off by eventEndGame and on again by eventPlayerRespawn, so that a
 * match can go on after its end.
 */
#include "content/battle/battle_set.h"

#include "battle/hud/banners.h"
#include "content/ai/brains.h"
#include "content/battle/controls_help.h"
#include "content/battle/layers.h"
#include "content/battle/touch_controls.h"
#include "content/effects/effect_kit.h"
#include "content/fighters/battle_time.h"
#include "content/items/items.h"
#include "content/kit/kit.h"
#include "content/stages/stages.h"
#include "content/startup/startup_scenes.h"
#include "core/startup/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera/virtual_camera.h"
#include "fighters/names.h"
#include "fighters/player_control.h"
#include "fighters/rest_zone.h"

namespace scrimo {
namespace {

/// The close shot of the first player's every third skill. It is switched on for the length of the shot.
VirtualCamera& AddSpecialCamera(Scene& scene) {
    SceneObject& object = scene.Add("Special Camera");
    object.SetActive(false);
    auto& shot = object.Add<VirtualCamera>();
    shot.priority = 20;
    shot.followOffset = {0, 1.6f, -9};
    shot.blendSeconds = 0.15f;
    shot.damping = 0.05f;
    return shot;
}

CameraGroupInterface& AddCameras(Scene& scene, BaseGameLogic& logic) {
    SceneObject& wide = scene.Add("Battle Camera");
    VirtualCamera& shot = AddStageCamera(wide);
    shot.blendSeconds = 0.35f;

    auto& group = wide.Add<CameraGroupInterface>();
    group.cineTargetGroup = shot.group;
    // The fighters do not exist while the scene is built, so the group is filled when the logic
    // reports them. Later respawns and falls gather the targets anew.
    logic.eventInitPlayerDone.Bind(group, &CameraGroupInterface::AddPlayerToCameraGroup);
    logic.eventPlayerRespawn.Bind(group, &CameraGroupInterface::ReCreateTarget);
    logic.eventPlayerResetPosFromFall.Bind(group, &CameraGroupInterface::ReCreateTarget);

    SceneObject& rig = scene.Add("Camera Rig");
    // The rig starts where the wide camera stands, so the first picture does not have to travel
    // there.
    rig.SetLocalPlacement(wide.Position(), wide.Rotation());
    WitchTime& time = AddBattleTime(logic.Object(), &AddCameraRig(rig).Object(), &AddSpecialCamera(scene));
    // The curve is read from the group when its cameras are ready, not now, while the scene is
    // still being built.
    group.EventCameraInited.Bind(time, [&time, &group] { time.InitEvent(group.playerCurveFollow); });
    return group;
}

/// A ledge far behind the camera, where fighters stand until they are brought back.
void RestingPlace(SceneObject& zone) {
    zone.SetLocalPosition({0, 40, -120});
    zone.Add<RestZone>();
    SceneObject& ledge = zone.AddChild("Ledge");
    // The ledge is 4 thick, so its top lies at -2 + 4 / 2 = 0, level with the zone's own position.
    ledge.SetLocalPosition({0, -2, 0});
    ledge.Add<BoxCollider>().size = {80, 4, 80};
}

void DressBanner(Label& words, std::string_view sound, bool isVictory) {
    SceneObject& object = words.Object();
    object.Add<kit::PopIn>().from = 0.2f;
    object.Add<SoundEmitter>(std::string(sound));
    // The sign mirrors both place and tilt: -1 puts an icon at -350 turned by 12 degrees, and 1
    // puts it at 350 turned by -12.
    for (const float side : {-1.0f, 1.0f}) {
        kit::Icon(object, isVictory ? "trophy" : "skull", place::At(anchor::center, {side * 350, 0}, {104, 104}))
            .Object()
            .SetLocalRotation(Euler(0, 0, side * -12));
    }
}

void ShowerWinners(const DeathMatchGameLogic& logic) {
    for (const DeathMatchPlayerModel& record : logic.listDeathMatchPlayer) {
        // A winner may have no fighter left, or one that is resting far behind the camera, where
        // confetti would be lost.
        if (record.isWin && record.playerControl && !record.playerControl->isWaitingInRestZone) {
            PlayEffect(OneShotEffect("kit/confetti", {.scale = 0.8f}), record.playerControl->Position());
        }
    }
}

/// The buttons are there while the first player has a fighter in the fight or on its way back: not for someone who
/// can only watch the others finish, and back with the team after a continue.
void ShowButtonsWhileSteered(const BattleSet& set, DeathMatchGameLogic& logic) {
    const auto refresh = [set, &logic] {
        // One standing fighter of the first player is enough, so losing one of a team does not
        // take the buttons away.
        const bool isSteered = std::ranges::any_of(logic.listDeathMatchPlayer, [](const DeathMatchPlayerModel& record) {
            return record.player == slots::player1 && record.IsStanding();
        });
        set.touchControls.SetActive(isSteered && !logic.isGameEnd);
    };
    logic.eventPlayerRespawn.Bind(set.touchControls, refresh);
    // This event passes the fighter along, which refresh has no use for, hence the wrapper.
    logic.eventPlayerDespawn.Bind(set.touchControls, [refresh](PlayerControl& /*fighter*/) { refresh(); });
}

} // namespace

void SceneExit::GoTo(const std::string& sceneName) {
    // The flag is set before the load is asked for, so a second call during the transition does
    // nothing, even if it names another scene.
    if (!std::exchange(isTaken, true)) {
        GameManager::Instance().LoadSceneWithTransition(sceneName);
    }
}

BattleSet AddBattleSet(Scene& scene, BaseGameLogic& logic) {
    logic.restzone = scene.Add("Rest Zone", RestingPlace);
    // The order matters: the first three are the left side, the last three the right. The tutorial
    // takes the front one for its fighter.
    logic.listSpawnpoint = {{-3.5f, 0, 0}, {-6, 0, 1.8f}, {-6.5f, 0, -1.8f},
                            {3.5f, 0, 0},  {6, 0, 1.8f},  {6.5f, 0, -1.8f}};
    AddResetFloor(scene, {0, -9, 0}, {200, 6, 200});
    AddSceneBasics(scene);
    logic.Object().Add<SceneMusic>("battle");

    SceneObject& hud = kit::AddScreen(scene, "HUD", layers::hud);
    hud.Require<Canvas>().takesFocus = false;
    // The members are references, so a copy of the set still means the same objects. That is why
    // handlers that outlive this function may capture it by value.
    const BattleSet set{.hud = hud,
                        .cards = AddFighterHud(hud, logic),
                        .touchControls = AddTouchControls(hud, logic),
                        .announcer = AddAnnouncer(hud),
                        .cameraGroup = AddCameras(scene, logic),
                        .leave = AddLeaveBattle(scene, hud),
                        .exit = logic.Object().Add<SceneExit>()};
    // The help is for whoever steers by hand, so it comes and goes with the buttons.
    AddControlsHelp(scene, set.touchControls, *set.leave.question);
    set.leave.eventLeave.Bind(set.exit, [&exit = set.exit] { exit.GoTo("Menu"); });
    return set;
}

BattleSet AddMatchSet(Scene& scene, DeathMatchGameLogic& logic) {
    const BattleSet set = AddBattleSet(scene, logic);
    // The plain fallback is set first; the next call hands over HeroBrain itself, as a function
    // from a hero's name to a brain.
    logic.aicpu = FallbackBrain();
    logic.SetAICPUs(HeroBrain);
    logic.eventExtraPlayerAdd.Bind(set.cameraGroup, &CameraGroupInterface::ReCreateTarget);

    // The call waits for the screen that covered the load to fade, so that it is seen as it springs up; the fight
    // still begins on time.
    constexpr float loadScreenFade = 0.35f;
    // The waits add up to the hold: READY comes at 0.35 seconds, and FIGHT! after holdBeforeFight
    // - 0.35 more, just as control is given. The second call is scheduled after Say, which would
    // otherwise cancel it.
    logic.eventInitPlayerDone.Bind(set.announcer, [&announcer = set.announcer] {
        announcer.After(loadScreenFade, [&announcer] {
            announcer.Say("READY", "sfx_countdown");
            announcer.After(BaseGameLogic::holdBeforeFight - loadScreenFade,
                            [&announcer] { announcer.Say("FIGHT!", "sfx_fight"); });
        });
    });
    logic.eventEndGame.Bind(logic, &DeathMatchGameLogic::WinDance);
    logic.eventEndGame.Bind(set.hud, [set, &logic] {
        set.touchControls.SetActive(false);
        ShowerWinners(logic);
    });
    // Once it is decided, nobody can walk away from the reward.
    logic.eventEndGame.Bind(set.hud, [set] {
        set.leave.Object().SetActive(false);
        // The question may be open at the moment the match is decided, so it is closed along with
        // its button.
        set.leave.question->SetActive(false);
    });
    // After a continue the way out returns, but the question stays closed until it is asked for.
    logic.eventPlayerRespawn.Bind(set.hud, [set, &logic] { set.leave.Object().SetActive(!logic.isGameEnd); });
    ShowButtonsWhileSteered(set, logic);
    return set;
}

void PlaceItems(Scene& scene, const Template& item, std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) {
        // The second number of a point is depth, so it goes to z, and the height is 0.
        scene.Add(item).SetLocalPosition({point.x, 0, point.y});
    }
}

Event<>& AddResultBanner(const BattleSet& set, DeathMatchGameLogic& logic) {
    // The band reaches 10 beyond the screen on both sides, which hides its side edges of 4 and
    // leaves gold lines only above and below.
    const PanelStyle band{
        .top = kit::ink.WithAlpha(0.8f), .bottom = kit::night.WithAlpha(0.8f), .edge = 4, .edgeColor = kit::gold};
    SceneObject& banner = kit::Shape(set.hud, "Result Banner", place::Top(140, {-10, 128, -10, 0}), band).Object();
    auto& result = banner.Add<ArcadeMatchResult>();
    result.deathmatchLogic = logic;
    result.showTime = 3.5f;
    result.isWaitForInput = false;

    const kit::TextLook look = kit::text::title.Sized(104);
    result.winText = kit::Text(banner, "VICTORY!", place::Sized(580, 130), look.Colored(kit::gold));
    result.loseText = kit::Text(banner, "DEFEAT", place::Sized(580, 130), look.Colored(kit::coral));
    DressBanner(*result.winText, "sfx_victory", true);
    DressBanner(*result.loseText, "sfx_defeat", false);
    // The two texts lie in the same place, so neither may be on before the result is known.
    result.winText->Object().SetActive(false);
    result.loseText->Object().SetActive(false);

    banner.SetActive(false);
    logic.eventEndGame.Bind(banner, [&banner] { banner.SetActive(true); });
    // The hiding is bound before the event is returned, so a scene's own step, such as opening an
    // offer, is added after it.
    result.eventResultDone.Bind(banner, [&banner] { banner.SetActive(false); });
    return result.eventResultDone;
}

} // namespace scrimo
