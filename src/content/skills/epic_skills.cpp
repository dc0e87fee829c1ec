/*
 * Builds the two skills of six heroes on a fighter. A recipe adds its caster with its states,
 * hangs colliders, glows and sounds on the caster's object or on a bone, and hands over templates
 * for what is spawned later. Nothing is cast here: the bindings made now let events of the caster
 * or of the fighter's hit object drive the parts during play. The table at the end pairs a hero's
 * name with its recipes for AddHeroSkills.
 */
#include "content/ai/brains.h"
#include "content/skills/hazards.h"
#include "content/skills/projectiles.h"
#include "content/skills/skill_recipes.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/time/tween.h"
#include "fighters/names.h"
#include "skills/casters/absorb_casters.h"
#include "skills/casters/clip_events.h"
#include "skills/casters/contact_casters.h"
#include "skills/casters/hazard_casters.h"
#include "skills/casters/melee_casters.h"

namespace scrimo::skill_kit {
namespace {

constexpr Vec3 belly{0, 0.9f, 0};

/// A hit box that costs the fighter nothing.
CollisionDoDamage& AddHitBox(SkillCaster& caster, Collider& collider, float interval) {
    auto& hitBox = MakeVolume(caster, collider).Add<CollisionDoDamage>();
    hitBox.hitInterval = interval;
    hitBox.selfDamage = 0;
    return hitBox;
}

void MeskoFlameRun(PlayerControl& fighter) {
    auto& caster = AddCaster<MeskoFlameRunCaster>(fighter, "MeskoFlameRun",
                                                  {MeskoFlameRunCaster::igniteState, MeskoFlameRunCaster::runState});
    caster.collisionDoDamage = AddHitBox(caster, caster.Object().Add<SphereCollider>(0.85f, belly), 1);
    // Bound through the handle set just above, so this line has to stay after it.
    caster.collisionDoDamage->eventCollidEnemyHitObject.Bind(caster, &MeskoFlameRunCaster::MeskoFlameHitTarget);
    caster.effectFlame = AddGlow(caster.Object(), "flame_run", belly);
    caster.effectEvent = AddHiddenGlow(caster.Object(), "coals", SoundOf(caster));
    caster.templateFxBurn = hazards::Burn();
}

void MeskoExplode(PlayerControl& fighter) {
    auto& caster = AddCaster<MeskoExplodeCaster>(fighter, "MeskoExplode", {1140});
    caster.fxExplodeTemplate = Effect("backdraught", SoundOf(caster));
    caster.templateFxBurn = hazards::Burn();
    caster.damageForceMag = 4;
    PlayDuringCast(caster, AddIdleGlow(caster.Object(), "stoking", belly));
    SoundAtStart(caster, "sfx_charge");
    // The receiver sits on the animator's object rather than the caster's, and is told which
    // caster it serves. The fighter's animator must therefore exist before this recipe runs.
    fighter.animator->Object().Add<MeskoExplodeEvent>().explodeCaster = caster;
}

void AulanaKick(PlayerControl& fighter) {
    DressBlows(AddCaster<AulanaKickCaster>(fighter, "AulanaKick", {1160, 1161, 1162}), Bone::FootL, "petal_kick");
}

void AulanaHealing(PlayerControl& fighter) {
    auto& caster = AddCaster<AulanaHealingCaster>(fighter, "AulanaHealing", {AulanaHealingCaster::danceState});
    caster.fxHealing = AddHiddenGlow(caster.Object(), "spring_rain", SoundOf(caster));
    caster.forceMag = 7;
    // The reach gets a child object of its own, which keeps its wide sphere apart from the
    // caster's object. Radius 1.8 about height 0.9 covers -0.9 to 2.7.
    caster.collisionDoDamage = AddHitBox(caster, caster.Object().AddChild("Reach").Add<SphereCollider>(1.8f, belly), 2);
    PlayDuringCast(caster, AddIdleGlow(caster.Object(), "petal_ring", belly));
}

void PexilTeleport(PlayerControl& fighter) {
    auto& caster = AddCaster<PexilTeleportCaster>(fighter, "PexilTeleport", {PexilTeleportCaster::kickState});
    caster.fxTeleport = hazards::Afterimage();
    PlayDuringCast(caster, AddIdleGlow(caster.Object(), "teleport"));
    SoundAtStart(caster, "sfx_teleport");
    DressBlows(caster, Bone::FootL);
}

void PexilGun(PlayerControl& fighter) {
    auto& caster =
        AddCaster<PexilGunCaster>(fighter, "PexilGun", {PexilGunCaster::drawState, PexilGunCaster::fireState});
    SetProjectile(caster, projectiles::Rivet());
    caster.spawnPos->SetLocalPosition({0, 0.85f, 0.9f});
    SceneObject& gun = BoneOf(caster, Bone::Grip).AddChild("Gun");
    AddProp(gun, "gun");
    caster.gunAnimator = gun.Add<Animator>().Load("skills/gun");
    // Switched off last, once the prop and the animator are in place, so that the fighter does not
    // hold the gun from the start.
    gun.SetActive(false);
}

void QuillorFly(PlayerControl& fighter) {
    auto& caster = AddCaster<QuillorFlyCaster>(fighter, "QuillorFly", {QuillorFlyCaster::flightState});
    caster.eventTakeoff.Bind(AddIdleGlow(caster.Object(), "take_off"), &ParticleSystem::Play);
    caster.eventDiveDown.Bind(AddIdleGlow(caster.Object(), "dive"), &ParticleSystem::Play);
    PlayDuringCast(caster, AddIdleGlow(BoneOf(caster, Bone::Chest), "feathers"));
    SoundAtStart(caster, "sfx_wings");
    DressBlows(caster, Bone::FootL);
}

void QuillorAbsorb(PlayerControl& fighter) {
    auto& caster = AddCaster<QuillorAbsorbDamageCaster>(fighter, "QuillorAbsorb", {1180});
    caster.fxAbsorb = AddHiddenGlow(caster.Object(), "feather_mail", SoundOf(caster), belly);
    caster.fxAbsorbTrigger = AddPoint(caster.Object(), "Sink", belly).Add<SpawnFromPool>();
    caster.fxAbsorbTrigger->spawnTemplate = Effect("absorbed", "sfx_orb");
    caster.fxAbsorbTrigger->poolName = pools::battleObjects;
    // Listens on the fighter's own hit object, so the caster hears of a blow before its damage is
    // taken. That hit object must already be there.
    fighter.hitObject->eventBeforeTakeDamage.Bind(caster, &QuillorAbsorbDamageCaster::PretakeDamage);
}

void SparvokStatic(PlayerControl& fighter) {
    auto& caster = AddCaster<SparvokSpark>(fighter, "SparvokSpark", {SparvokSpark::sparkState});
    caster.checkHit = MakeVolume(caster, caster.Object().Add<SphereCollider>(1.8f, belly)).Add<ColliderCheckHit>();
    caster.effectFlame = AddHiddenGlow(caster.Object(), "static", SoundOf(caster), belly);
    caster.damageForceMag = 5;
}

void SparvokBeam(PlayerControl& fighter) {
    constexpr float whipAngle = 5;
    auto& caster =
        AddPushingBeam(fighter, "SparvokBeam", 1320,
                       {.origin = {0, 1, 0.7f}, .color = Color::Hex(0x6FA8FF), .width = 0.32f, .jitter = 0.28f});
    caster.isFollowBeamDirection = true;
    // The lambdas refer to the component itself, not to a local, so they still hold after this
    // function returns. On start the beam swings from -5 to 5 and back, a quarter of a second each
    // way.
    caster.eventSkillStart.Bind(caster, [&caster] {
        TweenValue(caster, -whipAngle, whipAngle, 0.25f,
                   [&caster](float yaw) { caster.beam->SetLocalRotation(Yaw(yaw)); },
                   {.ease = Ease::InOutSine, .plays = TweenOptions::forever, .isPingPong = true});
    });
    // The sweep is set to play forever, so without this it would outlast the skill. It names the
    // caster's object, so another tween put there would stop too.
    caster.eventSkillEnd.Bind(caster, [&caster] { StopTweens(caster.Object()); });
}

void SkorridIllusion(PlayerControl& fighter) {
    auto& caster = AddCaster<IllusionCaster>(fighter, "SkorridIllusion", {IllusionCaster::summonState});
    caster.aicpu_Illusion = IllusionBrain();
    caster.soundEvent = AddHiddenGlow(caster.Object(), "paper_swirl", SoundOf(caster));
    caster.eventSkillEnd.Bind(AddIdleGlow(caster.Object(), "paper_burst", belly), &ParticleSystem::Play);
}

void SkorridDart(PlayerControl& fighter) {
    auto& caster = AddCaster<SpawnProjectile2>(fighter, "SkorridDart", {1290});
    SetProjectile(caster, projectiles::Dart());
}

// A row holds the name, then the first and the second skill. The name must match the one passed to
// AddHeroSkills letter for letter, or the row is not found.
constexpr HeroSkills heroes[] = {{"Mesko", MeskoFlameRun, MeskoExplode},  {"Aulana", AulanaKick, AulanaHealing},
                                 {"Pexil", PexilTeleport, PexilGun},      {"Quillor", QuillorFly, QuillorAbsorb},
                                 {"Sparvok", SparvokStatic, SparvokBeam}, {"Skorrid", SkorridIllusion, SkorridDart}};

} // namespace

std::span<const HeroSkills> EpicHeroSkills() { return heroes; }

} // namespace scrimo::skill_kit
