/*
 * Builds the three scenes of a match between two owners and defines them under the names by which
 * other scenes reach them. VersusIntro fills a PvpIntro with the parts of the face-off screen and
 * lets its events choose the way on: to Pvp, to Arena, or to a dialog that leads back to Menu. The
 * two battle scenes differ in stage, items and logic class, and share AddVersusBattle for the
 * rest. In both, the logic component is made first, because the set, the owners' labels and the
 * result banner are all attached to it.
 */
#include "battle/hud/fighter_card.h"
#include "battle/intro/intros.h"
#include "battle/logic/pvp_game_logic.h"
#include "content/battle/battle_scenes.h"
#include "content/battle/face_off.h"
#include "content/battle/line_up.h"
#include "content/items/items.h"
#include "content/kit/kit.h"
#include "content/stages/stages.h"
#include "engine/time/tween.h"
#include "frontend/widgets/small_widgets.h"

namespace scrimo {
namespace {

using kit::Tone;

/// The owner's portrait, flag, name, level and rank.
std::tuple<Image&, Image&, Label&, Label&, Label&> FillPlate(SceneObject& plate) {
    // The order must match the std::tie calls in VersusIntro. The last three are all labels, so a
    // swap among them would still compile and would put, say, the rank in the level's place.
    const kit::TextLook detail = kit::text::small.Sized(24);
    return {kit::Framed(plate, "Portrait", place::At(anchor::left, {14, 3}, {96, 96}), {}, Tone::Night),
            kit::Picture(plate, "Flag", place::At(anchor::topRight, {-18, -18}, {60, 45})),
            kit::Text(plate, "", place::Top(50, {124, 14, 88, 0}), kit::text::heading.Left()),
            kit::Text(plate, "", place::At(anchor::bottomLeft, {124, 20}, {130, 34}), detail.Left()),
            kit::Text(plate, "", place::Bottom(34, {260, 0, 18, 20}), detail.Right().Colored(kit::gold))};
}

// The dialog stays hidden until the intro raises eventNoBattle. Its close button leads to the menu
// just as Back does, so that closing it cannot leave the player on an intro without a battle.
void AddWayBack(const FaceOff& faceOff, PvpIntro& intro) {
    const auto dialog = kit::Dialog(faceOff.screen, "No Battle", "No opponent", {600, 300});
    kit::Text(dialog.body, "One of the teams did not turn up.", place::Top(100), kit::text::onLight.Sized(28));
    const auto back =
        kit::PushButton(dialog.body, "Back", place::At(anchor::bottom, {}, {280, 80}), {"Back", "back", Tone::Gold});
    for (Button* button : {&back.button, &dialog.close}) {
        // Captures the exit itself and not faceOff, which is a local of VersusIntro and is gone by
        // the time of a click.
        button->onClick.Bind(faceOff.exit, [&exit = faceOff.exit] { exit.GoTo("Menu"); });
    }
    dialog.object.SetActive(false);
    intro.eventNoBattle.Bind(dialog.object, [&object = dialog.object] { object.SetActive(true); });
}

void VersusIntro(Scene& scene) {
    const FaceOff faceOff = AddFaceOff(scene, "Get ready!");
    auto& intro = faceOff.screen.Add<PvpIntro>();
    intro.charNameToSprite = faceOff.pictures;
    std::tie(intro.portrait1, intro.flag1, intro.textName1, intro.textLevel1, intro.textRank1) =
        FillPlate(faceOff.left.plate);
    std::tie(intro.portrait2, intro.flag2, intro.textName2, intro.textLevel2, intro.textRank2) =
        FillPlate(faceOff.right.plate);
    intro.listImageTeam1 = faceOff.left.figures;
    intro.listImageTeam2 = faceOff.right.figures;
    intro.eventToPvpBattle.Bind(faceOff.exit, [&exit = faceOff.exit] { exit.GoTo("Pvp"); });
    intro.eventToArenaBattle.Bind(faceOff.exit, [&exit = faceOff.exit] { exit.GoTo("Arena"); });

    Slider& fuse = kit::Bar(faceOff.screen, "Fuse", place::At(anchor::bottom, {0, 36}, {520, 28}), Tone::Gold);
    // Takes its length from the intro's own introTime, so that the bar and the intro cannot drift
    // apart.
    fuse.Object().Add<TimerWithSlider>().interval = intro.introTime;
    AddWayBack(faceOff, intro);
}

/// The owners' flags and names, above the cards of their fighters.
void AddOwners(const BattleSet& set, PVPGameLogic& logic) {
    // The top margin of 46 keeps the row of owners free: the flags reach down to 8 + 31 = 39 and
    // the names to 7 + 34 = 41.
    PlaceAt(set.cards.Object(), place::Fill({12, 46, 12, 12}));
    const kit::TextLook look = kit::text::label.Sized(25);
    logic.flagPlayer1 = kit::Picture(set.hud, "Flag", place::At(anchor::topLeft, {12, -8}, {42, 31}));
    logic.flagPlayer2 = kit::Picture(set.hud, "Flag", place::At(anchor::topRight, {-12, -8}, {42, 31}));
    logic.textPlayerName1 = kit::Text(set.hud, "", place::At(anchor::topLeft, {62, -7}, {400, 34}), look.Left());
    logic.textPlayerName2 = kit::Text(set.hud, "", place::At(anchor::topRight, {-62, -7}, {400, 34}), look.Right());
}

void AddVersusBattle(Scene& scene, PVPGameLogic& logic, std::string resultScene) {
    logic.listDefaultPlayer = {DefaultPlayer(), ComputerFighter("Oskri", 0), ComputerFighter("Korvu", 1),
                               ComputerFighter("Taglo", 1)};
    const BattleSet set = AddMatchSet(scene, logic);
    logic.mobileControlCanvas = set.touchControls;
    AddOwners(set, logic);

    logic.eventEndGame.Bind(logic, &PVPGameLogic::SavePvpResult);
    // The league is looked up when the player leaves, not when the scene is built. The handler
    // outlives this function, so it owns the name of the result scene: with a league, Pvp goes on
    // to PvpResult and Arena to ArenaResult.
    AddResultBanner(set, logic).Bind(logic, [&logic, &exit = set.exit, resultScene = std::move(resultScene)] {
        // A battle that counts for no league has stored no result, and must not be paid an earlier one's.
        exit.GoTo(logic.leagueName.empty() ? "Menu" : resultScene);
    });
}

void Pvp(Scene& scene) {
    AddStage(scene, Stage::MoonlitTemple);
    AddVersusBattle(scene, scene.Add("Game Logic").Add<PVPGameLogic>(), "PvpResult");
}

void Arena(Scene& scene) {
    AddStage(scene, Stage::Forge);
    // Centre and size are those of the forge's pit, so this call has to change together with the
    // stage above.
    AddDeadFloor(scene, forgePitCentre, forgePitSize);
    PlaceItems(scene, items::GasCanister(), {{0, -2.8f}, {-9.5f, 2.8f}, {9.5f, 2.8f}});
    AddVersusBattle(scene, scene.Add("Game Logic").Add<ArenaGameLogic>(), "ArenaResult");
}

} // namespace

void DefineVersusScenes(World& world) {
    // GoTo finds scenes by these strings. VersusIntro leaves for "Pvp" and "Arena", so a new name
    // here has to be repeated there.
    world.scenes.Define("VersusIntro", VersusIntro);
    world.scenes.Define("Pvp", Pvp);
    world.scenes.Define("Arena", Arena);
}

} // namespace scrimo
