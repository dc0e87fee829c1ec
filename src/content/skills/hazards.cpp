/*
 * Holds the recipes for what skills leave behind and wraps them in named templates, so a caster
 * can keep one and have the object built later. A recipe takes a scene object and adds its
 * behaviour, look and, where needed, its collider and sound. The frost nests a second template,
 * the cage, inside its breath. The ward, the breath and the cage set their own return timers.
 */
#include "content/skills/hazards.h"

#include "content/skills/skill_kit.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model_renderer.h"
#include "engine/time/clocks.h"
#include "fighters/names.h"
#include "skills/hazards/barrier.h"
#include "skills/hazards/drain_stream.h"
#include "skills/hazards/frost.h"
#include "skills/hazards/morgrath_cross.h"

namespace scrimo::hazards {
namespace {

using namespace skill_kit;

void WardRecipe(SceneObject& object) {
    // One life feeds both the return timer and the shell's animation, so the shell has shrunk away
    // just as the object goes back.
    constexpr float life = 3;
    object.SetLayer(layers::player);
    // Depth 0.7 about 0.7 puts the ward from 0.35 to 1.05 in front of its origin.
    object.Add<BoxCollider>(Vec3(2.4f, 2.2f, 0.7f), Vec3(0, 0, 0.7f)).isTrigger = true;
    object.Add<LocalClock>();
    auto& hitObject = object.Add<HitAbleObject>();
    hitObject.m_StartingHealth = 80;

    auto& barrier = object.Add<Barrier>();
    barrier.velocityOverSecond = {{0, 6}, {0.4f, 2}, {1, 0.3f}};
    barrier.fxBreak = Effect("ward_break", "sfx_guardBreak");
    barrier.collisionDoDamage = object.Add<CollisionDoDamage>();
    barrier.collisionDoDamage->hitFx = OneShotEffect("kit/guard", {.sound = "sfx_counter"});
    // The barrier hears of a hit before the damage counts. Once its 80 health are gone it
    // despawns, without waiting for the three-second timer.
    hitObject.eventBeforeTakeDamage.Bind(barrier, &Barrier::PreTakeDamage);
    hitObject.eventZeroHealth.Bind(barrier, &Barrier::Despawn);
    ReturnAfter(object, life);

    Renderer& shell = AddProp(object, "ward", {0, 0, 0.5f});
    shell.material.color.a = 0.8f;
    PopInAndOut(shell.Object(), life);
    AddGlow(object, "ward", {0, -1.15f, 0.7f});
    object.Add<SoundEmitter>("sfx_VoskBarrier");
}

void CageRecipe(SceneObject& object) {
    auto& cage = object.Add<FrostCage>();
    Renderer& ice = AddProp(object, "ice");
    ice.material.color.a = 0.6f;
    ice.Object().Add<SoundEmitter>("sfx_frost");
    AddGlow(ice.Object(), "ice", {0, 1, 0});
    // Glow and sound belong to the ice, so they go with it when it is switched off. The shatter
    // effect hangs on the cage itself and can still show then.
    cage.iceBlockPart = ice.Object();
    cage.shatterPart = AddHiddenGlow(object, "ice_shatter", "sfx_guardBreak", {0, 1, 0});
    ReturnAfter(object, 3);
}

void FrostRecipe(SceneObject& object) {
    // Reaches from 0.3 to 3.9 ahead, and from the floor to a height of 2.
    MakeSensor(object.Add<BoxCollider>(Vec3(1.8f, 2, 3.6f), Vec3(0, 1, 2.1f)));
    auto& breath = object.Add<FrostBreath>();
    breath.checkHit = object.Add<ColliderCheckHit>();
    breath.frostCageTemplate = {"FrostCage", CageRecipe};
    AddGlow(object, "frost", {0, 1.25f, 0.6f});
    object.Add<SoundEmitter>("sfx_VharunFrost");
    ReturnAfter(object, 0.85f);
}

void PostRecipe(SceneObject& object) {
    // Its forward axis points at the camera, and its victim hangs in front of it.
    constexpr float behindVictim = -0.45f;
    constexpr Vec3 planks[] = {{0.1f, 0.4f, 0}, {-0.1f, 1.1f, 0}, {0.1f, 2.1f, 0}, {-0.6f, 1.5f, 0}, {0.6f, 1.5f, 0}};

    MakeSensor(object.Add<BoxCollider>(Vec3(1.3f, 2.2f, 1.3f), Vec3(0, 1.1f, 0)));
    auto& cross = object.Add<MorgrathCross>();
    SceneObject& stand = AddProp(object, "post", {0, 0, behindVictim}).Object();
    // Read from the component instead of repeated, so the stand still lasts one second beyond the
    // explosion delay if that delay changes.
    PopInAndOut(stand, cross.explodeAfter + 1);
    AddGlow(stand, "post");
    cross.crossStand = stand;

    SceneObject& debris = AddHiddenGlow(object, "post_burst", "sfx_crateBreak", {0, 0, behindVictim});
    for (const Vec3 place : planks) {
        SceneObject& plank = AddPoint(debris, "Plank", place);
        // The tilt follows the sideways offset: 0.1 gives 13 degrees, nearly upright, while -0.6
        // gives -78, nearly level, as the arms of the cross need.
        plank.SetLocalRotation(Euler(20, 0, place.x * 130));
        plank.SetLayer(layers::playerDead);
        plank.Add<BoxCollider>(Vec3(0.2f, 0.6f, 0.2f));
        plank.Add<RigidBody>();
        PopInAndOut(AddProp(plank, "plank").Object(), 1.2f);
    }
    cross.crossDebis = debris;
}

void StreamRecipe(SceneObject& object) {
    auto& aimer = object.Add<locateAttacker>();
    AddGlow(object.AddChild("Pivot"), "drain_stream");
    AddGlow(object, "drain_source").Object().Add<FxAbsorbSourceParticle>().locateAttacker = aimer;
}

void AfterimageRecipe(SceneObject& object) {
    // Runs the teleport effect's recipe on this same object instead of spawning another; the ghost
    // is then added to it.
    Effect("teleport")(object);
    auto& ghost = AddModel(object.AddChild("Ghost"), "fighters/Pexil");
    ghost.material.color = Color::Hex(0x8F6BE8, 0.8f);
    ghost.material.emission = Color::Hex(0x3B2A66);
    object.Add<Animator>().Load("skills/afterimage");
}

} // namespace

Template Ward() { return {"Ward", WardRecipe}; }
Template Frost() { return {"FrostBreath", FrostRecipe}; }
Template Post() { return {"Post", PostRecipe}; }
Template DrainStream() { return {"DrainStream", StreamRecipe}; }
Template Burn() { return Effect("burn", "sfx_burn"); }
Template Afterimage() { return {"Afterimage", AfterimageRecipe}; }

} // namespace scrimo::hazards
