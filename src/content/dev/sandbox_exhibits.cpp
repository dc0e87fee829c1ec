/*
 * Holds the exhibits of the sandbox: a table of names and build functions, each of which fills one
 * group object with components to try out. A build function takes what it needs of the running
 * scene, such as the fighter, the camera or the rules, from the Sandbox it is given. Those that
 * need nothing leave the parameter unnamed, because all must fit the same function type. Nothing
 * is built until a caller of Exhibits() runs an entry, and no exhibit depends on another.
 */
#include "content/dev/sandbox_exhibits.h"

#include "battle/items/enemy_spawner.h"
#include "battle/logic/base_game_logic.h"
#include "battle/logic/game_logic_state.h"
#include "battle/scenery/decorations.h"
#include "content/ai/brains.h"
#include "content/fighters/fighter.h"
#include "content/kit/kit.h"
#include "core/tables/retired_tables.h"
#include "core/util/resource_loader.h"
#include "core/util/scene_helpers.h"
#include "devtools/experiments.h"
#include "devtools/readouts.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/model_renderer.h"
#include "engine/time/clocks.h"
#include "engine/time/tween.h"
#include "fighters/names.h"
#include "fighters/player_control.h"
#include "fighters/time/witch_time.h"
#include "frontend/widgets/abstract_widget.h"
#include "online/cloud_agent.h"

namespace scrimo {
namespace {

// Names the object after the part of the path behind the first slash: "props/ball" gives "ball".
// Without a slash, find returns npos, adding one wraps to 0, and the whole name is kept.
ModelRenderer& AddProp(SceneObject& group, std::string_view model, Vec3 position) {
    SceneObject& prop = group.AddChild(std::string(model.substr(model.find('/') + 1)));
    prop.SetLocalPosition(position);
    return AddModel(prop, model);
}

// Returns the renderer, from which callers reach both the material and the object.
ModelRenderer& AddStripedBall(SceneObject& group, Vec3 position) {
    ModelRenderer& ball = AddProp(group, "props/ball", position);
    ball.material.texture = "art/textures/stripes.svg";
    return ball;
}

// A ball that physics can move. The callers below put it at a height of 0.3, a little more than
// its radius of 0.22, so it starts just clear of a floor at height 0.
RigidBody& AddLooseBall(SceneObject& group, Vec3 position) {
    SceneObject& ball = AddStripedBall(group, position).Object();
    ball.Add<SphereCollider>(0.22f);
    return ball.Add<RigidBody>();
}

Template Enemy(const std::string& hero) {
    return {"Enemy " + hero, [hero](SceneObject& root) {
                // The fighter's own template runs first, because it brings the components that the
                // Require calls below look up. The name is captured by copy, since the template is
                // used long after this function has returned.
                FighterTemplate(hero)(root);
                root.tag = tags::ai;
                root.Require<HitAbleObject>().m_team = 1;
                root.Require<PlayerControl>().attack = 8;
                BaseGameLogic::AddAICpu(root, FallbackBrain());
            }};
}

void Enemies(SceneObject& group, const Sandbox& sandbox) {
    auto& spawner = group.Add<EnemySpawner>();
    spawner.listEnemyTemplate = {Enemy("Korvu"), Enemy("Taglo")};
    spawner.listSpawnPos = {{5, 0, 1}, {6, 0, -1.5f}};
    spawner.spawnOnStart = true;
    // Links the spawner to the rules by an event, so the spawner needs to know nothing about
    // stages.
    spawner.eventAllEnemyDie.Bind(sandbox.rules, &GameLogicState::DoStageClear);
}

void Forces(SceneObject& group, const Sandbox& /*sandbox*/) {
    auto& pushes = group.Add<TestForcemode>();
    pushes.normalObject = AddLooseBall(group, {-4, 0.3f, -2});
    pushes.impulseObject = AddLooseBall(group, {-3, 0.3f, -2});
    pushes.impulseObject->Object().Add<TestBreakWhenForceOver>().rigid = pushes.impulseObject;

    auto& ghosts = group.Add<TestEnterTriggerWithIgnoreCollidsion>();
    // Uses the colliders of the two balls made above, so this part has to stay behind them. Get
    // finds the SphereCollider through its base class.
    ghosts.collider1 = pushes.normalObject->Get<Collider>();
    ghosts.collider2 = pushes.impulseObject->Get<Collider>();

    group.Add<TestAngularVelocity>().rigid = AddLooseBall(group, {-2, 0.3f, 2});

    SceneObject& tossed = AddLooseBall(group, {2, 0.3f, 2}).Object();
    // The right side of an assignment is evaluated first, so the clock is on the object before the
    // component that uses it.
    tossed.Add<TestRigidTimeScale>().clock = tossed.Add<LocalClock>();
    tossed.Add<DebugRigid>();
}

// The fighter and the camera are wired in while building, so both must exist before this exhibit
// is run.
void Probes(SceneObject& group, const Sandbox& sandbox) {
    group.Add<TestOverlape>();
    group.Add<TestGuardColor>();
    group.Add<TestDrawMoveDir>().playerControl = sandbox.fighter;

    SceneObject& watcher = AddProp(group, "props/dummy", {3, 0, 3}).Object();
    watcher.Add<TestRotateToward>().target = sandbox.fighter.Object();
    watcher.Add<TestCrossCameraAxis>().targetCamera = sandbox.camera;
    watcher.Add<TestRendererSortingLayer>().sortOrder = 1;

    SceneObject& ball = AddLooseBall(group, {1, 0.3f, -2}).Object();
    ball.Add<DebugColliderBound>();
    ball.Add<OnGroundCheckbox>().playerControl = sandbox.fighter;
}

/// Balls on a mount that swells and shrinks: one follows it, and two keep their size.
void AddScaleShow(SceneObject& group) {
    SceneObject& mount = group.AddChild("Mount");
    mount.SetLocalPosition({-4, 2, 2});
    // Grows the mount to double size within a second and shrinks it again, without end. The places
    // of the balls scale too: the one at x = -0.5 moves out to -1 from the mount, even if it keeps
    // its own size.
    TweenScale(mount, Vec3(2), 1, {.ease = Ease::InOutSine, .plays = TweenOptions::forever, .isPingPong = true});
    AddStripedBall(mount, {-0.5f, 0, 0}).Object().Add<ConstainScale>();
    AddStripedBall(mount, {0, 0, 0}).Object().Add<ConstainLayer>();
    AddStripedBall(mount, {0.5f, 0, 0}).Object().Add<ResumeScale>();
}

void AddTextureShow(SceneObject& group, const Sandbox& sandbox) {
    ModelRenderer& scrolling = AddStripedBall(group, {-1, 2.4f, 2});
    scrolling.Object().Add<TextureOffsetSpeed>().selfRenderer = scrolling;

    SceneObject& tiled = AddStripedBall(group, {0.5f, 2.4f, 2}).Object();
    // The stretch comes first, so AutoTile meets the ball in its final shape.
    tiled.SetLocalScale({3, 1, 1});
    tiled.Add<AutoTile>();

    // Its stripes grow finer as the fighter walks away.
    ModelRenderer& gauge = AddStripedBall(group, {2, 2.4f, 2});
    auto& stretch = gauge.Object().Add<TileWhenStretch>();
    stretch.selfRenderer = gauge;
    // Watches the distance from the ball to the fighter and passes it on through an event. The two
    // components know nothing of each other; this binding alone joins them.
    auto& distance = gauge.Object().Add<DistanceChangDetection>();
    distance.p1 = gauge.Object();
    distance.p2 = sandbox.fighter.Object();
    distance.onValueChange.Bind(stretch, &TileWhenStretch::SetStrech);

    AddStripedBall(group, {3.5f, 2.4f, 2}).Object().Add<FlatToCamera>();
}

void Scenery(SceneObject& group, const Sandbox& sandbox) {
    AddScaleShow(group);
    AddTextureShow(group, sandbox);

    SceneObject& light = group.AddChild("Light");
    light.SetLocalPosition({5, 2.4f, 2});
    light.Add<LensFlare>();
    light.Add<FlareBlink>();

    for (const float x : {-2.0f, -1.0f, 0.0f}) {
        SceneObject& hopper = group.AddChild("Hopper");
        hopper.SetLocalPosition({x, 0, 3});
        // The model hangs on a child, so an animation that moves Body leaves the hopper's own
        // place alone.
        AddModel(hopper.AddChild("Body"), "items/melon");
        hopper.Add<TestState>().animator = hopper.Add<Animator>().Load("dev/hopper");
        // Comes last, when the animator is there and loaded.
        hopper.Add<RandomAnimationNormalizeTime>();
    }

    // The music follows the group: enabling it changes to the menu's playlist, disabling it to the
    // battle's.
    auto& music = group.Add<ChangePlaylist>();
    auto& shown = group.Add<OnEnableEvent>();
    shown.eventOnEnable.Bind(music, [&music] { music.Change("menu"); });
    shown.eventOnDisable.Bind(music, [&music] { music.Change("battle"); });
}

/// Shows its text for a moment, again and again.
class Toast final : public WSM::AbstractWidget {
public:
    // Has to be set before InitModel, since InitModelProcess writes into it.
    Handle<Label> label;

    // The cast throws unless the model holds exactly a std::string. A bare literal would be stored
    // as a const char*, which is why Widget wraps its text in std::string.
    void InitModelProcess(const std::any& text) override { label->SetText(std::any_cast<std::string>(text)); }

    // The states form a ring. INIT passes straight on to ENTER; ENTER and EXIT each wait until
    // their animation has played, and UPDATE waits likewise before it calls Close. READY_TO_DIE
    // enters again instead of ending, which brings the toast round once more.
    void StateInitUpdate() override { ChangeState(WSM::WidgetState::ENTER); }
    void StateEnterUpdate() override { ThenGoTo(WSM::WidgetState::UPDATE); }
    void StateUpdateUpdate() override {
        if (HasPlayed()) {
            Close();
        }
    }
    void StateExitUpdate() override { ThenGoTo(WSM::WidgetState::READY_TO_DIE); }
    void StateReady2DieUpdate() override { ReEnter(); }

private:
    // One full pass of the current animation counts as 1. A frame seldom lands exactly there, so
    // the test is for at least 1.
    bool HasPlayed() const { return widgetAnimator->CurrentState().normalizedTime >= 1; }
    // Called again and again while a state lasts, and does nothing until its animation is through.
    void ThenGoTo(WSM::WidgetState next) {
        if (HasPlayed()) {
            ChangeState(next);
        }
    }
};

void Widget(SceneObject& group, const Sandbox& /*sandbox*/) {
    SceneObject& screen = AddCanvas(group.AddChild("Toast Screen"), 1).Object();
    SceneObject& object = AddElement(screen, "Toast", place::At(anchor::top, {0, -120}, {420, 76}));
    auto& toast = object.Add<Toast>();
    SceneObject& face = kit::Shape(object, "Face", place::Fill(), kit::PanelLook(kit::Tone::Mint)).Object();
    // The left margin of 80 clears the icon, which starts at 14 and is 56 wide, so it ends at 70.
    toast.label = kit::Text(face, "", place::Fill({80, 8, 8, 8}));
    kit::Picture(face, "Icon", place::At(anchor::left, {14, 2}, {56, 56}),
                 ResourceLoader::LoadTexture("icons/lantern"));
    toast.InitModel(std::string("Played by an animator"));

    object.Add<Animator>().Load("dev/toast");
    auto& control = object.Add<WSM::WidgetStateControl>();
    control.mEvent = object.Add<SampleAnimatorEventHandler>();
    control.widget = toast;
}

/// The first two report themselves as errors, which is all that they are still for.
void Retired(SceneObject& group, const Sandbox& /*sandbox*/) {
    group.Add<AutoAddWitchTimeEvent>();
    group.Add<LittleSlowLocalClockOnStart>();
    group.Add<PelorinArcadeStageLookup>().listStageInterface = {{"Garden", {"Korvu"}}};
    group.Add<DummyForCollab>();
    group.Add<RefferenceTransform>();
    group.Add<ResourceLoader>();
    auto& handlers = group.Add<TestEvent>();
    // There is no button for these handlers, so enabling the group is what calls them, once with
    // their own object and once with the number 1.
    group.Add<OnEnableEvent>().eventOnEnable.Bind(handlers, [&handlers] {
        handlers.SomeEventWithTransform(handlers.Object());
        handlers.SomeEventWithInt(1);
    });
}

/// It talks to the development server of the settings.
void Agent(SceneObject& group, const Sandbox& /*sandbox*/) { group.Add<CloudAgent>(); }

// A new exhibit needs a build function with this same signature and an entry here.
constexpr Exhibit exhibits[] = {{"Enemies", Enemies}, {"Forces", Forces},   {"Probes", Probes}, {"Scenery", Scenery},
                                {"Widget", Widget},   {"Retired", Retired}, {"Agent", Agent}};

} // namespace

// The table is static, so the span stays valid as long as the program runs.
std::span<const Exhibit> Exhibits() { return exhibits; }

} // namespace scrimo
