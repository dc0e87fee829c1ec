/*
 * Builds a test arena around one fighter that can roam in depth as well as sideways. SandboxScene
 * makes the camera, the fighter and the rules first and bundles references to them in one Sandbox;
 * the gauges, readouts and exhibits take what they watch from there. The rules travel the other
 * way: AddEndings fills their handles with the end-of-game elements. Each exhibit is built at once
 * but stays switched off, and its checkbox later turns the whole group on or off.
 */
#include "battle/camera/camera_rigs.h"
#include "battle/hud/fighter_card.h"
#include "battle/hud/markers.h"
#include "battle/logic/game_logic_state.h"
#include "content/dev/sandbox_exhibits.h"
#include "content/dev/tool_scenes.h"
#include "content/effects/effect_kit.h"
#include "content/fighters/battle_time.h"
#include "content/fighters/fighter.h"
#include "content/items/items.h"
#include "content/kit/kit.h"
#include "content/stages/stages.h"
#include "content/startup/startup_scenes.h"
#include "core/startup/game_manager.h"
#include "devtools/experiments.h"
#include "devtools/readouts.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/touch_controls.h"
#include "fighters/damage/hit_boxes.h"
#include "fighters/effects/spawn_effects.h"
#include "fighters/input/simple_input.h"
#include "fighters/mana_controller.h"
#include "fighters/movement/limiters.h"
#include "fighters/names.h"
#include "fighters/pickups/pickup_controller.h"
#include "fighters/player_control.h"
#include "fighters/visuals/fighter_visuals.h"

namespace scrimo {
namespace {

using kit::Tone;

/// What only this fighter has: the patterns that cast its skills, and the glow and sparks that go with a jump.
void AddExtras(PlayerControl& fighter) {
    SceneObject& root = fighter.Object();
    auto& input = root.Add<SimpleInput>();
    input.playerControl = fighter;
    input.manaController = fighter.manaController;
    auto& patterns = root.Add<SpecialInputChecker>();
    patterns.playerControl = fighter;
    // The checker gets its characters only through this event, so both components have to exist on
    // the root before they can be joined.
    input.lastInputevent.Bind(patterns, &SpecialInputChecker::RecvInputChar);

    auto& glow = root.Add<SetRimBias>();
    glow.renderRoot = root;
    // Two keys, -0.5 at 0 and 1 at 1: the bias starts below zero and ends above it.
    glow.biasCurve = {{0, -0.5f}, {1, 1}};
    fighter.eventJump.Bind(glow, [&glow] { glow.TweenBias(0.5f); });
    auto& sparks = root.Add<SpecialFxSpawner>();
    sparks.specialFx = {.spawnTarget = root, .fxObject = OneShotEffect("kit/pickup"), .isCache = true};
    fighter.eventJump.Bind(sparks, &SpecialFxSpawner::Spawn);
}

// Runs the ordinary fighter template first, because each Require below expects a component that
// the template has added. The rest loosens that fighter: 2D control goes off together with the
// constraint component, and AddExtras comes last, when the control it wires up is in place.
void FreeFighter(SceneObject& root) {
    FighterTemplate("Pelorin")(root);
    auto& fighter = root.Require<PlayerControl>();
    fighter.is2DControl = false;
    fighter.attack = 12;
    fighter.hitObject->m_team = 0;
    root.Require<ForceRigidConstainToLF>().SetEnabled(false);
    // Only x and z are named, so the body can't tip over but can still turn about the upright
    // axis.
    root.Require<RigidBody>().frozenRotation = {.x = true, .z = true};
    root.FindChild("Figure")->Add<FaceToCamera>();

    auto& limits = root.Add<ContraintsPosition>();
    // The box is centred on the origin in x and z, while its height is lopsided, from 1 below zero
    // to 20 above. SandboxScene puts a second limit at the back, half a unit inside this one.
    limits.minimum = {-stageHalfWidth, -1, -stageHalfDepth};
    limits.maximum = {stageHalfWidth, 20, stageHalfDepth};
    SceneObject& feet = root.AddChild("Feet");
    feet.SetLayer(layers::onlyPlayerSensor);
    feet.Add<SphereCollider>(0.2f).isTrigger = true;
    feet.Add<PlayerUnderFeetAvoider>().selfPlayerControl = fighter;
    AddExtras(fighter);
}

/// A camera on the middle of the players, which widens while one of them is out of view.
Camera& AddFocusCamera(Scene& scene) {
    // Focus is the one point that everything here hangs on: the shot follows it and aims at it,
    // and the fitter measures against it. It finds the players by tag and not by reference, which
    // is why SandboxScene can build the camera before the fighter exists.
    SceneObject& focus = scene.Add("Focus");
    focus.Add<CenterOfPlayers>().playerTag = tags::player;
    SceneObject& vane = focus.AddChild("Vane");
    vane.SetLocalPosition({0, 2.6f, 0});
    AddModel(vane, "skills/dart");
    focus.Add<AutoCamLookAtMoveDir>().rotObject = vane;

    Camera& camera = AddCameraRig(scene.Add("Camera Rig"));
    SceneObject& object = scene.Add("Focus Camera");
    auto& shot = object.Add<VirtualCamera>();
    shot.follow = shot.lookAt = focus;
    // The camera stands 6 up and 16 back, and the offset below lifts the aim by one. That leaves a
    // drop of 5 over 16, a view tilted down by about 17 degrees.
    shot.followOffset = {0, 6, -16};
    shot.trackedObjectOffset = axis::up;
    auto& fitter = object.Add<FieldOfViewFitter>();
    // The fitter sits beside the virtual camera but acts on the rig's camera, so the rig has to be
    // made first. That same rig camera is what the function returns, for the overlays that need a
    // real Camera.
    fitter.camera = camera;
    fitter.target = focus;
    fitter.targetRadius = 4.5f;
    object.Add<TargetFovControl>().targetTag = tags::player;
    return camera;
}

void AddGauges(SceneObject& screen, const Sandbox& sandbox) {
    Slider& health = kit::Bar(screen, "Health", place::At(anchor::topLeft, {16, -16}, {260, 28}));
    auto& hp = health.Object().Add<PlayerHpHUD>();
    hp.slider = health;
    hp.hitObject = sandbox.fighter.hitObject;

    // A second view of the same health slider: the bar fills the mask, and clipping hides whatever
    // part of it is moved outside. The health bar covers 16 to 44 from the top, so a start at 48
    // leaves a gap of 4.
    SceneObject& mask = AddElement(screen, "Mask", place::At(anchor::topLeft, {16, -48}, {260, 12}));
    mask.Require<UiRect>().clipsChildren = true;
    auto& masked = mask.Add<MaskMoveSlider>();
    masked.mainSlider = health;
    masked.movingBar = kit::Shape(mask, "Bar", place::Fill(), kit::FillLook(Tone::Gold)).Rect();

    Image& arrow = kit::Icon(screen, "up", place::Sized(56, 56));
    arrow.Object().Add<Canvas>();
    auto& outside = arrow.Object().Add<OutscreenIcon>();
    outside.playerControl = sandbox.fighter;
    outside.arrowPivot = arrow.Object();
    outside.gameCamera = sandbox.camera;

    SceneObject& hand = kit::Icon(screen, "hand", place::Sized(44, 44)).Object();
    hand.Add<Canvas>();
    auto& hint = hand.Add<GrabHintOverlay>();
    hint.pickupController = sandbox.fighter.pickupController;
    hint.gameCamera = sandbox.camera;
}

void AddReadouts(SceneObject& screen, const Sandbox& sandbox) {
    // The five rows made below need 5 x 28 plus four gaps of 2, or 148 of the 160 units. A sixth
    // would need 178 and a taller column.
    SceneObject& column =
        kit::Column(screen, "Readouts", place::At(anchor::topLeft, {16, -70}, {420, 160}), 2).Object();
    // Makes one row and returns its empty value label, which the calling component then fills. The
    // caption names the row before it is moved into the text; swapping those two lines would leave
    // the row with a moved-from name.
    const auto readout = [&column](std::string caption) -> Label& {
        SceneObject& row = AddElement(column, caption, place::Sized(420, 28));
        kit::Text(row, std::move(caption), place::Left(110), kit::text::small.Left().Colored(kit::gold));
        return kit::Text(row, "", place::Fill({.left = 110}), kit::text::small.Left());
    };
    auto& mana = column.Add<ManaUI>();
    mana.manaController = sandbox.fighter.manaController;
    mana.text = readout("Mana");
    column.Add<DebugInput>().textLabel = readout("Axis");
    auto& sensor = column.Add<DebugColliderCheckHit>();
    sensor.checkHit = sandbox.fighter.attackCheckHit;
    sensor.text = readout("In reach");
    column.Add<DebugSkillResultMonitor>();

    PanelStyle disc = kit::WellLook(Tone::Night);
    disc.radius = infinity;
    auto& delta = column.Add<ShowDelta>();
    delta.touchPad =
        kit::Shape(screen, "Pad", place::At(anchor::bottomLeft, {24, 24}, {140, 140}), disc).Object().Add<TouchPad>();
    delta.textDelta = readout("Pad");
    delta.textSize = readout("Pad size");
}

// Hands the rules the three elements they show at the end of a game. All start inactive, and the
// rules hold the handles through which they can be switched on.
void AddEndings(SceneObject& screen, GameLogicState& rules) {
    rules.darkscreen = kit::Shape(screen, "Dark Screen", place::Fill(), {.top = kit::ink});
    rules.darkscreen->color.a = 0.8f;
    rules.gameOver =
        kit::Text(screen, "GAME OVER", place::Sized(700, 110), kit::text::title.Colored(kit::coral)).Object();
    rules.stageClear =
        kit::Text(screen, "STAGE CLEAR", place::Sized(700, 110), kit::text::title.Colored(kit::gold)).Object();
    for (SceneObject* ending : {&rules.darkscreen->Object(), rules.gameOver.Get(), rules.stageClear.Get()}) {
        ending->SetActive(false);
    }
}

void AddExhibits(Scene& scene, SceneObject& screen, const Sandbox& sandbox) {
    Stack& list = kit::Column(screen, "Exhibits", place::Right(220, Margins::All(12)), 0);
    list.alignment = anchor::top;
    for (const Exhibit& exhibit : Exhibits()) {
        SceneObject& group = scene.Add(exhibit.name);
        // Switched off before it is filled, so that nothing the builder adds runs under an active
        // group, not even for a moment. The checkbox reports changes only, so group and box have
        // to start out agreeing: inactive and unticked.
        group.SetActive(false);
        exhibit.build(group, sandbox);
        kit::CheckBox(list.Object(), exhibit.name, place::Sized(220, 64), exhibit.name)
            .onValueChanged.Bind(group, &SceneObject::SetActive);
    }
}

} // namespace

void SandboxScene(Scene& scene) {
    AddSceneBasics(scene);
    AddStage(scene, Stage::TrainingGarden);
    SceneObject& director = scene.Add("Director");
    Camera& camera = AddFocusCamera(scene);
    // Members are initialised in the order written, so the fighter is made before the rules are
    // added to the director. The struct itself ends with this function, while the objects it
    // refers to belong to the scene: an exhibit that needs them later has to keep those, not a
    // reference to the struct.
    const Sandbox sandbox{.fighter = scene.Add(slots::player1, FreeFighter).Require<PlayerControl>(),
                          .camera = camera,
                          .rules = director.Add<GameLogicState>()};
    AddBattleTime(director, &camera.Object());
    director.Add<TargetFramerate>();
    director.Add<SceneMusic>("battle");
    director.Add<TestPickupSpawnerShortcut>().listPickup = {items::Crate(), items::Melon(), items::Banana(),
                                                            items::GasCanister()};
    scene.Add("Back Limit", [](SceneObject& limit) {
        // With a half depth of 6, say, the limiter would stand at 5.5, and the fighter's own
        // position limits would end at 6.
        limit.SetLocalPosition({0, 0, stageHalfDepth - 0.5f});
        limit.Add<PlayerZBackLimiter>();
    });

    SceneObject& screen = kit::AddScreen(scene, "Sandbox");
    screen.Require<Canvas>().takesFocus = false;
    AddGauges(screen, sandbox);
    AddReadouts(screen, sandbox);
    kit::Text(screen, "F8 drops an item.   Guard, sideways, light or heavy: a skill.",
              place::Bottom(30, {.bottom = 12}), kit::text::small);
    AddExhibits(scene, screen, sandbox);
    AddEndings(screen, sandbox.rules);
}

} // namespace scrimo
